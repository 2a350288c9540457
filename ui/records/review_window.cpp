/*
 * Shows one attack's questions as a read-only table and offers the missed ones for replay.
 * ReviewRows turns the stored items into display text, working out afresh the level and, for a
 * missed question, the simplest answer. The constructor fills the table from those rows and
 * gathers missed_ on the way; the summary line and the replay button are set from that list, so
 * they must come after the fill. Replay is only requested, by a signal; whoever is connected to it
 * starts the game.
 */
#include "ui/records/review_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "game/difficulty.h"
#include "game/question.h"
#include "game/solver.h"
#include "ui/look/display_look.h"
#include "ui/look/game_texts.h"
#include "ui/records/recorder.h"

namespace zunoria {
namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QString Seconds(const std::optional<double>& seconds) {
  // One decimal place: 9.04 gives "9.0". ReviewRowText recognises an unknown time by this same
  // dash, so the two must change together.
  return seconds ? QString::number(*seconds, 'f', 1) : QStringLiteral(u"—");
}

}  // namespace

std::vector<ReviewRow> ReviewRows(const std::vector<records::ReviewItem>& items) {
  std::vector<ReviewRow> rows;
  for (const records::ReviewItem& item : items) {
    PuzzleState state;
    PoseQuestion(state, item.digits);
    ReviewRow row;
    row.digits = Utf8(item.digits);
    row.level = ShownLevel(QuestionLevel(state));
    row.seconds = Seconds(item.seconds);
    row.missed = !item.solved;
    if (item.solved) {
      row.answer = Utf8(item.answer);
    } else {
      row.answer = QCoreApplication::translate("zunoria::ReviewWindow", "未解答");
      const std::string simplest = SimplestAnswer(state);
      // An empty result means the question has no answer; the level text for that case then fills
      // the column.
      row.simplest = simplest.empty() ? ShownLevel(kNoAnswerLevel) : Utf8(simplest);
    }
    rows.push_back(row);
  }
  return rows;
}

// Leaves out what a row does not have: a missed 6481 at ★3 with no time and the simplest answer
// (6-1)*8/4 reads "6481 ★3 未解答 簡単な解答 (6-1)*8/4".
QString ReviewRowText(const ReviewRow& row) {
  QString text = row.digits + u' ' + row.level + u' ' + row.answer;
  if (row.seconds != QStringLiteral(u"—"))
    text += u' ' + QCoreApplication::translate("zunoria::ReviewWindow", "%1秒").arg(row.seconds);
  if (!row.simplest.isEmpty())
    text += QCoreApplication::translate("zunoria::ReviewWindow", " 簡単な解答 ") + row.simplest;
  return text;
}

ReviewWindow::ReviewWindow(const QString& heading, const std::vector<records::ReviewItem>& items,
                           QWidget* owner)
    : QDialog(owner), table_(new QTableWidget(this)), again_(new QPushButton(this)) {
  setObjectName(QStringLiteral("frmReview"));
  setWindowTitle(QCoreApplication::translate("zunoria::ReviewWindow", "振り返り"));

  auto* title = new QLabel(heading, this);
  title->setObjectName(QStringLiteral("reviewHeading"));

  const std::vector<ReviewRow> rows = ReviewRows(items);
  table_->setObjectName(QStringLiteral("reviewTable"));
  table_->setAccessibleName(QCoreApplication::translate("zunoria::ReviewWindow", "問題の一覧"));
  table_->setColumnCount(5);
  table_->setHorizontalHeaderLabels(
      {QCoreApplication::translate("zunoria::ReviewWindow", "問題"),
       QCoreApplication::translate("zunoria::ReviewWindow", "難しさ"),
       QCoreApplication::translate("zunoria::ReviewWindow", "解答"),
       QCoreApplication::translate("zunoria::ReviewWindow", "秒"),
       QCoreApplication::translate("zunoria::ReviewWindow", "簡単な解答")});
  // The rows must exist before setItem can place cells in them.
  table_->setRowCount(static_cast<int>(rows.size()));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->setVisible(false);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const ReviewRow& row = rows[static_cast<std::size_t>(r)];
    // In the order of the header labels above; another column also needs the column count and the
    // inner loop's bound raised.
    const QString cells[] = {row.digits, row.level, row.answer, row.seconds, row.simplest};
    for (int c = 0; c < 5; ++c) {
      auto* cell = new QTableWidgetItem(cells[c]);
      // A screen reader moving down the list hears the whole row at once.
      cell->setData(Qt::AccessibleTextRole, c == 0 ? ReviewRowText(row) : cells[c]);
      table_->setItem(r, c, cell);
    }
    // Follows the row order, so a question missed twice is listed, and replayed, twice.
    if (row.missed) missed_.append(row.digits);
  }
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);
  if (!rows.empty()) table_->setCurrentCell(0, 0);
  title->setBuddy(table_);

  // A row is either solved or missed, so the solved count is what missed_ leaves over: 12 rows
  // with 3 missed read "12問中 9問正解、未解答 3問".
  auto* summary = new QLabel(
      rows.empty()
          ? QCoreApplication::translate("zunoria::ReviewWindow", "この回の問題の記録はありません")
          : QCoreApplication::translate("zunoria::ReviewWindow", "%1問中 %2問正解、未解答 %3問")
                .arg(rows.size())
                .arg(rows.size() - static_cast<std::size_t>(missed_.size()))
                .arg(missed_.size()),
      this);
  summary->setObjectName(QStringLiteral("reviewSummary"));

  again_->setObjectName(QStringLiteral("reviewAgain"));
  again_->setText(QCoreApplication::translate("zunoria::ReviewWindow", "もう一度"));
  again_->setAccessibleDescription(
      QCoreApplication::translate("zunoria::ReviewWindow", "未解答の問題を順にもう一度解きます"));
  again_->setEnabled(!missed_.isEmpty());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->addButton(again_, QDialogButtonBox::ActionRole);
  // Enter only closes the review: a replay takes the game's window, so it is a choice of its
  // own (Enter does press もう一度 once the focus is on it).
  buttons->button(QDialogButtonBox::Close)->setDefault(true);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The signal goes out first, while the dialog and the list it passes by reference are still
  // there; accept then closes the dialog, which for one made by OpenReview also leads to its
  // deletion.
  connect(again_, &QPushButton::clicked, this, [this] {
    emit replayRequested(missed_);
    accept();
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(table_);
  layout->addWidget(summary);
  layout->addWidget(buttons);
  resize(LookSize({520, 360}));
}

ReviewWindow* OpenReview(const QString& heading, const std::vector<records::ReviewItem>& items,
                         QWidget* owner) {
  // show returns at once, so the caller can still connect to the window's signals; the returned
  // pointer must not be used after the window closes.
  auto* review = new ReviewWindow(heading, items, owner);
  review->setAttribute(Qt::WA_DeleteOnClose);
  review->show();
  return review;
}

}  // namespace zunoria
