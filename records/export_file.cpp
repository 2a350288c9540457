#include "records/export_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "records/csv_export.h"
#include "records/records_store.h"
#include "records/sqlite_db.h"
#include "records/stored_values.h"
#include "settings/file_target.h"
#include "settings/replacing_file.h"

namespace zunoria::records {
namespace {

// How long the reader waits for another copy that is recovering the file after a crash.
constexpr int kReaderBusyMilliseconds = 5000;

ExportResult Failed(ExportFailure failure, std::filesystem::path where, std::string detail = {}) {
  ExportResult result;
  result.failure = failure;
  result.where = std::move(where);
  result.detail = std::move(detail);
  return result;
}

// A system error while writing, in the words the player reads: most are about the folder.
ExportResult WriteFailure(int error, const std::filesystem::path& file,
                          const std::filesystem::path& folder) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return Failed(ExportFailure::kDiskFull, folder, std::strerror(error));
    case EFBIG:
      return Failed(ExportFailure::kTooLarge, folder, std::strerror(error));
    case EACCES:
    case EPERM:
    case EROFS:
      return Failed(ExportFailure::kNoPermission, folder, std::strerror(error));
    case ENOENT:
    case ENOTDIR:
      return Failed(ExportFailure::kNoFolder, folder, std::strerror(error));
    default:
      return Failed(ExportFailure::kWriteFailed, file, std::strerror(error));
  }
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

ExportResult ReadChecksCsv(RecordsStore& store, const PieceWriter& write,
                           ExportControl* control) try {
  // Everything recorded before the export is in the file for the reader to see.
  store.Flush();
  const Availability availability = store.availability();
  // A file the game may not write can still be read.
  if (store.file().empty() ||
      (!availability.available() && availability.problem != Problem::kReadOnly)) {
    return Failed(ExportFailure::kStoreUnavailable, store.file(), DescribeForLog(availability));
  }
  // A connection of the export's own: a long export never holds up what the game records, and
  // whatever fails in it leaves the store as it is.
  Database reader(store.file(), Access::kReadOnly);
  reader.SetBusyTimeout(kReaderBusyMilliseconds);
  // Read as every other reader reads the file, leaving out what the game never writes.
  DefineUsableViews(reader);
  ReadSnapshot snapshot(reader);  // one snapshot, whatever another copy records meanwhile
  ExportResult result;
  switch (WriteChecksCsv(reader, write, control)) {
    case CsvOutcome::kWritten:
      snapshot.Commit();
      break;
    case CsvOutcome::kWriteFailed:
      result.failure = ExportFailure::kWriteFailed;
      break;
    case CsvOutcome::kCancelled:
      result.failure = ExportFailure::kCancelled;
      break;
  }
  if (control) result.rows = control->done;
  return result;
} catch (const DatabaseError& error) {
  return Failed(ExportFailure::kReadFailed, store.file(), error.what());
} catch (const std::exception& error) {
  return Failed(ExportFailure::kReadFailed, store.file(), error.what());
}

ExportResult ExportChecksCsvFile(RecordsStore& store, const std::filesystem::path& file,
                                 ExportControl* control) try {
  // Only the folder is opened here, and then only the new file in it: a FIFO, a device or a
  // folder in the target's place is refused from its lstat, never opened, so nothing can block.
  const files::Target target = files::FindTarget(file);
  if (target.status == files::TargetStatus::kRefused) {
    return Failed(ExportFailure::kForeignLink, file);
  }
  if (target.status != files::TargetStatus::kFound) {
    const std::filesystem::path folder = FolderOf(file);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int error = fd < 0 ? errno : ELOOP;  // the folder is there: the link leads nowhere
    if (fd >= 0) ::close(fd);
    return WriteFailure(error, file, folder);
  }
  const std::filesystem::path folder = FolderOf(target.path);
  struct stat info {};
  std::optional<struct stat> old;
  if (::fstatat(target.folder.get(), target.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!S_ISREG(info.st_mode)) return Failed(ExportFailure::kNotRegularFile, file);
    old = info;
  } else if (errno != ENOENT) {
    return WriteFailure(errno, file, folder);
  }
  // What an export killed on a file system without unnamed files left.
  files::RemoveStaleTemporaries(target, true);

  // The new file is made at the first piece, so that records that cannot be read leave
  // nothing behind.
  std::optional<files::ReplacingFile> out;
  auto start = [&] {
    if (!out) out.emplace(target, old ? &*old : nullptr, files::FreshMode::kByUmask);
    return out->ok();
  };
  ExportResult result = ReadChecksCsv(
      store, [&](std::string_view piece) { return start() && out->Write(piece); }, control);
  if (result.failure == ExportFailure::kWriteFailed) {
    return WriteFailure(out ? out->error() : EIO, file, folder);
  }
  if (!result.ok()) return result;
  if (!start() || !out->Commit()) return WriteFailure(out->error(), file, folder);
  return result;
} catch (const std::exception& error) {
  return Failed(ExportFailure::kWriteFailed, file, error.what());
}

}  // namespace zunoria::records
