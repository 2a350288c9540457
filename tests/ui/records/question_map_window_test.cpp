// 問題一覧 over a real records file: every question a tile in its level's group, each tile's
// state and count as the store and the solver have them, the totals, a tile chosen with Enter
// and played in the main window,
// the keys that walk the tiles and what a screen reader hears of them, the window's size kept
// and held within the screen,
// and its colours' contrast on a light and a dark desktop.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include "game/difficulty.h"
#include "game/normal_form.h"
#include "game/question.h"
#include "game/solver.h"
#include "records/records_store.h"
#include "settings/settings_file.h"
#include "tests/ui/records_test_support.h"
#include "ui/look/map_palette.h"
#include "ui/look/text_colour.h"
#include "ui/menu/menu_window.h"
#include "ui/play/play_model.h"
#include "ui/records/game_records.h"
#include "ui/records/question_map_window.h"
#include "ui/records/question_tile.h"
#include "ui/window/form1.h"

namespace zunoria {
namespace {

using testing::At;

std::vector<Answer> ClassesOf(const std::string& digits) {
  PuzzleState state;
  PoseQuestion(state, digits);
  return FindAnswerClasses(state);
}

// A question with exactly one answer, whose finding completes it.
std::string OneAnswerQuestion() {
  for (const RatedQuestion& question : EveryQuestion()) {
    if (question.difficulty.answers == 1) return question.digits;
  }
  return {};
}

QuestionMapWindow* Loaded(QuestionMapWindow* window) {
  if (window->loading()) {
    QSignalSpy loaded(window, &QuestionMapWindow::loaded);
    if (!loaded.wait(20000)) return nullptr;
  }
  return window;
}

QString SpokenName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

class QuestionMapWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    settings_ = dir_->filePath(QStringLiteral("zunoria.ini")).toStdString();
    store_ = std::make_unique<records::RecordsStore>(
        dir_->filePath(QStringLiteral("records.sqlite3")).toStdString());
    // 1234: two of its answers found; 6481 and 3478 dealt, never solved; 9321 solved with an
    // answer whose class is not known; one question with a single answer completed; a question
    // of the player's own, which the picture has no tile for.
    const std::vector<Answer> classes = ClassesOf("1234");
    const auto solved = store_->DealQuestion({"4321", At(0), "normal", {}, 5});
    store_->RecordCheck({solved, At(5), classes[0].text, "正解", true, 5.0, classes[0].form});
    store_->RecordCheck({solved, At(9), classes[1].text, "正解", true, 9.0, classes[1].form});
    const auto missed = store_->DealQuestion({"6481", At(20), "normal", {}, 5});
    store_->RecordCheck({missed, At(25), "6+4+8+1", "不正解:19", false, 5.0, ""});
    store_->DealQuestion({"3478", At(30), "normal", {}, 0});
    const auto classless = store_->DealQuestion({"9321", At(40), "time_attack", {}, {}});
    store_->RecordCheck({classless, At(45), "9+3-2*1", "正解", true, 5.0, ""});
    complete_ = OneAnswerQuestion();
    const Answer only = ClassesOf(complete_).front();
    const auto completed = store_->DealQuestion({complete_, At(50), "normal", {}, 1});
    store_->RecordCheck({completed, At(55), only.text, "正解", true, 5.0, only.form});
    const auto own = store_->DealQuestion({"1123", At(60), "normal", {}, 3});
    store_->RecordCheck({own, At(65), "(1+1+3)*2", "正解", true, 5.0, "own"});
  }
  void cleanup() {
    for (QWidget* widget : QApplication::topLevelWidgets()) delete widget;
    store_.reset();
    dir_.reset();
  }

  // Every question a tile, ★1 to ★5 then 答えなし, each as the store and the solver have it.
  void tilesAndTotalsFollowTheRecords() {
    QuestionMapWindow* window = Loaded(OpenQuestionMap(store_.get(), settings_, nullptr));
    QVERIFY(window);
    QCOMPARE(window->tiles().size(), EveryQuestion().size());
    QCOMPARE(window->tiles().size(), std::size_t(126));

    std::map<QString, records::QuestionProgress> progress;
    for (const records::QuestionProgress& row : store_->Progress()) {
      progress[QString::fromStdString(row.digit_set)] = row;
    }
    int previousLevel = kEasiestLevel, solved = 0, complete = 0, found = 0, answers = 0;
    for (QuestionTile* tile : window->tiles()) {
      const TileFacts& facts = tile->Facts();
      PuzzleState state;
      PoseQuestion(state, facts.digits.toStdString());
      const int n = static_cast<int>(FindAnswerClasses(state).size());
      const int level = QuestionLevel(state);
      QCOMPARE(facts.answers, n);
      QCOMPARE(facts.level, QString::fromStdString(LevelName(level)));
      // In groups: the levels rise, and the question without an answer comes last.
      const int order = level == kNoAnswerLevel ? kHardestLevel + 1 : level;
      QVERIFY2(order >= previousLevel, qPrintable(facts.digits));
      previousLevel = order;
      const auto row = progress.find(facts.digits);
      TileState expected = TileState::Unseen;
      int k = 0;
      if (row != progress.end()) {
        k = row->second.found;
        expected = n > 0 && k >= n      ? TileState::Complete
                   : row->second.solved ? TileState::Solved
                                        : TileState::Dealt;
      }
      QCOMPARE(facts.state, expected);
      QCOMPARE(facts.found, k);
      QCOMPARE(QuestionTile::Mark(facts).contains(u'/'), k > 0 && k < n);
      QCOMPARE(SpokenName(tile), tile->accessibleName());
      if (n > 0) {
        answers += n;
        found += k;
        solved += expected == TileState::Solved || expected == TileState::Complete;
        complete += expected == TileState::Complete;
      }
    }
    QCOMPARE(solved, 3);
    QCOMPARE(complete, 1);
    QCOMPARE(found, 3);
    QCOMPARE(window->Totals().solved, solved);
    QCOMPARE(window->Totals().complete, complete);
    QCOMPARE(window->Totals().found, found);
    QCOMPARE(window->Totals().questions, 125);
    QCOMPARE(window->Totals().answers, answers);
    QCOMPARE(window->totals()->text(),
             QStringLiteral(u"解いた問題 3/125　全解答 1/125　見つけた解答 3/%1").arg(answers));
    QCOMPARE(window->totals()->accessibleDescription(), window->totals()->text());

    QCOMPARE(window->Tile(QStringLiteral("1234"))->accessibleName(),
             QStringLiteral(u"1 2 3 4、★1、解いた、見つけた解答 2/5"));
    QCOMPARE(QuestionTile::Mark(window->Tile(QStringLiteral("1234"))->Facts()),
             QStringLiteral("2/5"));
    QCOMPARE(window->Tile(QStringLiteral("1468"))->Facts().state, TileState::Dealt);
    QCOMPARE(window->Tile(QStringLiteral("1239"))->Facts().state, TileState::Solved);
    QCOMPARE(window->Tile(QStringLiteral("3478"))->accessibleName(),
             QStringLiteral(u"3 4 7 8、答えなし、出題済み"));
    QCOMPARE(window->tiles().back()->Facts().digits, QStringLiteral("3478"));
    QCOMPARE(window->Tile(QString::fromStdString(complete_))->Facts().state, TileState::Complete);
    QVERIFY(!window->Tile(QStringLiteral("1123")));
    QCOMPARE(window->Tile(QStringLiteral("1235"))->Facts().state, TileState::Unseen);
  }

  // Enter on a tile chooses its question and closes the window; so does a click.
  void aTileChosen() {
    QuestionMapWindow* window = Loaded(OpenQuestionMap(store_.get(), settings_, nullptr));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QSignalSpy chosen(window, &QuestionMapWindow::questionChosen);
    QPointer<QuestionMapWindow> open = window;
    QuestionTile* tile = window->Tile(QStringLiteral("5689"));
    tile->setFocus();
    QTest::keyClick(tile, Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("5689"));
    QTRY_VERIFY(!open);  // closed, and gone

    window = Loaded(OpenQuestionMap(store_.get(), settings_, nullptr));
    QSignalSpy clicked(window, &QuestionMapWindow::questionChosen);
    QTest::mouseClick(window->Tile(QStringLiteral("1234")), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("1234"));
  }

  // The arrow keys, Home and End walk the tiles, Tab too; each is heard as a button named by
  // its digits and state.
  void keysWalkTheTilesAndTheirNamesAreHeard() {
    QuestionMapWindow* window = Loaded(OpenQuestionMap(store_.get(), settings_, nullptr));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    const std::vector<QuestionTile*>& tiles = window->tiles();
    QTRY_COMPARE(QApplication::focusWidget(), tiles.front());
    QStringList heard;
    for (int k = 0; k < 5; ++k) {
      QWidget* focus = QApplication::focusWidget();
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focus);
      QVERIFY(accessible);
      QCOMPARE(accessible->role(), QAccessible::Button);
      heard << accessible->text(QAccessible::Name);
      QTest::keyClick(focus, Qt::Key_Right);
    }
    QCOMPARE(QApplication::focusWidget(), tiles[5]);
    QCOMPARE(heard.size(), 5);
    QCOMPARE(heard[0], tiles[0]->accessibleName());
    QVERIFY2(heard[0].startsWith(QStringLiteral(u"1 2 3 4、★1、")), qPrintable(heard[0]));
    for (const QString& name : heard) {
      QVERIFY2(QRegularExpression(QStringLiteral(u"^\\d \\d \\d \\d、★\\d、\\S+"))
                   .match(name)
                   .hasMatch(),
               qPrintable(name));
    }
    QTest::keyClick(tiles[5], Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), tiles[4]);
    // Down: the tile below, a row further on.
    QTest::keyClick(tiles[4], Qt::Key_Down);
    auto* below = qobject_cast<QuestionTile*>(QApplication::focusWidget());
    QVERIFY(below && below != tiles[4]);
    QVERIFY(below->mapToGlobal(QPoint()).y() > tiles[4]->mapToGlobal(QPoint()).y());
    QCOMPARE(below->mapToGlobal(QPoint()).x(), tiles[4]->mapToGlobal(QPoint()).x());
    QTest::keyClick(below, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), tiles[4]);
    QTest::keyClick(tiles[4], Qt::Key_End);
    QCOMPARE(QApplication::focusWidget(), tiles.back());
    QTest::keyClick(tiles.back(), Qt::Key_Home);
    QCOMPARE(QApplication::focusWidget(), tiles.front());
    QTest::keyClick(tiles.front(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tiles[1]);
  }

  // From the main window's menu: Enter on a tile closes the window and deals that question as
  // free play, recorded under a mode of its own; 解答例 and the hint work on it; once solved,
  // its tile shows so at the next opening.
  void playedFromTheMainWindow() {
    const std::filesystem::path records =
        dir_->filePath(QStringLiteral("game.sqlite3")).toStdString();
    Form1 form(settings_, QuestionDealer(7));
    form.KeepRecords(records);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Menu().mMap->trigger();
    QuestionMapWindow* window = form.findChild<QuestionMapWindow*>();
    QVERIFY(window && Loaded(window));
    QCOMPARE(QApplication::activeModalWidget(), window);
    QuestionTile* tile = nullptr;
    for (QuestionTile* candidate : window->tiles()) {
      const TileFacts& facts = candidate->Facts();
      if (facts.state == TileState::Unseen && facts.answers > 1 &&
          facts.digits != form.Text1->text()) {
        tile = candidate;
        break;
      }
    }
    QVERIFY(tile);
    const QString digits = tile->Facts().digits;
    const QPointer<QuestionMapWindow> open = window;
    tile->setFocus();
    QTest::keyClick(tile, Qt::Key_Return);
    QTRY_VERIFY(!open);
    QCOMPARE(form.Text1->text(), digits);
    QVERIFY(!form.Model().Game().FromDealer());

    form.Menu().mAnswer->trigger();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    const std::string answer = SimplestAnswer(form.State());
    QVERIFY2(box->text().startsWith(QString::fromStdString(answer)), qPrintable(box->text()));
    box->close();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    form.Menu().mHint->trigger();
    box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    QVERIFY(!box->text().isEmpty());
    box->close();
    QTRY_VERIFY(!QApplication::activeModalWidget());

    form.Text2->setText(QString::fromStdString(answer));
    form.Command1->click();
    QCOMPARE(form.Label1->text(), QStringLiteral(u"正解"));
    // Kept under its own mode.
    const auto chosen = form.Records()->store().SolvedByDay(records::mode::kChosen);
    QCOMPARE(chosen.size(), std::size_t(1));
    QCOMPARE(chosen[0].digit_sets, std::vector<std::string>{digits.toStdString()});

    form.Menu().mMap->trigger();
    window = form.findChild<QuestionMapWindow*>();
    QVERIFY(window && Loaded(window));
    const TileFacts& now = window->Tile(digits)->Facts();
    QCOMPARE(now.state, TileState::Solved);
    QCOMPARE(now.found, 1);
    QVERIFY(window->Tile(digits)->accessibleName().endsWith(
        QStringLiteral(u"、解いた、見つけた解答 1/%1").arg(now.answers)));
    QCOMPARE(window->Totals().solved, 1);
    window->close();
  }

  // Resized and moved, the window opens so the next time, from its own section of the
  // settings file.
  void sizeKeptForTheNextOpening() {
    QuestionMapWindow* window = Loaded(OpenQuestionMap(store_.get(), settings_, nullptr));
    window->resize(700, 480);
    window->close();
    QCOMPARE(GetIniValue(settings_, kMapSection, "WIDTH"), std::string("700"));
    QCOMPARE(GetIniValue(settings_, kMapSection, "HEIGHT"), std::string("480"));
    QCOMPARE(GetIniValue(settings_, "Data", "XPOS"), std::string());
    window = Loaded(OpenQuestionMap(store_.get(), settings_, nullptr));
    QCOMPARE(window->size(), QSize(700, 480));
    // Narrower, more rows: every tile stays inside the board.
    window->resize(360, 480);
    QApplication::processEvents();
    for (QuestionTile* tile : window->tiles()) {
      QVERIFY(tile->parentWidget()->rect().contains(tile->geometry()));
    }
  }

  // A size stored larger than the screen opens within it, where the stored position is on the
  // screen and where it is on none (a screen unplugged since); the window manager may not cut it.
  void storedSizeWithinTheScreen_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("huge, on the screen") << 10 << 10 << 30000 << 30000;
    QTest::newRow("huge, on no screen") << -50000 << -50000 << 30000 << 30000;
    QTest::newRow("wide, on no screen") << 90000 << 20 << 30000 << 300;
  }
  void storedSizeWithinTheScreen() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, width);
    QFETCH(int, height);
    PutIniValue(settings_, kMapSection, "XPOS", std::to_string(x));
    PutIniValue(settings_, kMapSection, "YPOS", std::to_string(y));
    PutIniValue(settings_, kMapSection, "WIDTH", std::to_string(width));
    PutIniValue(settings_, kMapSection, "HEIGHT", std::to_string(height));
    QuestionMapWindow* window = Loaded(OpenQuestionMap(store_.get(), settings_, nullptr));
    const QSize area = window->screen()->availableGeometry().size();
    QVERIFY2(window->width() <= area.width() && window->height() <= area.height(),
             qPrintable(QStringLiteral("%1x%2 on a %3x%4 screen")
                            .arg(window->width())
                            .arg(window->height())
                            .arg(area.width())
                            .arg(area.height())));
    window->close();
  }

  // Without records every tile is one never dealt, and the window says why.
  void withoutRecords() {
    QuestionMapWindow* window = OpenQuestionMap(nullptr, settings_, nullptr);
    QVERIFY(!window->loading());
    QCOMPARE(window->tiles().size(), std::size_t(126));
    for (QuestionTile* tile : window->tiles()) QCOMPARE(tile->Facts().state, TileState::Unseen);
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("mapNote"))->isVisibleTo(window));
  }

  // Each tile's text reads 4.5:1 on its fill, each border 3:1 on the window; the solved and
  // the complete fills stand 3:1 apart and from the window, on a light and a dark desktop.
  void contrast_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }
  void contrast() {
    QFETCH(bool, dark);
    QPalette desktop;
    desktop.setColor(QPalette::Window, dark ? QColor(0x30, 0x30, 0x30) : QColor(0xEF, 0xEF, 0xEF));
    desktop.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
    const MapPalette palette = MapPaletteFor(desktop);
    QCOMPARE(palette.window, (dark ? DarkMapPalette() : LightMapPalette()).window);
    for (const TileColours& tile : palette.tiles) {
      QVERIFY2(ContrastRatio(tile.text, tile.fill) >= 4.5, qPrintable(tile.fill.name()));
      QVERIFY2(ContrastRatio(tile.border, palette.window) >= 3, qPrintable(tile.border.name()));
    }
    const QColor solved = palette.Of(TileState::Solved).fill;
    const QColor complete = palette.Of(TileState::Complete).fill;
    QVERIFY(ContrastRatio(solved, palette.window) >= 3);
    QVERIFY(ContrastRatio(complete, palette.window) >= 3 ||
            ContrastRatio(palette.Of(TileState::Complete).border, palette.window) >= 3);
    QVERIFY(ContrastRatio(solved, complete) >= 3);
    QVERIFY(ContrastRatio(palette.Of(TileState::Dealt).fill, solved) >= 3);
  }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::filesystem::path settings_;
  std::unique_ptr<records::RecordsStore> store_;
  std::string complete_;
};

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::QuestionMapWindowTest)
#include "question_map_window_test.moc"
