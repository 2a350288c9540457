#include "records/sqlite_library.h"

#include <dlfcn.h>

#include <string>

#include "records/sqlite_db.h"

namespace zunoria::records {
namespace {

// SQLite's shared library has kept this name, and its calls their signatures, since version 3.
constexpr char kLibrary[] = "libsqlite3.so.0";

struct Loaded {
  SqliteCalls calls;
  std::string failure;  // empty once every call was found
};

Loaded Load() {
  Loaded loaded;
  // Never closed: the calls are used until the process ends.
  void* const library = ::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = ::dlerror();
    loaded.failure = why ? why : kLibrary;
    return loaded;
  }
#define ZUNORIA_SQLITE_FIND(name)                                                      \
  loaded.calls.name =                                                                  \
      reinterpret_cast<decltype(&sqlite3_##name)>(::dlsym(library, "sqlite3_" #name)); \
  if (!loaded.calls.name) {                                                            \
    loaded.failure = std::string(kLibrary) + " has no sqlite3_" #name;                 \
    return loaded;                                                                     \
  }
  ZUNORIA_SQLITE_CALLS(ZUNORIA_SQLITE_FIND)
#undef ZUNORIA_SQLITE_FIND
  return loaded;
}

}  // namespace

const SqliteCalls& Sqlite() {
  static const Loaded loaded = Load();
  if (!loaded.failure.empty()) throw DatabaseError(SQLITE_CANTOPEN, loaded.failure);
  return loaded.calls;
}

}  // namespace zunoria::records
