#include "ui/game_records.h"

#include <cstdio>
#include <optional>
#include <utility>

#include <QThread>
#include <QWidget>

#include "records/availability.h"
#include "ui/dialogs/review_window.h"
#include "ui/dialogs/statistics_window.h"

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
      store_(std::make_unique<records::RecordsStore>(std::move(file), std::move(options))),
      recorder_(store_.get()) {}

GameRecords::~GameRecords() {
  // The look-up uses the store, which goes with this object.
  if (lookUp_) {
    lookUp_->wait();
    delete lookUp_;
  }
}

void GameRecords::LookUpBest() {
  if (lookUp_) return;
  records::RecordsStore* store = store_.get();
  QPointer<GameRecords> self(this);
  // The query waits for the file to open, and for another copy's lock, away from the window.
  lookUp_ = QThread::create([store, self] {
    const std::optional<int> best = store->BestAttackCount();
    if (!best) return;
    QMetaObject::invokeMethod(
        self.data(),
        [self, value = *best] {
          if (self) emit self->bestRecorded(value);
        },
        Qt::QueuedConnection);
  });
  connect(lookUp_, &QThread::finished, this, [this] {
    lookUp_->deleteLater();
    lookUp_ = nullptr;
  });
  lookUp_->start();
}

void GameRecords::LoadFound(const PuzzleState& state, FoundAnswers& found) {
  // Each kept answer is read as the game reads a correct one, so it counts as that class.
  for (const records::FoundAnswer& answer : store_->FoundAnswers(QuestionDigits(state))) {
    found.Record(answer.answer);
  }
}

ReviewWindow* GameRecords::AttackEnded(int count) {
  const records::AttackHandle attack = recorder_.AttackFinished(count);
  if (!attack) return nullptr;
  // The query waits for the store to open; only then does it know whether it keeps anything.
  const std::vector<records::ReviewItem> items = store_->Review(attack);
  if (!store_->availability().available()) return nullptr;
  const QString heading = QStringLiteral(u"タイムアタックの結果 正解 %1問").arg(count);
  ReviewWindow* review = OpenReview(heading, items, &window_);
  connect(review, &ReviewWindow::replayRequested, this, &GameRecords::replayRequested);
  return review;
}

StatisticsWindow* GameRecords::OpenStatistics() {
  if (statistics_) statistics_->close();
  statistics_ = zunoria::OpenStatistics(*store_, &window_);
  connect(statistics_, &StatisticsWindow::replayRequested, this, &GameRecords::replayRequested);
  return statistics_;
}

}  // namespace zunoria
