// The lock every copy of the game holds on the records file's lock file beside it: shared while
// a copy opens the file and for as long as it keeps it open, alone while a copy puts a damaged
// file aside and makes a fresh one. So no copy ever moves a file that another copy is using.
#pragma once

#include <chrono>
#include <filesystem>

namespace zunoria::records {

class StoreLock {
 public:
  // Opens (making it when missing) the lock file for `file`; without one, usable() is false and
  // every wait below fails at once.
  explicit StoreLock(const std::filesystem::path& file);
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  ~StoreLock();

  bool usable() const { return fd_ >= 0; }

  // Shares the lock, waiting until `deadline` for a copy that holds it alone.
  bool Share(std::chrono::steady_clock::time_point deadline);
  // Holds it alone if no other copy holds it now; a shared hold of this copy's is given up
  // first and is not held afterwards either way.
  bool TryAlone();
  void Release();

  // The lock file's name for `file`.
  static std::filesystem::path LockFileOf(const std::filesystem::path& file);

 private:
  int fd_ = -1;
};

}  // namespace zunoria::records
