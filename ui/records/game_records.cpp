/*
 * Joins the game's main window to the records store: it asks for past results, closes an attack
 * and opens the windows that show them. Reads made here go through AskStore as two functions, one
 * run against the store's reader and one handed the answer, and what they find is passed on by
 * signal or callback. The recorder works on the same store, and the destructor removes the 成績
 * windows before that store goes.
 */
#include "ui/records/game_records.h"

#include "game/question.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QWidget>

#include "records/availability.h"
#include "ui/dialogs/stray_key_guard.h"
#include "ui/records/review_window.h"
#include "ui/records/statistics_window.h"
#include "ui/records/store_answer.h"

namespace zunoria {

records::RecordsStore::Options LoggingOptions() {
  records::RecordsStore::Options options;
  options.on_unavailable = [](const records::Availability& availability) {
    // Called on the store's own thread; stderr needs no window.
    std::fprintf(stderr, "%s\n", records::DescribeForLog(availability).c_str());
  };
  return options;
}

// Members are initialised in the order they are declared, so busyWait_ must stay ahead of store_:
// it reads busy_timeout before options is moved away.
GameRecords::GameRecords(QWidget& window, std::filesystem::path file,
                         records::RecordsStore::Options options)
    : QObject(&window),
      window_(window),
      busyWait_(options.busy_timeout),
      store_(std::make_unique<records::RecordsStore>(std::move(file), std::move(options))),
      recorder_(store_.get()) {}

GameRecords::~GameRecords() {
  // Runs before the members are destroyed, so store_ is still there while each window goes. A
  // window already gone is null here, and deleting null does nothing.
  for (const QPointer<StatisticsWindow>& window : std::as_const(opened_)) delete window.data();
}

void GameRecords::LookUpBest() {
  AskStore(
      *store_, *this, [](records::StoreReader& reader) { return reader.BestAttackCount(); },
      [this](std::optional<int> best) {
        if (best) emit bestRecorded(*best);
      });
}

void GameRecords::LoadFound(const PuzzleState& state, QObject& receiver,
                            std::function<void(const std::vector<records::FoundAnswer>&)> done) {
  // The digits are copied into the query, so state need not outlive this call.
  AskStore(
      *store_, receiver,
      [digits = QuestionDigits(state)](records::StoreReader& reader) {
        return reader.FoundAnswers(digits);
      },
      [done = std::move(done)](const std::vector<records::FoundAnswer>& answers) {
        done(answers);
      });
}

void GameRecords::AttackEnded(int count) {
  const records::AttackHandle attack = recorder_.AttackFinished(count);
  if (!attack) return;
  // Only once the store has answered is it known whether it keeps anything; the window plays on
  // meanwhile.
  AskStore(
      *store_, *this,
      [attack](records::StoreReader& reader) {
        // Availability is read after the review, so that it tells the store's state once the query
        // is done.
        std::vector<records::ReviewItem> items = reader.Review(attack);
        return std::make_pair(std::move(items), reader.availability().available());
      },
      [this, count](std::pair<std::vector<records::ReviewItem>, bool> answer) {
        ReviewWindow* review = nullptr;
        if (answer.second) {
          review = OpenReview(
              QCoreApplication::translate("zunoria::GameRecords", "タイムアタックの結果 正解 %1問")
                  .arg(count),
              answer.first, &window_);
          connect(review, &ReviewWindow::replayRequested, this, &GameRecords::replayRequested);
          // It opens by itself, while the player may still be typing for the attack.
          GuardAgainstStrayKeys(*review);
        }
        emit attackReviewed(review);
      });
}

StatisticsWindow* GameRecords::OpenStatistics() {
  if (statistics_) statistics_->close();
  statistics_ = zunoria::OpenStatistics(*store_, &window_);
  opened_.removeIf([](const QPointer<StatisticsWindow>& window) { return window.isNull(); });
  opened_.append(statistics_);
  // Connected before the close below, and slots run in the order of connection, so the request is
  // passed on while the window is still open.
  connect(statistics_, &StatisticsWindow::replayRequested, this, &GameRecords::replayRequested);
  // The replay is played in the game's window, which 成績 would stand in front of.
  connect(statistics_, &StatisticsWindow::replayRequested, statistics_, &QWidget::close);
  return statistics_;
}

}  // namespace zunoria
