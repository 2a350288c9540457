// Whether the records file was left by a clean close: the store notes, as it closes with
// everything written, the size and time of change of the file and its write-ahead log, in a small
// file beside them. A file found as noted needs no integrity check of every page at the next
// opening; one changed since (a copy that ended without closing, another program, a damaged
// disk) is checked whole, as is one with no note.
#pragma once

#include <filesystem>

namespace zunoria::records {

// The note's name for `file`.
std::filesystem::path CleanCloseNoteOf(const std::filesystem::path& file);

// True when the note is there and the file and its log are as it says.
bool LeftByACleanClose(const std::filesystem::path& file);

// Writes the note for the file as it is now; nothing when it cannot.
void NoteCleanClose(const std::filesystem::path& file);

// Removes the note: the file is in use, and a run that ends without closing leaves none.
void ForgetCleanClose(const std::filesystem::path& file);

}  // namespace zunoria::records
