#include "settings/file_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

namespace zunoria::files {
namespace {

// A chain longer than this is taken for a loop, as the kernel takes one of forty.
constexpr int kMostLinks = 8;

std::atomic<unsigned> g_said{0};
std::atomic<RefusalWording> g_wording{nullptr};

}  // namespace

std::string_view RefusalText(Refusal reason) {
  switch (reason) {
    case Refusal::kForeignLink:
      return "他のユーザーのシンボリックリンク、または他のユーザーのファイルへのリンクなので、"
             "設定を読み書きしません / a symbolic link made by another user, or to another "
             "user's file: the settings are neither read nor saved";
    case Refusal::kForeignFolder:
      return "他のユーザーのフォルダーには設定を保存しません / a folder owned by another user: "
             "the settings are not saved";
    case Refusal::kTooLarge:
      return "ファイルが大きすぎるので設定を保存しません / the file would grow too large to be "
             "read back: the settings are not saved";
    case Refusal::kLockTimeout:
      return "別のゲームが書き込みを終えないので設定を保存できませんでした / another copy of "
             "the game did not finish writing: the settings were not saved";
  }
  return {};
}

void SetRefusalWording(RefusalWording wording) { g_wording = wording; }

namespace {

Target Unusable() { return {}; }

Target Refused(Refusal reason) {
  Target target;
  target.status = TargetStatus::kRefused;
  target.refusal = reason;
  return target;
}

// The text of the link the descriptor holds, read from the same inode whose owner was checked.
bool ReadLinkText(int link, std::string& text) {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t n = ::readlinkat(link, "", buffer.data(), buffer.size());
    if (n < 0) return false;
    if (static_cast<std::size_t>(n) < buffer.size()) {
      buffer.resize(static_cast<std::size_t>(n));
      text = std::move(buffer);
      return true;
    }
    if (buffer.size() >= 65536) return false;
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

void SayRefused(const std::filesystem::path& file, Refusal reason) {
  const unsigned bit = 1u << static_cast<unsigned>(reason);
  if (g_said.fetch_or(bit) & bit) return;
  const RefusalWording wording = g_wording;
  const std::string why = wording ? wording(reason) : std::string(RefusalText(reason));
  std::fprintf(stderr, "zunoria: %s: %s\n", file.c_str(), why.c_str());
  std::fflush(stderr);
}

Target FindTarget(const std::filesystem::path& file) {
  if (!file.has_filename()) return Unusable();
  std::filesystem::path folder_path = file.has_parent_path() ? file.parent_path() : ".";
  FileDescriptor folder(::open(folder_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return Unusable();
  std::string name = file.filename().string();
  bool through_link = false;
  for (int links = 0;; ++links) {
    // O_PATH opens nothing for reading: a FIFO does not block, a device is not touched.
    const FileDescriptor entry(
        ::openat(folder.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!entry.valid()) {
      if (errno == ENOENT) break;  // no file yet, or a link that leads to none
      return Unusable();
    }
    struct stat info {};
    if (::fstat(entry.get(), &info) != 0) return Unusable();
    if (!S_ISLNK(info.st_mode)) {
      if (through_link && S_ISREG(info.st_mode) && info.st_uid != ::geteuid()) {
        return Refused(Refusal::kForeignLink);
      }
      break;  // anything but a regular file is the reader's and writer's to turn down
    }
    if (info.st_uid != ::geteuid()) return Refused(Refusal::kForeignLink);
    if (links == kMostLinks) return Unusable();
    std::string text;
    if (!ReadLinkText(entry.get(), text)) return Unusable();
    const std::filesystem::path next(text);
    if (!next.has_filename() || next.filename() == "." || next.filename() == "..") {
      return Unusable();
    }
    if (next.has_parent_path()) {
      // Relative to the folder that holds the link, as the kernel reads it.
      FileDescriptor next_folder(
          ::openat(folder.get(), next.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (!next_folder.valid()) return Unusable();
      folder = std::move(next_folder);
      folder_path = next.is_absolute() ? next.parent_path() : folder_path / next.parent_path();
    }
    name = next.filename().string();
    through_link = true;
  }
  Target target;
  target.status = TargetStatus::kFound;
  target.folder = std::move(folder);
  target.path = folder_path / name;
  target.name = std::move(name);
  target.through_link = through_link;
  return target;
}

}  // namespace zunoria::files
