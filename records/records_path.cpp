/*
 * Works out where the records file lives from the running executable's path and the environment;
 * any exception yields an empty path.
 */
#include "records/records_store.h"
#include "settings/settings_path.h"

namespace zunoria::records {

std::filesystem::path RecordsFilePath() {
  try {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // An unreadable link leaves the rule without an executable path.
    if (error) executable.clear();
    return settings_path::DataPathFor(executable, kRecordsFileName,
                                      settings_path::CurrentEnvironment());
  } catch (...) {
    return {};
  }
}

}  // namespace zunoria::records
