#include "settings/settings_record.h"

#include <optional>
#include <string_view>

#include "game/numbers.h"
#include "settings/bounded_file.h"
#include "settings/file_target.h"
#include "settings/file_update.h"
#include "settings/ini_text.h"
#include "settings/settings_path.h"

namespace zunoria {
namespace {

// Read as the game's start-up reads it; nothing when no best count is stored or it is too large
// to be one.
std::optional<std::int32_t> BestCountIn(std::string_view text) {
  const std::string stored = ini::FindValue(text, kSettingsSection, kMaxKey);
  std::int32_t best = 0;
  if (stored.empty() || !LeadingInt32(stored, best)) return std::nullopt;
  return best;
}

// Each value stored in turn on the text the one before it left.
void Store(std::string& text, std::string_view key, std::string_view value) {
  if (auto updated = ini::StoreValue(text, kSettingsSection, key, value))
    text = std::move(*updated);
}

SaveResult Save(const std::filesystem::path& file, const SettingsRecord& record,
                std::chrono::milliseconds patience) {
  SaveResult result{record.max, false};
  std::int32_t& best = result.best;
  try {
    // The game's settings may belong in a configuration folder no one has made yet.
    if (!file.empty() && !settings_path::CreateMissingDirectories(file.parent_path())) {
      return result;
    }
    const files::UpdateStatus status = files::UpdateFile(
        file,
        [&](std::string_view before) -> std::optional<std::string> {
          std::string text(before);
          if (!record.xpos.empty()) Store(text, kXposKey, record.xpos);
          if (!record.ypos.empty()) Store(text, kYposKey, record.ypos);
          const std::optional<std::int32_t> stored = BestCountIn(before);
          if (stored && *stored > record.max) best = *stored;
          Store(text, kMaxKey, NumberText(best));
          if (text == before) return std::nullopt;
          return text;
        },
        patience);
    result.busy = status == files::UpdateStatus::kBusy;
  } catch (...) {
    // A failed write is silently lost, and the old file stays as it was.
  }
  return result;
}

}  // namespace

SettingsRecord LoadSettings(const std::filesystem::path& file) {
  SettingsRecord record;
  try {
    const files::ReadResult read = files::ReadSettingsFile(file);
    if (read.status != files::ReadStatus::kRead) return record;
    record.xpos = ini::FindValue(read.bytes, kSettingsSection, kXposKey);
    record.ypos = ini::FindValue(read.bytes, kSettingsSection, kYposKey);
    record.max = BestCountIn(read.bytes).value_or(0);
  } catch (...) {
    return {};  // a value that cannot be read is a missing one
  }
  return record;
}

SaveResult SaveSettings(const std::filesystem::path& file, const SettingsRecord& record,
                        std::chrono::milliseconds patience) {
  return Save(file, record, patience);
}

SaveResult SaveBestCount(const std::filesystem::path& file, std::int32_t best,
                         std::chrono::milliseconds patience) {
  SettingsRecord record;
  record.max = best;
  return Save(file, record, patience);
}

void SayNotSaved(const std::filesystem::path& file) {
  files::SayRefused(file, files::Refusal::kLockTimeout);
}

}  // namespace zunoria
