// The main window's side of the records: the store and its recorder, the review after a time
// attack, 成績, the found answers kept from earlier runs and the best recorded attack.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include "game/found_answers.h"
#include "game/puzzle_state.h"
#include "records/records_store.h"
#include "ui/records/recorder.h"
// Whole, not declared ahead: its signals' ReviewWindow* is then registered as a QObject's pointer
// in every file that meets it, and a spy or a queued call can cast it back.
#include "ui/records/review_window.h"

class QWidget;

namespace zunoria {

class ReviewWindow;
class StatisticsWindow;

class GameRecords : public QObject {
  Q_OBJECT

 public:
  // Starts opening file in the background; with an empty path (nowhere to keep records) the
  // store keeps nothing and 成績 says why. The windows open in front of window, the parent.
  GameRecords(QWidget& window, std::filesystem::path file,
              records::RecordsStore::Options options = {});
  ~GameRecords() override;

  Recorder& recorder() { return recorder_; }
  records::RecordsStore& store() const { return *store_; }
  // How long a write waits for another copy of the game to let go of the file.
  std::chrono::milliseconds busyWait() const { return busyWait_; }

  // Asks the store for its best finished attack without holding up this thread; then reports
  // it, on this thread, to bestRecorded.
  void LookUpBest();

  // Asks for the answers found for the question's digits in any run; then hands them, on this
  // thread, to done, unless receiver is gone by then.
  void LoadFound(const PuzzleState& state, QObject& receiver,
                 std::function<void(const std::vector<records::FoundAnswer>&)> done);

  // The attack just ended, after its result is shown: records its end and, once the store has
  // answered, opens its review, unless the store cannot keep it; then attackReviewed.
  void AttackEnded(int count);

  // Opens 成績 afresh; one already open gives way to it, so the figures are always current.
  StatisticsWindow* OpenStatistics();

 signals:
  void bestRecorded(int best);
  // The review of the attack just ended, opened; null when the store keeps nothing.
  void attackReviewed(ReviewWindow* review);
  // 「もう一度」: the missed questions, to be played one after another outside an attack.
  void replayRequested(const QStringList& digits);

 private:
  QWidget& window_;
  const std::chrono::milliseconds busyWait_;
  std::unique_ptr<records::RecordsStore> store_;
  Recorder recorder_;
  QPointer<StatisticsWindow> statistics_;
  // Every 成績 opened and not yet gone, the one closed a moment ago included: each reads the store,
  // and an export it runs does so on a thread of its own, so each goes before the store does.
  QList<QPointer<StatisticsWindow>> opened_;
};

// What a store that cannot keep the records says on standard error, once.
records::RecordsStore::Options LoggingOptions();

}  // namespace zunoria
