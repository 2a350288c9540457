#include "settings/ini_text.h"

#include <algorithm>
#include <vector>

namespace zunoria::ini {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view TrimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

enum class Kind { kOther, kSection, kEntry };

// One line of the file as offsets into its text, so an edit can splice without disturbing the
// bytes around it.
struct Line {
  std::size_t begin = 0;        // first byte looked at (after a BOM on the first line)
  std::size_t content_end = 0;  // where the line end starts
  std::size_t end = 0;          // first byte of the next line
  Kind kind = Kind::kOther;
  std::string_view name;        // section name or key
  std::size_t value_begin = 0;  // entry only: the value, blanks trimmed
  std::size_t value_end = 0;
};

Line Classify(std::string_view text, Line line) {
  std::size_t b = line.begin;
  std::size_t e = line.content_end;
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  const std::string_view trimmed = text.substr(b, e - b);
  if (trimmed.empty() || trimmed.front() == ';') return line;
  if (trimmed.front() == '[') {
    // A "[" line without a closing "]" is neither a section nor an entry.
    const std::size_t close = trimmed.rfind(']');
    if (close != std::string_view::npos) {
      line.kind = Kind::kSection;
      // A hand-edited "[ Data ]" names the section Data, as the profile functions read it.
      line.name = TrimBlanks(trimmed.substr(1, close - 1));
    }
    return line;
  }
  const std::size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos) return line;
  line.kind = Kind::kEntry;
  line.name = TrimBlanks(trimmed.substr(0, equals));
  std::size_t vb = b + equals + 1;
  while (vb < e && IsBlank(text[vb])) ++vb;
  line.value_begin = vb;
  line.value_end = e;
  return line;
}

std::vector<Line> Parse(std::string_view text) {
  std::vector<Line> lines;
  std::size_t pos = text.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
  while (pos < text.size()) {
    Line line;
    line.begin = pos;
    while (pos < text.size() && !IsLineBreak(text[pos])) ++pos;
    line.content_end = pos;
    if (pos < text.size()) {
      pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
    }
    line.end = pos;
    lines.push_back(Classify(text, line));
  }
  return lines;
}

struct Match {
  std::optional<std::size_t> section;  // header of the first section of the name
  std::size_t last_entry = 0;          // its last entry, or the header when it has none
  std::optional<std::size_t> entry;    // first entry of the key in that section
};

Match Find(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Match match;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (line.kind == Kind::kSection) {
      if (match.section) break;
      if (EqualsIgnoringCase(line.name, section)) {
        match.section = i;
        match.last_entry = i;
      }
    } else if (match.section && line.kind == Kind::kEntry) {
      match.last_entry = i;
      if (!match.entry && EqualsIgnoringCase(line.name, key)) match.entry = i;
    }
  }
  return match;
}

bool HasAny(std::string_view s, std::string_view chars) {
  return s.find_first_of(chars) != std::string_view::npos;
}

constexpr std::string_view kLineBreaksAndNul{"\r\n\0", 3};

bool IsStorableSection(std::string_view section) {
  return !section.empty() && !HasAny(section, kLineBreaksAndNul);
}

// The key must come back as the trimmed text before the first "=" of a line that is neither a
// comment nor a section.
bool IsStorableKey(std::string_view key) {
  return !key.empty() && !HasAny(key, kLineBreaksAndNul) && !HasAny(key, "=") &&
         !IsBlank(key.front()) && !IsBlank(key.back()) && key.front() != ';' && key.front() != '[';
}

std::string_view LineEndOf(std::string_view text) {
  const std::size_t pos = text.find_first_of("\r\n");
  if (pos == std::string_view::npos) return "\r\n";
  if (text[pos] == '\r') return (pos + 1 < text.size() && text[pos + 1] == '\n') ? "\r\n" : "\r";
  return "\n";
}

}  // namespace

std::string FindValue(std::string_view text, std::string_view section, std::string_view key) {
  section = TrimBlanks(section);
  if (section.empty() || key.empty()) return {};
  const std::vector<Line> lines = Parse(text);
  const Match match = Find(lines, section, key);
  if (!match.entry) return {};
  const Line& line = lines[*match.entry];
  std::string_view value = text.substr(line.value_begin, line.value_end - line.value_begin);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  value = value.substr(0, std::min(value.size(), kMaxValueLength));
  value = value.substr(0, value.find('\0'));
  return std::string(TrimSpaces(value));
}

std::optional<std::string> StoreValue(std::string_view text, std::string_view section,
                                      std::string_view key, std::string_view value) {
  section = TrimBlanks(section);
  if (!IsStorableSection(section) || !IsStorableKey(key) || HasAny(value, kLineBreaksAndNul)) {
    return std::nullopt;
  }
  while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);

  const std::vector<Line> lines = Parse(text);
  const Match match = Find(lines, section, key);
  const std::string_view eol = LineEndOf(text);
  std::string result(text);

  if (match.entry) {
    const Line& line = lines[*match.entry];
    const std::string_view stored =
        text.substr(line.value_begin, line.value_end - line.value_begin);
    if (TrimBlanks(value) == stored) return std::nullopt;
    result.replace(line.value_begin, line.content_end - line.value_begin, value);
    return result;
  }

  // Built front to back: prepending to it with insert(0, ...) trips a GCC 12 -Wrestrict false
  // positive inside the inlined string copy.
  const auto entry_line = [&](std::string_view lead) {
    std::string line(lead);
    line.append(key).append("=").append(value).append(eol);
    return line;
  };
  if (match.section) {
    const Line& after = lines[match.last_entry];
    const bool unended = after.content_end == after.end;  // the file's unended last line
    result.insert(after.end, entry_line(unended ? eol : std::string_view{}));
    return result;
  }

  const std::size_t first = text.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
  if (text.size() > first && !IsLineBreak(text.back())) result += eol;
  result.append("[").append(section).append("]").append(eol).append(entry_line({}));
  return result;
}

}  // namespace zunoria::ini
