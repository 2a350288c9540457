// A large records file with one damaged page, which the store's check finds only after reading
// every page before it.
#pragma once

#include <filesystem>

namespace zunoria::records_test {

// Writes the damaged file at `file`, replacing what is there; returns `file`.
std::filesystem::path MakeLargeDamagedFile(const std::filesystem::path& file);

}  // namespace zunoria::records_test
