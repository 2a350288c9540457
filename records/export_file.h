// The CSV export onto a file the player picked: refused at once unless it is a regular file or
// a new name, read through a connection of its own beside the store's, and written beside the
// target, which it replaces only when whole.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "records/export_types.h"

namespace zunoria::records {

class RecordsStore;

using PieceWriter = std::function<bool(std::string_view)>;

// Every check the store holds, as CSV, handed to `write` in pieces. A piece `write` refuses ends
// the export with kWriteFailed, which the caller names.
ExportResult ReadChecksCsv(RecordsStore& store, const PieceWriter& write, ExportControl* control);

ExportResult ExportChecksCsvFile(RecordsStore& store, const std::filesystem::path& file,
                                 ExportControl* control);

}  // namespace zunoria::records
