// What the records' window tests share: a records file in a folder of its own and fixed times.
#pragma once

#include <chrono>
#include <filesystem>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include "records/record_types.h"

namespace zunoria::testing {

class RecordsFile {
 public:
  RecordsFile() : path_(std::filesystem::path(dir_.path().toStdString()) / "records.sqlite3") {}
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Folder() const { return path_.parent_path(); }

 private:
  QTemporaryDir dir_;
  std::filesystem::path path_;
};

// Seconds after a fixed morning, 2026-12-20 09:00:00 UTC.
inline records::TimePoint At(double seconds) {
  using namespace std::chrono;
  return records::TimePoint(milliseconds(1797757200000) +
                            duration_cast<milliseconds>(duration<double>(seconds)));
}

// The shown top-level window of that type and object name, if any.
template <typename Window>
Window* OpenWindow(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<Window*>(widget);
    if (window && window->objectName() == name && window->isVisible()) return window;
  }
  return nullptr;
}

}  // namespace zunoria::testing
