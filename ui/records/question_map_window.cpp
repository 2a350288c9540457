/*
 * Builds a dialog of tiles, one for each question, from the solver's ratings and the progress the
 * records hold. The constructor lays out the fixed parts, restores the size and place and asks the
 * store; the answer goes to Show, which makes the board, the tiles and the totals and then emits
 * loaded. From there a click on a tile emits its digits and closes the window, while a tile's key
 * request goes to MoveFocus. Hiding the window writes its geometry back to the settings file.
 */
#include "ui/records/question_map_window.h"

#include <algorithm>
#include <map>
#include <string>

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "game/difficulty.h"
#include "info/game_facts.h"
#include "records/records_store.h"
#include "settings/settings_file.h"
#include "ui/look/display_look.h"
#include "ui/look/game_texts.h"
#include "ui/look/utf8_text.h"
#include "ui/records/question_tile.h"
#include "ui/records/store_answer.h"
#include "ui/records/tile_grid.h"

namespace zunoria {
namespace {

// One state's swatch and name, for the legend.
class LegendEntry : public QWidget {
 public:
  LegendEntry(TileState state, const MapPalette& palette, QWidget* parent)
      : QWidget(parent), state_(state), palette_(palette) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kSwatch + 6, 0, 0, 0);
    layout->addWidget(new QLabel(QuestionTile::StateName(state), this));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRectF box(1, (height() - kSwatch) / 2.0, kSwatch, kSwatch);
    PaintTile(painter, box, palette_.Of(state_), state_ == TileState::Unseen, false, {}, {},
              font());
  }

 private:
  static constexpr int kSwatch = 18;
  TileState state_;
  MapPalette palette_;
};

// The order of the tests decides: with 5 answers, 5 found gives Complete whatever solved says,
// while 3 found with solved set gives Solved. Without the test for answers > 0, a question with no
// answer would be Complete as soon as it had a row, since 0 found reaches 0 answers.
TileState StateOf(const records::QuestionProgress* progress, int answers) {
  if (!progress) return TileState::Unseen;
  if (answers > 0 && progress->found >= answers) return TileState::Complete;
  if (progress->solved) return TileState::Solved;
  return progress->dealt ? TileState::Dealt : TileState::Unseen;
}

int StoredNumber(const std::filesystem::path& file, const char* key, bool& ok) {
  const std::string text = GetIniValue(file, kMapSection, key);
  bool read = false;
  const int value = QString::fromStdString(text).toInt(&read);
  // ok is only ever cleared here, so one flag passed through several reads stays true only if each
  // value was a whole number.
  ok = ok && read;
  return value;
}

}  // namespace

QuestionMapWindow::QuestionMapWindow(records::RecordsStore* store,
                                     std::filesystem::path settingsFile, QWidget* owner)
    : QDialog(owner),
      settingsFile_(std::move(settingsFile)),
      palette_(MapPaletteFor(owner ? owner->palette() : QGuiApplication::palette())),
      totals_(new QLabel(this)),
      note_(new QLabel(this)),
      scroll_(new QScrollArea(this)) {
  setObjectName(Utf8Text(facts::kQuestionMapName));
  setWindowTitle(MenuCaption("mMap"));
  setSizeGripEnabled(true);
  // A chooser of what the main window plays next: the game waits for it.
  setWindowModality(Qt::ApplicationModal);

  totals_->setObjectName(QStringLiteral("mapTotals"));
  totals_->setAccessibleName(tr("問題一覧の集計"));
  totals_->setText(tr("読み込み中"));
  totals_->setFocusPolicy(Qt::TabFocus);  // read by a screen reader on the way to the tiles
  note_->setObjectName(QStringLiteral("mapNote"));
  note_->setWordWrap(true);
  note_->hide();

  auto* legend = new QWidget(this);
  legend->setObjectName(QStringLiteral("mapLegend"));
  auto* legendLayout = new QHBoxLayout(legend);
  legendLayout->setContentsMargins(0, 0, 0, 0);
  QStringList legendNames;
  for (const TileState state :
       {TileState::Unseen, TileState::Dealt, TileState::Solved, TileState::Complete}) {
    legendLayout->addWidget(new LegendEntry(state, palette_, legend));
    legendNames << QuestionTile::StateName(state);
  }
  legendLayout->addStretch();
  legend->setAccessibleName(tr("凡例: %1").arg(legendNames.join(tr("、"))));

  scroll_->setObjectName(QStringLiteral("mapTiles"));
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setFocusPolicy(Qt::NoFocus);
  QPalette tilesPalette = scroll_->palette();
  tilesPalette.setColor(QPalette::Window, palette_.window);
  tilesPalette.setColor(QPalette::WindowText, palette_.Of(TileState::Dealt).text);
  scroll_->setPalette(tilesPalette);
  scroll_->setAutoFillBackground(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(tr("閉じる"));
  // A dialog presses an auto-default button on Enter, so without this Enter on the totals, which
  // can take the focus, would close the window.
  buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(totals_);
  layout->addWidget(note_);
  layout->addWidget(legend);
  layout->addWidget(scroll_, 1);
  layout->addWidget(buttons);

  // Needs the layout above in place, since the fallback size and the lower limit come from the
  // size hints.
  RestoreGeometry();
  if (!store) {
    // Show runs inside the constructor here, so loaded is emitted before a caller can connect to
    // it; loading() is already false when the constructor returns.
    Show({}, records::Availability{false, records::Problem::kNoLocation, {}, {}});
    return;
  }
  AskStore(
      *store, *this,
      [](records::StoreReader& reader) {
        std::vector<records::QuestionProgress> progress = reader.Progress();
        return std::make_pair(std::move(progress), reader.availability());
      },
      [this](std::pair<std::vector<records::QuestionProgress>, records::Availability> answer) {
        Show(answer.first, answer.second);
      });
}

QuestionTile* QuestionMapWindow::Tile(const QString& digits) const {
  for (QuestionTile* tile : tiles_) {
    if (tile->Facts().digits == digits) return tile;
  }
  return nullptr;
}

void QuestionMapWindow::Show(const std::vector<records::QuestionProgress>& progress,
                             const records::Availability& availability) {
  std::map<std::string, const records::QuestionProgress*> bySet;
  // The map points into progress, so it must not outlive this call; if a digit set came twice, the
  // later row would win.
  for (const records::QuestionProgress& row : progress) bySet[row.digit_set] = &row;
  if (!availability.available()) {
    note_->setText(QString::fromStdString(records::DescribeForPlayer(availability)));
    note_->show();
  }

  // Has no parent until setWidget below hands it to scroll_, which then owns it and deletes any
  // board it replaces.
  auto* board = new QWidget();
  board->setObjectName(QStringLiteral("mapBoard"));
  auto* boardLayout = new QVBoxLayout(board);
  figures_ = {};
  std::map<int, TileGrid*> groups;
  std::map<int, int> groupSizes;
  for (const RatedQuestion& question : EveryQuestion()) ++groupSizes[question.difficulty.level];
  // ★1 to ★5, then the question without an answer.
  std::vector<int> order;
  for (int level = kEasiestLevel; level <= kHardestLevel; ++level) order.push_back(level);
  order.push_back(kNoAnswerLevel);
  for (const int level : order) {
    if (!groupSizes.contains(level)) continue;
    auto* header =
        new QLabel(tr("%1（%n問）", nullptr, groupSizes[level]).arg(ShownLevel(level)), board);
    header->setObjectName(QStringLiteral("mapGroup%1").arg(level));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    boardLayout->addWidget(header);
    auto* grid = new TileGrid(board);
    grid->setObjectName(QStringLiteral("mapGrid%1").arg(level));
    boardLayout->addWidget(grid);
    groups[level] = grid;
  }
  boardLayout->addStretch();

  tiles_.clear();
  // Goes level by level again so that tiles_ ends up in the order shown, the order that Left,
  // Right, Home and End follow.
  for (const int level : order) {
    if (!groups.contains(level)) continue;
    for (const RatedQuestion& question : EveryQuestion()) {
      if (question.difficulty.level != level) continue;
      const auto row = bySet.find(question.digits);
      const records::QuestionProgress* seen = row == bySet.end() ? nullptr : row->second;
      const int answers = static_cast<int>(question.difficulty.answers);
      TileFacts facts;
      facts.digits = QString::fromStdString(question.digits);
      facts.level = ShownLevel(level);
      facts.answers = answers;
      // Capped so that a stored count above the solver's cannot push the totals past the number of
      // answers: 7 stored for 5 answers counts as 5.
      facts.found = seen ? std::min(seen->found, answers) : 0;
      facts.state = StateOf(seen, answers);
      if (answers > 0) {
        ++figures_.questions;
        figures_.answers += answers;
        figures_.found += facts.found;
        figures_.solved += facts.state == TileState::Solved || facts.state == TileState::Complete;
        figures_.complete += facts.state == TileState::Complete;
      }
      auto* tile = new QuestionTile(facts, palette_);
      groups[level]->Add(tile);
      connect(tile, &QuestionTile::clicked, this, [this, digits = facts.digits] {
        emit questionChosen(digits);
        close();
      });
      connect(tile, &QuestionTile::moveRequested, this,
              [this, tile](int key) { MoveFocus(tile, key); });
      tiles_.push_back(tile);
    }
  }
  scroll_->setWidget(board);
  // Must follow setWidget, which switches the board's own background fill on.
  board->setAutoFillBackground(false);

  // %2 stands twice and both places take the number of questions: 12 solved and 3 complete out of
  // 700 read 12/700 and 3/700.
  const QString text = tr("解いた問題 %1/%2　全解答 %3/%2　見つけた解答 %4/%5")
                           .arg(figures_.solved)
                           .arg(figures_.questions)
                           .arg(figures_.complete)
                           .arg(figures_.found)
                           .arg(figures_.answers);
  totals_->setText(text);
  totals_->setAccessibleDescription(text);
  // Cleared before loaded goes out, so a slot that asks loading() gets false.
  loading_ = false;
  // The keys start on the first tile, whether or not the window is active yet.
  if (!tiles_.empty()) tiles_.front()->setFocus(Qt::OtherFocusReason);
  emit loaded();
}

void QuestionMapWindow::MoveFocus(QuestionTile* from, int key) {
  const auto at = std::find(tiles_.begin(), tiles_.end(), from);
  if (at == tiles_.end()) return;
  QuestionTile* to = nullptr;
  if (key == Qt::Key_Home) to = tiles_.front();
  if (key == Qt::Key_End) to = tiles_.back();
  if (key == Qt::Key_Left && at != tiles_.begin()) to = *(at - 1);
  if (key == Qt::Key_Right && at + 1 != tiles_.end()) to = *(at + 1);
  if (key == Qt::Key_Up || key == Qt::Key_Down) {
    // The nearest tile in the row above or below, across the level's heading too.
    QWidget* board = scroll_->widget();
    // Tiles sit in separate grids, so their positions compare only once mapped to the board they
    // share.
    const QPoint here = from->mapTo(board, from->rect().center());
    int bestRow = 0, bestColumn = 0;
    for (QuestionTile* tile : tiles_) {
      const QPoint there = tile->mapTo(board, tile->rect().center());
      const int rows = key == Qt::Key_Down ? there.y() - here.y() : here.y() - there.y();
      if (rows <= 0) continue;
      const int columns = std::abs(there.x() - here.x());
      // The nearer row wins, then the nearer column: going Down from x 100, a tile 60 below at x
      // 160 beats one 120 below at x 100, but loses to one 60 below at x 80. On a tie the earlier
      // tile stays.
      if (!to || rows < bestRow || (rows == bestRow && columns < bestColumn)) {
        to = tile;
        bestRow = rows;
        bestColumn = columns;
      }
    }
  }
  if (!to) return;
  to->setFocus(Qt::OtherFocusReason);
  scroll_->ensureWidgetVisible(to);
}

void QuestionMapWindow::RestoreGeometry() {
  bool ok = true;
  const int x = StoredNumber(settingsFile_, "XPOS", ok);
  const int y = StoredNumber(settingsFile_, "YPOS", ok);
  const int width = StoredNumber(settingsFile_, "WIDTH", ok);
  const int height = StoredNumber(settingsFile_, "HEIGHT", ok);
  // Never larger than the screen it opens on, whatever the file says: not every window manager
  // cuts a window down to the screen.
  const auto fitted = [this](QSize wanted, const QScreen* on) {
    if (on) wanted = wanted.boundedTo(on->availableGeometry().size());
    // The minimum is applied last and so wins over the screen. A wanted 4000x3000 on an available
    // 1920x1040 becomes 1920x1040, if the minimum is no larger.
    return wanted.expandedTo(minimumSizeHint());
  };
  // One missing or unreadable number discards all four, so a stored position is not used without
  // its size.
  if (!ok || width <= 0 || height <= 0) {
    resize(fitted(sizeHint().expandedTo(LookSize({640, 520})), screen()));
    return;
  }
  // Only where its title bar is on a screen still there: a screen unplugged since leaves the
  // window where the desktop puts it.
  for (const QScreen* on : QGuiApplication::screens()) {
    // Only the stored top left corner is tested; the rest of the window may reach past the
    // screen's edge.
    if (!on->availableGeometry().contains(QPoint(x, y))) continue;
    resize(fitted(QSize(width, height), on));
    move(x, y);
    return;
  }
  resize(fitted(QSize(width, height), screen()));
}

// x() and y() include the window frame, as move() expects, while width() and height() leave it
// out, as resize() does, so the values restore without drifting by the frame's size.
void QuestionMapWindow::hideEvent(QHideEvent* event) {
  // Kept for the next opening, in a section of its own beside the game's [Data].
  PutIniValue(settingsFile_, kMapSection, "XPOS", std::to_string(x()));
  PutIniValue(settingsFile_, kMapSection, "YPOS", std::to_string(y()));
  PutIniValue(settingsFile_, kMapSection, "WIDTH", std::to_string(width()));
  PutIniValue(settingsFile_, kMapSection, "HEIGHT", std::to_string(height()));
  QDialog::hideEvent(event);
}

QuestionMapWindow* OpenQuestionMap(records::RecordsStore* store,
                                   const std::filesystem::path& settingsFile, QWidget* owner) {
  auto* window = new QuestionMapWindow(store, settingsFile, owner);
  // The window deletes itself on closing, so a caller that keeps the returned pointer must allow
  // for that, for instance with a QPointer.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

}  // namespace zunoria
