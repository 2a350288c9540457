// What the CSV export reports, and how whoever started it watches it and stops it.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace zunoria::records {

enum class ExportFailure {
  kNone,
  kCancelled,         // asked to stop; the target is as it was
  kNotRegularFile,    // `where` is a folder, a FIFO, a device or a socket (or a link to one)
  kForeignLink,       // `where` is a link another user made, or leads to another user's file
  kNoFolder,          // the folder `where` is missing or cannot be entered
  kNoPermission,      // the folder `where` may not be written
  kDiskFull,          // the disk that holds the folder `where` is full
  kTooLarge,          // the file grew past the size the system allows this process
  kWriteFailed,       // any other failure writing `where`; detail says what
  kStoreUnavailable,  // the records cannot be read; detail says why
  kReadFailed,        // reading the records failed midway; detail says how
};

struct ExportResult {
  ExportFailure failure = ExportFailure::kNone;
  std::filesystem::path where;  // the file or folder the failure is about
  std::string detail;           // the system's own words, English
  std::int64_t rows = 0;        // checks written

  bool ok() const { return failure == ExportFailure::kNone; }
};

// Shared by the export and the thread that watches it; any member from any thread.
struct ExportControl {
  std::atomic<bool> cancel{false};
  // How far the export has come, in check numbers: the last one written and the highest there
  // is. Zero of zero until the records are open.
  std::atomic<std::int64_t> done{0};
  std::atomic<std::int64_t> total{0};
  // Called on the export's thread after each piece is written, once done and total are set.
  std::function<void()> on_progress;
};

}  // namespace zunoria::records
