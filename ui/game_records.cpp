#include "ui/game_records.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include <QThread>
#include <QWidget>

#include "records/availability.h"
#include "ui/dialogs/review_window.h"
#include "ui/dialogs/statistics_window.h"
#include "ui/dialogs/stray_key_guard.h"

namespace zunoria {

records::RecordsStore::Options LoggingOptions() {
  records::RecordsStore::Options options;
  options.on_unavailable = [](const records::Availability& availability) {
    // Called on the store's own thread; stderr needs no window.
    std::fprintf(stderr, "%s\n", records::DescribeForLog(availability).c_str());
  };
  return options;
}

GameRecords::GameRecords(QWidget& window, std::filesystem::path file,
                         records::RecordsStore::Options options)
    : QObject(&window),
      window_(window),
      busyWait_(options.busy_timeout),
      store_(std::make_unique<records::RecordsStore>(std::move(file), std::move(options))),
      recorder_(store_.get()) {}

GameRecords::~GameRecords() {
  // The questions asked meanwhile use the store, which goes with this object.
  for (QThread* thread : std::as_const(asking_)) {
    thread->wait();
    delete thread;
  }
}

void GameRecords::OffThread(std::function<void()> work) {
  QThread* thread = QThread::create(std::move(work));
  asking_.append(thread);
  connect(thread, &QThread::finished, this, [this, thread] {
    asking_.removeOne(thread);
    thread->deleteLater();
  });
  thread->start();
}

void GameRecords::LookUpBest() {
  // The query waits for the file to open, and for another copy's lock, away from the window.
  OffThread([this] {
    const std::optional<int> best = store_->BestAttackCount();
    if (!best) return;
    // Delivered on this object's thread, and only while it lives.
    QMetaObject::invokeMethod(
        this, [this, value = *best] { emit bestRecorded(value); }, Qt::QueuedConnection);
  });
}

void GameRecords::LoadFound(const PuzzleState& state, FoundAnswers& found) {
  // Each kept answer is read as the game reads a correct one, so it counts as that class.
  for (const records::FoundAnswer& answer : store_->FoundAnswers(QuestionDigits(state))) {
    found.Record(answer.answer);
  }
}

void GameRecords::AttackEnded(int count) {
  const records::AttackHandle attack = recorder_.AttackFinished(count);
  if (!attack) return;
  // The query waits for the store to open, or for a lock, and only then is it known whether the
  // store keeps anything: away from the window, which plays on meanwhile.
  OffThread([this, attack, count] {
    std::vector<records::ReviewItem> items = store_->Review(attack);
    const bool kept = store_->availability().available();
    QMetaObject::invokeMethod(
        this,
        [this, items = std::move(items), kept, count] {
          ReviewWindow* review = nullptr;
          if (kept) {
            review = OpenReview(QStringLiteral(u"タイムアタックの結果 正解 %1問").arg(count), items,
                                &window_);
            connect(review, &ReviewWindow::replayRequested, this, &GameRecords::replayRequested);
            // It opens by itself, while the player may still be typing for the attack.
            GuardAgainstStrayKeys(*review);
          }
          emit attackReviewed(review);
        },
        Qt::QueuedConnection);
  });
}

StatisticsWindow* GameRecords::OpenStatistics() {
  if (statistics_) statistics_->close();
  statistics_ = zunoria::OpenStatistics(*store_, &window_);
  connect(statistics_, &StatisticsWindow::replayRequested, this, &GameRecords::replayRequested);
  // The replay is played in the game's window, which 成績 would stand in front of.
  connect(statistics_, &StatisticsWindow::replayRequested, statistics_, &QWidget::close);
  return statistics_;
}

}  // namespace zunoria
