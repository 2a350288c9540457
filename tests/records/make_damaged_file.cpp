// Makes the large damaged records file once for every test of a suite run that opens it.
//
//   make_damaged_records_file FILE
//
// The file appears whole or not at all: it is made in a folder of its own beside FILE, with the
// files the store keeps beside it, and then moved to FILE.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tests/records/damaged_file.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_damaged_records_file FILE\n");
    return 2;
  }
  try {
    const std::filesystem::path file = argv[1];
    std::filesystem::path making = file;
    making += ".making";
    std::filesystem::remove_all(making);
    std::filesystem::create_directory(making);
    std::filesystem::rename(zunoria::records_test::MakeLargeDamagedFile(making / file.filename()),
                            file);
    std::filesystem::remove_all(making);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_damaged_records_file: %s\n", e.what());
    return 1;
  }
  return 0;
}
