/*
 * Runs one play of the day's five questions against a clock and writes its result. Prepare asks
 * the store whether the day is already completed, Begin makes the round, Checked and Advance move
 * it on, and Finish turns it into text. round_ holds the play and is empty outside one. The store
 * answers later through AskStore, so Prepare numbers its requests and Finish compares the kept
 * result before changing it. Begin belongs after Prepare has called ready, because practice_ is
 * settled only then.
 */
#include "ui/play/daily_five_play.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QStringList>
#include <QTimer>

#include "game/difficulty.h"
#include "game/puzzle_state.h"
#include "game/question.h"
#include "info/game_facts.h"
#include "records/records_store.h"
#include "ui/look/game_texts.h"
#include "ui/look/utf8_text.h"
#include "ui/records/daily_five_record.h"
#include "ui/records/store_answer.h"

namespace zunoria {
namespace {

// Poses the digits in a state of its own, so the level is found without disturbing the question on
// screen.
QString Level(const std::string& digits) {
  PuzzleState state;
  PoseQuestion(state, digits);
  return ShownLevel(QuestionLevel(state));
}

// One decimal: 12.34 is written as 12.3秒.
QString Seconds(double seconds) {
  return QCoreApplication::translate("zunoria::DailyFivePlay", "%1秒").arg(seconds, 0, 'f', 1);
}

}  // namespace

DailyFivePlay::DailyFivePlay(QLabel& label, StoreSource store, QObject* parent, SteadyClock steady,
                             WallClock wall)
    : QObject(parent),
      label_(label),
      store_(std::move(store)),
      tick_(new QTimer(this)),
      steady_(std::move(steady)),
      wall_(std::move(wall)) {
  if (!steady_) {
    // Shared, because a std::function can be copied: the timer lives as long as the last copy of
    // the lambda does.
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    steady_ = [started] { return started->elapsed(); };
  }
  if (!wall_) wall_ = [] { return records::Clock::now(); };
  // With a source that gives null in place of an empty one, store_() can be called without a test.
  if (!store_) store_ = [] { return nullptr; };
  // The shown time is whole seconds; the recorded one is the exact one.
  tick_->setInterval(1000);
  connect(tick_, &QTimer::timeout, this, &DailyFivePlay::ShowTime);
}

void DailyFivePlay::Prepare(std::function<void()> ready) {
  // Each call takes a new number. If Prepare runs twice, as 1 and 2, the answer to 1 finds
  // preparing_ at 2 and is dropped.
  const std::uint64_t asked = ++preparing_;
  // Cleared at once, so that without a store the play counts for the day instead of keeping what
  // an earlier Prepare found.
  practice_ = false;
  records::RecordsStore* store = store_();
  if (!store) {
    answered_ = asked;
    ready();
    return;
  }
  label_.setText(tr("読み込み中"));
  label_.setAccessibleDescription(label_.text());
  AskStore(
      *store, *this,
      [today = LocalDay(wall_())](records::StoreReader& reader) {
        // Works from the captured day and the reader alone and touches no member of the play.
        return DailyFiveCompleted(reader.SolvedByDay(records::mode::kDailyFive), today);
      },
      [this, asked, ready = std::move(ready)](bool completed) {
        if (asked != preparing_) return;
        answered_ = asked;
        practice_ = completed;
        // Emptied before ready, which may lead to Begin and so to the first question's text in
        // this same label.
        label_.clear();
        label_.setAccessibleDescription(QString());
        ready();
      });
}

std::string DailyFivePlay::Begin() {
  // Read once and kept in the round: a play that runs past midnight still counts for the day it
  // began.
  const std::chrono::year_month_day today = LocalDay(wall_());
  // A new number also drops an answer still on its way, which would otherwise change practice_ and
  // empty the label in the middle of the play.
  answered_ = ++preparing_;
  round_.emplace(today, practice_, steady_());
  hints_ = {};
  examples_ = {};
  skipped_.reset();
  emit started();
  ShowTime();
  tick_->start();
  return round_->Digits();
}

std::string_view DailyFivePlay::Mode() const {
  return round_ && round_->Practice() ? records::mode::kDailyPractice : records::mode::kDailyFive;
}

std::string DailyFivePlay::Day() const { return round_ ? DayText(round_->Date()) : std::string(); }

void DailyFivePlay::Checked(bool correct) {
  // A wrong answer changes nothing here, so the question's time runs on.
  if (!round_ || !correct) return;
  // One reading serves both Solved and Advance, so no time slips in between them on the last
  // question.
  const std::int64_t now = steady_();
  round_->Solved(now);
  ShowTime();
  // The last one solved is the end: nothing is left to wait for 次> for.
  if (round_->Index() + 1 == kDailyCount) {
    round_->Advance(now);
    Finish();
  }
}

void DailyFivePlay::HelpShown(bool example) {
  // Tested before Index is used as a position in the two arrays.
  if (!round_ || round_->Over()) return;
  if (example) {
    examples_[round_->Index()] = true;
  } else {
    ++hints_[round_->Index()];
  }
}

std::optional<std::string> DailyFivePlay::Advance() {
  if (!round_) return std::nullopt;
  skipped_.reset();
  // Noted before the round moves on, while Index still means the question being left: the second
  // one has index 1 and gives 2.
  if (!round_->CurrentSolved()) skipped_ = round_->Index() + 1;
  round_->Advance(steady_());
  if (round_->Over()) {
    Finish();
    return std::nullopt;
  }
  ShowTime();
  return round_->Digits();
}

void DailyFivePlay::Abandon() {
  // Tells whether the label still says 読み込み中. It has to be read before the next line makes the two
  // numbers equal, and without it the text of something else using the label could be wiped.
  const bool waiting = preparing_ != answered_;
  answered_ = ++preparing_;
  if (waiting) {
    label_.clear();
    label_.setAccessibleDescription(QString());
  }
  if (!round_) return;
  round_.reset();
  tick_->stop();
  label_.clear();
  label_.setAccessibleDescription(QString());
  emit stopped();
}

void DailyFivePlay::ShowTime() {
  if (!round_ || round_->Over()) return;
  // The cast drops the fraction, so 12.9 seconds shows as 12.
  const auto shown = static_cast<long long>(round_->SecondsOnCurrent(steady_()));
  QString text = tr("%1/%2 %3 %4秒")
                     .arg(round_->Index() + 1)
                     .arg(kDailyCount)
                     .arg(Level(round_->Digits()))
                     .arg(shown);
  // Said from the first question on: a second play the same day changes nothing recorded.
  if (round_->Practice()) text += u' ' + tr("練習");
  label_.setText(text);
  label_.setAccessibleDescription(text);
}

QString DailyFivePlay::Position() const {
  if (!round_ || round_->Over()) return {};
  return QStringLiteral(u"%1/%2 %3")
      .arg(round_->Index() + 1)
      .arg(kDailyCount)
      .arg(Level(round_->Digits()));
}

void DailyFivePlay::Finish() {
  tick_->stop();
  // Both texts and the day are read from round_, so they are taken before it is reset below.
  const QString text = ResultText();
  const QString share = ShareText();
  const std::chrono::year_month_day day = round_->Date();
  // Kept without the streak first, so the result can be opened again before the store answers, or
  // when there is no store.
  lastResult_ = text;
  lastShare_ = share;
  lastDay_ = day;
  // Reset before stopped and finished go out, so whoever receives them already finds the play
  // inactive.
  round_.reset();
  label_.clear();
  label_.setAccessibleDescription(QString());
  emit stopped();
  records::RecordsStore* store = store_();
  if (!store) {
    emit finished(text);
    return;
  }
  // The streak counts this play's last check, which the store has in turn before the question.
  AskStore(
      *store, *this,
      [day](records::StoreReader& reader) -> std::optional<int> {
        std::vector<records::DaySolved> solved = reader.SolvedByDay(records::mode::kDailyFive);
        // A store that cannot be read knows no streak; one only read knows the one it holds.
        if (!reader.availability().readable()) return std::nullopt;
        // Any number, even 0, adds a streak line to the result; the empty value above leaves the
        // line out.
        return DailyFiveStreak(solved, day);
      },
      [this, text, share, day](std::optional<int> streak) {
        const QString shown = streak ? text + u'\n' + StreakText(*streak) : text;
        // Another play may have ended before this answer came. The streak is added to the kept
        // texts only if they are still this play's, but finished is sent either way.
        if (lastDay_ == day && lastResult_ == text) {
          lastResult_ = shown;
          if (streak) lastShare_ = share + u'\n' + StreakText(*streak);
        }
        emit finished(shown);
      });
}

QString DailyFivePlay::TodaysResult() const {
  // lastDay_ is the day the play began, so a result is gone after midnight, and a play begun at
  // 23:59 and finished at 00:02 leaves none for the new day.
  return lastDay_ == LocalDay(wall_()) ? lastResult_ : QString();
}

QString DailyFivePlay::TodaysShare() const {
  return lastDay_ == LocalDay(wall_()) ? lastShare_ : QString();
}

// Qt puts the count in place of %n and lets a translation choose its plural form by it.
QString DailyFivePlay::StreakText(int streak) { return tr("%n日連続", nullptr, streak); }

QString DailyFivePlay::ShareText() const {
  if (!round_) return {};
  const auto date = round_->Date();
  // Each question by its level and time only: the digits would spoil the day for whoever reads
  // it.
  QString text = tr("%1 今日の5問 %2-%3-%4")
                     .arg(Utf8Text(facts::kGameName))
                     .arg(static_cast<int>(date.year()))
                     .arg(static_cast<unsigned>(date.month()), 2, 10, QLatin1Char('0'))
                     .arg(static_cast<unsigned>(date.day()), 2, 10, QLatin1Char('0'));
  if (round_->Practice()) text += u' ' + tr("練習");
  double total = 0;
  int solved = 0;
  for (std::size_t k = 0; k < kDailyCount; ++k) {
    const std::optional<double> seconds = round_->Seconds(k);
    text +=
        u'\n' + tr("%1/%2 %3 %4")
                    .arg(k + 1)
                    .arg(kDailyCount)
                    .arg(Level(round_->Questions()[k]), seconds ? Seconds(*seconds) : tr("未解答"));
    if (seconds) {
      // The exact times are added, not the rounded ones shown: two questions of 10.04 seconds each
      // read 10.0, while their total reads 20.1.
      total += *seconds;
      ++solved;
    }
  }
  text += u'\n';
  // The total covers the solved questions alone: two solved in 10.0 and 20.5 seconds give 30.5,
  // whatever time went into the other three.
  text += round_->Completed()
              ? tr("全問正解 合計 %1").arg(Seconds(total))
              : tr("%1問中 %2問正解 合計 %3").arg(kDailyCount).arg(solved).arg(Seconds(total));
  return text;
}

QString DailyFivePlay::ResultText() const {
  if (!round_) return {};
  const auto date = round_->Date();
  // The date as 成績 and the reviews write it.
  QString text = tr("今日の5問 %1-%2-%3")
                     .arg(static_cast<int>(date.year()))
                     .arg(static_cast<unsigned>(date.month()), 2, 10, QLatin1Char('0'))
                     .arg(static_cast<unsigned>(date.day()), 2, 10, QLatin1Char('0')) +
                 u'\n';
  double total = 0;
  int solved = 0;
  for (std::size_t k = 0; k < kDailyCount; ++k) {
    const std::string& digits = round_->Questions()[k];
    const std::optional<double> seconds = round_->Seconds(k);
    text += QStringLiteral(u"\n%1 %2  %3")
                .arg(Level(digits), QString::fromStdString(digits),
                     seconds ? Seconds(*seconds) : tr("未解答"));
    // Gathers the help used on this question, so that two hints and the example answer share one
    // pair of brackets, and a question without help gets none.
    QStringList help;
    if (hints_[k] > 0) help << tr("ヒント %1回").arg(hints_[k]);
    if (examples_[k]) help << MenuCaption("mAnswer");
    if (!help.isEmpty()) text += tr("（%1）").arg(help.join(tr("、")));
    if (seconds) {
      total += *seconds;
      ++solved;
    }
  }
  text += QLatin1Char('\n');
  // Unlike the text to share, this one gives a total only when all five are solved.
  if (round_->Completed()) {
    text += u'\n' + tr("全問正解 合計 %1").arg(Seconds(total));
  } else {
    text += u'\n' + tr("%1問中 %2問正解").arg(kDailyCount).arg(solved);
  }
  if (round_->Practice()) text += u'\n' + tr("練習です（今日の結果は変わりません）");
  return text;
}

}  // namespace zunoria
