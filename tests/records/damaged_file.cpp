/*
 * The store lays down the schema, SQL then fills it with bulk rows, and a raw write over one page
 * does the damage once the SQL connection is closed.
 */
#include "tests/records/damaged_file.h"

#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>

#include "records/records_store.h"
#include "tests/records/store_test_support.h"

namespace zunoria::records_test {

std::filesystem::path MakeLargeDamagedFile(const std::filesystem::path& file) {
  std::filesystem::remove(file);
  { records::RecordsStore(file).Flush(); }
  std::size_t page = 0;
  std::size_t page_size = 0;
  {
    RawFile raw(file);
    raw.Execute(
        "INSERT INTO questions (id, digits, digit_set, dealt_ms, mode) "
        "VALUES (1, '1234', '1234', 0, 'normal')");
    raw.Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600000) "
        "INSERT INTO checks (question_id, checked_ms, answer, verdict, correct, seconds) "
        "SELECT 1, i, printf('(%d+%d)*%d-%d', i % 9, i % 7, i % 5, i % 3), '不正解:1', 0, 1 "
        "FROM n");
    // The first table the check reaches after the checks' pages, when it has read them all.
    page = static_cast<std::size_t>(
        raw.Integer("SELECT rootpage FROM sqlite_schema WHERE name = 'hint_steps'"));
    page_size = static_cast<std::size_t>(raw.Integer("PRAGMA page_size"));
  }  // closed: the last connection puts the log into the file
  // Opening for both in and out keeps the existing bytes; out alone would empty the file.
  std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
  // SQLite numbers pages from 1, so with 4096-byte pages, page 5 starts at byte 16384.
  bytes.seekp(static_cast<std::streamoff>(page_size * (page - 1)));
  const std::string damage(page_size, '\xa5');
  bytes.write(damage.data(), static_cast<std::streamsize>(damage.size()));
  bytes.close();
  // A failed open, seek, write or close leaves the stream in a failed state, so this one test
  // after closing covers them all.
  if (!bytes) throw std::runtime_error("cannot damage " + file.string());
  return file;
}

}  // namespace zunoria::records_test
