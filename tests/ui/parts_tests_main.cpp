/*
 * Runs all three suites even when an earlier one fails; a nonzero sum exits 1.
 */
#include <QApplication>

#include "tests/ui/parts_tests.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failures = 0;
  failures += RunAppIconTests(argc, argv);
  failures += RunKeyFaceTests(argc, argv);
  failures += RunAboutBoxTests(argc, argv);
  return failures == 0 ? 0 : 1;
}
