/*
 * Tells whether a file is unchanged since its last clean close by saving a text snapshot of it and
 * its "-wal" log, then rebuilding and comparing that text. The note must follow the last change to
 * either, or the texts differ.
 */
#include "records/clean_close.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace zunoria::records {
namespace {

// "size seconds nanoseconds" of a file, or "none" for one that is not there.
std::string StateOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return "none";
  std::ostringstream state;
  // The inode number is included, so another file put in place with equal size and time does not
  // match.
  state << status.st_size << ' ' << status.st_mtim.tv_sec << ' ' << status.st_mtim.tv_nsec << ' '
        << status.st_ino;
  return state.str();
}

std::string StateNow(const std::filesystem::path& file) {
  std::filesystem::path log = file;
  log += "-wal";
  return StateOf(file) + '\n' + StateOf(log) + '\n';
}

}  // namespace

std::filesystem::path CleanCloseNoteOf(const std::filesystem::path& file) {
  std::filesystem::path note = file;
  note += "-closed";
  return note;
}

bool LeftByACleanClose(const std::filesystem::path& file) {
  std::ifstream in(CleanCloseNoteOf(file), std::ios::binary);
  if (!in) return false;
  // Two states need under 150 bytes; a longer note is cut at 256 and cannot match.
  std::string noted(256, '\0');
  in.read(noted.data(), static_cast<std::streamsize>(noted.size()));
  noted.resize(static_cast<std::size_t>(in.gcount()));
  return noted == StateNow(file);
}

void NoteCleanClose(const std::filesystem::path& file) {
  const std::filesystem::path note = CleanCloseNoteOf(file);
  const std::string state = StateNow(file);
  // Never written through a link planted in its place.
  const int fd = ::open(note.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const bool written =
      ::write(fd, state.data(), state.size()) == static_cast<ssize_t>(state.size());
  // A note cut short is removed rather than left behind.
  if (::close(fd) != 0 || !written) ForgetCleanClose(file);
}

void ForgetCleanClose(const std::filesystem::path& file) {
  // Passing an error code keeps a failed removal from throwing.
  std::error_code error;
  std::filesystem::remove(CleanCloseNoteOf(file), error);
}

}  // namespace zunoria::records
