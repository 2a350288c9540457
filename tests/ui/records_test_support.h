// What the records' window tests share: a records file in a folder of its own and fixed times.
#pragma once

#include <chrono>
#include <filesystem>

#include <condition_variable>
#include <mutex>

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "records/record_types.h"
#include "records/records_store.h"
#include "ui/records/review_window.h"
#include "ui/records/statistics_window.h"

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

// Waits for 成績 to show what it asked the store for; the window itself, for chaining.
inline StatisticsWindow* Loaded(StatisticsWindow* window) {
  if (window && window->loading()) {
    QSignalSpy loaded(window, &StatisticsWindow::loaded);
    if (!loaded.wait(20000)) return nullptr;
  }
  return window;
}

// Asks 成績 for the review of table's current row and waits for it to open.
inline ReviewWindow* OpenedReview(StatisticsWindow& window, QTableWidget* table) {
  QSignalSpy opened(&window, &StatisticsWindow::reviewOpened);
  window.ReviewAttack(table);
  if (opened.isEmpty() && !opened.wait(20000)) return nullptr;
  return opened[0][0].value<ReviewWindow*>();
}

// Holds the store's own thread inside a question, as a long query or another copy would, until
// let go: what is asked meanwhile waits behind it, while the window goes on.
class HeldStore {
 public:
  explicit HeldStore(records::RecordsStore& store) {
    store.Ask([this](records::StoreReader&) {
      std::unique_lock lock(mutex_);
      held_ = true;
      changed_.notify_all();
      // A window thread that waited on the store would never let go: the wait ends anyway,
      // and the test hears of it.
      if (!changed_.wait_for(lock, std::chrono::seconds(20), [&] { return let_go_; })) {
        timed_out_ = true;
      }
    });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return held_; });
  }
  HeldStore(const HeldStore&) = delete;
  HeldStore& operator=(const HeldStore&) = delete;
  ~HeldStore() { LetGo(); }

  void LetGo() {
    std::lock_guard lock(mutex_);
    let_go_ = true;
    changed_.notify_all();
  }
  // Whether the hold ended by itself, nobody having let go.
  bool TimedOut() {
    std::lock_guard lock(mutex_);
    return timed_out_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  bool let_go_ = false;
  bool timed_out_ = false;
};

}  // namespace zunoria::testing
