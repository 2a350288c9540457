// Any bytes as a settings file: reading never fails, a write stores exactly the value and
// leaves every other line as it was, and writing it again changes nothing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_file.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The file's lines without their line ends (CRLF, LF or CR).
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

const std::filesystem::path& Scratch() {
  static const std::filesystem::path file = [] {
    // tmpfs where there is one: every write flushes to disk, which a real disk makes slow.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    const auto dir = base / ("zunoria-fuzz-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    static const std::filesystem::path keep = dir;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(keep, ignored);
    });
    return dir / "zunoria.ini";
  }();
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const char* const kKeys[] = {"XPOS", "YPOS", "MAX"};
  const char* const key = kKeys[data[0] % 3];
  const std::string value = std::to_string((data[0] * 7919u) % 100000);
  const std::string before(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto& file = Scratch();
  WriteAll(file, before);

  for (const char* k : kKeys) {
    const std::string read = zunoria::GetIniValue(file, "Data", k);
    Require(read.size() <= 510);
  }
  Require(ReadAll(file) == before);  // reading changes nothing

  zunoria::PutIniValue(file, "Data", key, value);
  const std::string after = ReadAll(file);
  Require(zunoria::GetIniValue(file, "Data", key) == value);

  // Only the entry itself may differ: the old lines stand as a common head and tail around at
  // most one replaced line, and at most a section line and an entry line are new.
  const auto old = Lines(before);
  const auto now = Lines(after);
  std::size_t head = 0;
  while (head < old.size() && head < now.size() && old[head] == now[head]) ++head;
  std::size_t tail = 0;
  while (tail < old.size() - head && tail < now.size() - head &&
         old[old.size() - 1 - tail] == now[now.size() - 1 - tail]) {
    ++tail;
  }
  Require(old.size() - head - tail <= 1);
  Require(now.size() - head - tail <= 2);

  zunoria::PutIniValue(file, "Data", key, value);
  Require(ReadAll(file) == after);
  return 0;
}
