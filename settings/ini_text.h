// Reading and editing one value in the text of a profile file, without touching the disk.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zunoria::ini {

// Section and key names match ignoring ASCII case, and a section name ignores the blanks around
// it, inside the brackets as well as in the name asked for: "[ Data ]" is the section Data.

// A read hands back at most this many characters: the reader's buffer holds 511 with the NUL.
inline constexpr std::size_t kMaxValueLength = 510;

// The value under the key in the first section of that name, the way a profile reader returns it:
// one pair of matching quotes dropped, cut to kMaxValueLength and at a NUL, spaces trimmed.
// Empty when the section or the key is missing.
std::string FindValue(std::string_view text, std::string_view section, std::string_view key);

// The text with the value stored under the key, every other line left byte for byte.
// nullopt when nothing is to change: the value is already stored, or the names or the value
// could not be read back as written (line breaks, NULs, a key with "=" or outer blanks).
std::optional<std::string> StoreValue(std::string_view text, std::string_view section,
                                      std::string_view key, std::string_view value);

}  // namespace zunoria::ini
