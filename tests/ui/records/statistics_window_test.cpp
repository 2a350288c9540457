// 成績 over a real records file: its figures, the charts and their text summaries in the
// palette's colours, the best ten and every attack reopened as reviews, the completed
// questions, and the CSV export through its file dialog, off the window's thread with its
// progress and cancel button, and its failures in words.
#include "ui/records/statistics_window.h"
#include "ui/look/display_look.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>

#include "game/daily_five.h"
#include "game/question.h"
#include "game/solver.h"
#include "records/records_store.h"
#include "tests/ui/records_test_support.h"
#include "ui/records/csv_export_job.h"
#include "ui/records/daily_five_record.h"
#include "ui/records/review_window.h"

namespace zunoria {
namespace {

using testing::At;
using testing::RecordsFile;

constexpr double kDay = 24 * 3600;

// The charts as Qt Charts draws them.
QChartView* View(QWidget* chart) { return qobject_cast<QChartView*>(chart); }

QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int k = 0; k < list->count(); ++k) items << list->item(k)->text();
  return items;
}

// Two attacks on two days and one question played normally with every answer found.
void Play(records::RecordsStore& store) {
  const auto first = store.StartAttack(At(0));
  const auto a = store.DealQuestion({"6481", At(0), "time_attack", first, 5});
  store.RecordCheck({a, At(9), "(6-1)*8/4", "正解", true, 9.0, "c1"});
  store.DealQuestion({"2348", At(9), "time_attack", first, 12});
  store.FinishAttack(first, 1, At(60));

  const auto second = store.StartAttack(At(kDay));
  const auto b = store.DealQuestion({"1357", At(kDay), "time_attack", second, 3});
  store.RecordCheck({b, At(kDay + 4), "7+5-3+1", "正解", true, 4.0, "c2"});
  const auto c = store.DealQuestion({"1358", At(kDay + 4), "time_attack", second, 3});
  store.RecordCheck({c, At(kDay + 10), "1*3+8-5*1", "不正解", false, 6.0, ""});
  store.RecordCheck({c, At(kDay + 12), "(5-3)*(1+8)", "不正解", false, 8.0, ""});
  store.FinishAttack(second, 2, At(kDay + 60));

  PuzzleState state;
  PoseQuestion(state, "1259");
  const std::vector<Answer> answers = FindAnswerClasses(state);
  const auto d =
      store.DealQuestion({"1259", At(kDay + 100), "normal", {}, static_cast<int>(answers.size())});
  store.RecordHintStep(d, 1, At(kDay + 110));
  for (const Answer& answer : answers) {
    store.RecordCheck({d, At(kDay + 130), answer.text, "正解", true, 30.0, answer.form});
  }
}

// Forty solved questions over every number of answers a question can have (1 to 12), and time
// attacks on fourteen days: the most labels both charts ever draw.
void PlayFortyQuestionsAndTwoWeeks(records::RecordsStore& store) {
  std::vector<std::string> byCount(13);
  std::vector<std::string> questions;
  for (int a = 1; a <= 9; ++a) {
    for (int b = a + 1; b <= 9; ++b) {
      for (int c = b + 1; c <= 9; ++c) {
        for (int d = c + 1; d <= 9; ++d) {
          const std::string digits{char('0' + a), char('0' + b), char('0' + c), char('0' + d)};
          PuzzleState state;
          PoseQuestion(state, digits);
          const std::size_t count = FindAnswerClasses(state).size();
          if (count == 0) continue;
          if (byCount[count].empty()) byCount[count] = digits;
          questions.push_back(digits);
        }
      }
    }
  }
  std::vector<std::string> played;
  for (const std::string& digits : byCount) {
    if (!digits.empty()) played.push_back(digits);
  }
  for (std::size_t k = 0; played.size() < 40; ++k) played.push_back(questions[k]);
  double t = 0;
  for (const std::string& digits : played) {
    PuzzleState state;
    PoseQuestion(state, digits);
    const std::vector<Answer> answers = FindAnswerClasses(state);
    const auto q =
        store.DealQuestion({digits, At(t), "normal", {}, static_cast<int>(answers.size())});
    t += 20 + static_cast<double>(digits[3] - '0') * 7;
    store.RecordCheck({q, At(t), answers[0].text, "正解", true, t, answers[0].form});
  }
  for (int day = 0; day < 14; ++day) {
    const auto attack = store.StartAttack(At(day * kDay + 5000));
    store.FinishAttack(attack, 10 + day, At(day * kDay + 5060));
  }
}

// What the charts draw as text: tick labels, axis titles, the chart's title and its legend's.
QStringList DrawnTexts(QChartView* view) {
  QStringList texts;
  for (QGraphicsItem* item : view->scene()->items()) {
    if (!item->isVisible()) continue;
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) texts << text->toPlainText();
  }
  return texts;
}

class StatisticsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void figures();
  void attacksRankedAndEveryOneReviewed();
  void chartsAndTheirSummaries();
  void chartsFollowThePalette_data();
  void chartsFollowThePalette();
  void keyboardAndScreenReaderReachEverything();
  void exportThroughTheFileDialog();
  void exportFailureIsSaid_data();
  void exportFailureIsSaid();
  void exportWaitsOffTheWindowAndCancels();
  void aStoreThatCannotKeepRecordsSaysWhy();
  void todaysFiveStreak();
  void tickLabelsWhole_data();
  void tickLabelsWhole();
  void oneReviewPerEnter_data();
  void oneReviewPerEnter();
  void enterOnTheFiguresClosesWithoutAnExport();
  void enterOnAFocusedButtonPressesIt_data();
  void enterOnAFocusedButtonPressesIt();
  void everyTabShownAtTheSmallestWidth();
  void anEmptyRecordSaysSo();

 private:
  std::unique_ptr<RecordsFile> file_;
  std::unique_ptr<records::RecordsStore> store_;
  std::unique_ptr<StatisticsWindow> window_;
};

void StatisticsWindowTest::init() {
  window_.reset();
  store_.reset();
  file_ = std::make_unique<RecordsFile>();
  store_ = std::make_unique<records::RecordsStore>(file_->Path());
  Play(*store_);
  window_ = std::make_unique<StatisticsWindow>(*store_, At(kDay + 200), nullptr);
  QVERIFY(testing::Loaded(window_.get()));
}

void StatisticsWindowTest::figures() {
  QCOMPARE(window_->windowTitle(), QStringLiteral(u"成績"));
  const QStringList figures = Items(window_->figures());
  QCOMPARE(figures.value(0), QStringLiteral(u"解いた問題: 3問（出題 5問）"));
  // Solve times 9, 4 and 30 (the first correct check of each solved question).
  QCOMPARE(figures.value(1), QStringLiteral(u"解く時間: 平均 14.3秒、中央値 9.0秒"));
  QCOMPARE(figures.value(2), QStringLiteral(u"ヒント: 1回、解答例: 0回"));
  QCOMPARE(figures.value(3), QStringLiteral(u"タイムアタック: 2回"));
  QVERIFY2(figures.value(4).startsWith(QStringLiteral(u"最高記録: 2問（")),
           qPrintable(figures.value(4)));
  QVERIFY2(figures.value(5).startsWith(QStringLiteral(u"今日の最高: 2問（")),
           qPrintable(figures.value(5)));
  // 1259 with every answer found, shown with its level.
  const QStringList completed = Items(window_->completed());
  QCOMPARE(completed.size(), 1);
  QVERIFY2(completed[0].startsWith(QStringLiteral(u"1259 ★")), qPrintable(completed[0]));
}

void StatisticsWindowTest::attacksRankedAndEveryOneReviewed() {
  QTableWidget* top = window_->topAttacks();
  QCOMPARE(top->rowCount(), 2);
  QCOMPARE(top->item(0, 0)->text(), QStringLiteral(u"1位"));
  QCOMPARE(top->item(0, 1)->text(), QStringLiteral(u"2問"));
  QCOMPARE(top->item(0, 2)->text(), LocalTimeText(At(kDay)));
  QCOMPARE(top->item(1, 1)->text(), QStringLiteral(u"1問"));

  QTableWidget* every = window_->everyAttack();
  QCOMPARE(every->rowCount(), 2);
  QCOMPARE(every->item(0, 1)->text(), LocalTimeText(At(kDay)));  // the latest first
  every->setCurrentCell(1, 0);
  ReviewWindow* review = testing::OpenedReview(*window_, every);
  QVERIFY(review);
  QVERIFY(review->isVisible());
  QCOMPARE(review->table()->rowCount(), 2);
  QCOMPARE(review->table()->item(0, 0)->text(), QStringLiteral("6481"));
  QCOMPARE(review->table()->item(0, 2)->text(), QStringLiteral("(6-1)*8/4"));
  QCOMPARE(review->table()->item(1, 0)->text(), QStringLiteral("2348"));
  QCOMPARE(review->table()->item(1, 2)->text(), QStringLiteral(u"未解答"));
  QCOMPARE(review->missed(), QStringList{"2348"});
  // 「もう一度」 there reaches whoever listens to 成績.
  QSignalSpy replay(window_.get(), &StatisticsWindow::replayRequested);
  review->againButton()->click();
  QCOMPARE(replay.count(), 1);
  QCOMPARE(replay[0][0].toStringList(), QStringList{"2348"});

  // Enter on a row of the best ten opens that attack's review too.
  window_->show();
  window_->tabs()->setCurrentIndex(2);
  top->setFocus();
  top->setCurrentCell(0, 1);
  QTest::keyClick(top, Qt::Key_Return);
  QTRY_VERIFY(testing::OpenWindow<ReviewWindow>(QStringLiteral("frmReview")));
  auto* second = testing::OpenWindow<ReviewWindow>(QStringLiteral("frmReview"));
  QCOMPARE(second->table()->item(1, 0)->text(), QStringLiteral("1358"));
  second->close();
}

void StatisticsWindowTest::chartsAndTheirSummaries() {
  const QString days = window_->attacksChart()->accessibleDescription();
  const QString first = LocalTimeText(At(0)).left(10);  // the local date, "2026-12-20"
  const QString second = LocalTimeText(At(kDay)).left(10);
  QVERIFY2(days.contains(first + QStringLiteral(u" 最高 1問 平均 1.0問（1回）")), qPrintable(days));
  QVERIFY2(days.contains(second + QStringLiteral(u" 最高 2問 平均 2.0問（1回）")),
           qPrintable(days));
  const QString times = window_->solveTimeChart()->accessibleDescription();
  QVERIFY2(times.contains(QStringLiteral(u"3通りの問題 平均 4.0秒 中央値 4.0秒（1問）")),
           qPrintable(times));
  QVERIFY2(times.contains(QStringLiteral(u"5通りの問題 平均 9.0秒")), qPrintable(times));

  // The bars hold the same figures: the best and the mean of each day, both days in sight at
  // the window's own size.
  window_->show();
  window_->tabs()->setCurrentIndex(1);
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  const auto* bars =
      qobject_cast<QBarSeries*>(View(window_->attacksChart())->chart()->series().value(0));
  QVERIFY(bars);
  QCOMPARE(bars->barSets().size(), 2);
  QTRY_COMPARE(bars->barSets()[0]->count(), 2);
  QCOMPARE(bars->barSets()[0]->at(1), 2.0);

  // The value axes count in whole steps from 0, five at the most: 30 s is 0, 6, ... 30.
  const auto axes = View(window_->solveTimeChart())->chart()->axes(Qt::Vertical);
  const auto* seconds = qobject_cast<QValueAxis*>(axes.value(0));
  QVERIFY(seconds);
  QCOMPARE(seconds->max(), 30.0);
  QCOMPARE(seconds->tickCount(), 6);
  const auto* counts = qobject_cast<QValueAxis*>(
      View(window_->attacksChart())->chart()->axes(Qt::Vertical).value(0));
  QCOMPARE(counts->max(), 2.0);
  QCOMPARE(counts->tickCount(), 3);

  QCOMPARE(AttacksByDateSummary({}), QStringLiteral(u"まだタイムアタックの記録はありません。"));
  QCOMPARE(SolveTimeSummary({}), QStringLiteral(u"まだ解いた問題がありません。"));
}

void StatisticsWindowTest::chartsFollowThePalette_data() {
  QTest::addColumn<QColor>("base");
  QTest::addColumn<QColor>("text");
  QTest::newRow("light") << QColor(255, 255, 255) << QColor(0, 0, 0);
  QTest::newRow("dark") << QColor(30, 30, 30) << QColor(230, 230, 230);
}

void StatisticsWindowTest::chartsFollowThePalette() {
  QFETCH(QColor, base);
  QFETCH(QColor, text);
  QPalette palette = window_->palette();
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Highlight, QColor(50, 120, 200));
  // Set on the window as the desktop's change would reach it.
  window_->setPalette(palette);
  for (QChartView* view : {View(window_->attacksChart()), View(window_->solveTimeChart())}) {
    QChart* chart = view->chart();
    QCOMPARE(chart->backgroundBrush().color(), base);
    QCOMPARE(chart->titleBrush().color(), text);
    QCOMPARE(chart->legend()->labelColor(), text);
    for (QAbstractAxis* axis : chart->axes()) QCOMPARE(axis->labelsColor(), text);
    const auto* bars = qobject_cast<QBarSeries*>(chart->series().value(0));
    QCOMPARE(bars->barSets()[0]->color(), QColor(50, 120, 200));
  }
}

void StatisticsWindowTest::keyboardAndScreenReaderReachEverything() {
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  // Each page's content takes the focus by Tab and has a name a screen reader says.
  const QList<QWidget*> content = {window_->figures(),        window_->attacksChart(),
                                   window_->solveTimeChart(), window_->topAttacks(),
                                   window_->everyAttack(),    window_->completed()};
  for (QWidget* widget : content) {
    QVERIFY2(widget->focusPolicy() & Qt::TabFocus, qPrintable(widget->objectName()));
    QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
  }
  // The charts' text summaries are their descriptions.
  QVERIFY(!window_->attacksChart()->accessibleDescription().isEmpty());
  QVERIFY(!window_->solveTimeChart()->accessibleDescription().isEmpty());
  // Tab from the tabs walks into the page shown, then out to the buttons: on the chart page it
  // stops on both charts.
  window_->tabs()->setCurrentIndex(1);
  window_->tabs()->tabBar()->setFocus();
  QList<QWidget*> reached;
  for (int k = 0; k < 8; ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached << QApplication::focusWidget();
  }
  QVERIFY(reached.contains(window_->attacksChart()));
  QVERIFY(reached.contains(window_->solveTimeChart()));
  QVERIFY(reached.contains(window_->exportButton()));
}

void StatisticsWindowTest::exportThroughTheFileDialog() {
  window_->show();
  QTest::mouseClick(window_->exportButton(), Qt::LeftButton);
  auto* dialog = window_->findChild<QFileDialog*>(QStringLiteral("exportDialog"));
  QVERIFY(dialog);
  QVERIFY(dialog->isVisible());
  // The name it offers, in the folder the player picks.
  const QString folder = QString::fromStdString(file_->Folder().string());
  const QString file = folder + QStringLiteral("/zunoria-records.csv");
  dialog->setDirectory(folder);
  QSignalSpy finished(window_.get(), &StatisticsWindow::exportFinished);
  static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
  QVERIFY(finished.wait(20000));
  QCOMPARE(finished.first().first().toBool(), true);
  std::ifstream in(file.toStdString(), std::ios::binary);
  QVERIFY2(in.good(), qPrintable(window_->status()->text()));
  std::stringstream csv;
  csv << in.rdbuf();
  const std::string text = csv.str();
  // A header row, then one row per check: 4 in the attacks and one per answer of 1259.
  PuzzleState state;
  PoseQuestion(state, "1259");
  const long rows = static_cast<long>(FindAnswerClasses(state).size()) + 4 + 1;
  QCOMPARE(static_cast<long>(std::count(text.begin(), text.end(), '\n')), rows);
  QVERIFY(text.find("(6-1)*8/4") != std::string::npos);
  QVERIFY2(window_->status()->text().contains(file), qPrintable(window_->status()->text()));
}

void StatisticsWindowTest::exportFailureIsSaid_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("said");
  QTest::newRow("missing folder") << QStringLiteral("missing/x.csv")
                                  << QStringLiteral(u"フォルダ %1/missing がありません");
  QTest::newRow("fifo") << QStringLiteral("fifo.csv")
                        << QStringLiteral(u"%1/fifo.csv は通常のファイルではありません");
}

void StatisticsWindowTest::exportFailureIsSaid() {
  QFETCH(QString, name);
  QFETCH(QString, said);
  const QString folder = QString::fromStdString(file_->Folder().string());
  QVERIFY(::mkfifo((file_->Folder() / "fifo.csv").c_str(), 0600) == 0);
  QSignalSpy finished(window_.get(), &StatisticsWindow::exportFinished);
  window_->ExportTo(folder + u'/' + name);
  QVERIFY(finished.wait(20000));
  QCOMPARE(finished.first().first().toBool(), false);
  QCOMPARE(window_->status()->text(),
           QStringLiteral(u"書き出せませんでした（%1）。").arg(said.arg(folder)));
  QVERIFY(window_->exportButton()->isEnabled());
}

void StatisticsWindowTest::exportWaitsOffTheWindowAndCancels() {
  // Another program holds the file's write lock, so the export waits for the check recorded
  // just before it to be written, while the window answers and its progress shows.
  RecordsFile file;
  records::RecordsStore::Options options;
  options.busy_timeout = std::chrono::minutes(10);
  records::RecordsStore store(file.Path(), options);
  Play(store);
  StatisticsWindow window(store, At(kDay + 200), nullptr);
  QVERIFY(testing::Loaded(&window));  // what Play recorded is written by then
  window.show();
  sqlite3* other = nullptr;
  QCOMPARE(sqlite3_open(file.Path().c_str(), &other), SQLITE_OK);
  QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  const auto late = store.DealQuestion({"3478", At(kDay + 300), "normal", {}, 2});
  store.RecordCheck({late, At(kDay + 310), "(3+7)*(8-4)/4", "正解", true, 10.0, "c3"});

  const QString target = QString::fromStdString((file.Folder() / "old.csv").string());
  {
    std::ofstream old(target.toStdString(), std::ios::binary);
    old << "old export\r\n";
  }
  QSignalSpy finished(&window, &StatisticsWindow::exportFinished);
  window.ExportTo(target);
  QVERIFY(!window.exportButton()->isEnabled());
  QVERIFY(window.exportJob());
  const QPointer<QProgressDialog> progress = window.exportJob()->progress();
  QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible(), 20000);
  auto* cancel = progress->findChild<QPushButton*>();
  QVERIFY(cancel);
  QCOMPARE(cancel->text(), QStringLiteral(u"取り消し"));
  QTest::mouseClick(cancel, Qt::LeftButton);
  QVERIFY(finished.isEmpty());  // still waiting for the lock
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  QVERIFY(finished.wait(20000));
  QCOMPARE(finished.first().first().toBool(), false);
  QCOMPARE(window.status()->text(),
           QStringLiteral(u"書き出しを取り消しました。%1 はそのままです。").arg(target));
  std::ifstream in(target.toStdString(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  QCOMPARE(text.str(), std::string("old export\r\n"));
  QVERIFY(window.exportButton()->isEnabled());
  QVERIFY(!progress || !progress->isVisible());
}

void StatisticsWindowTest::aStoreThatCannotKeepRecordsSaysWhy() {
  // A folder where the file should be: the store cannot open it and plays on empty.
  RecordsFile blocked;
  std::filesystem::create_directories(blocked.Path());
  records::RecordsStore store(blocked.Path());
  StatisticsWindow window(store, At(0), nullptr);
  QVERIFY(testing::Loaded(&window));
  const QStringList figures = Items(window.figures());
  QVERIFY2(figures.value(0).startsWith(QStringLiteral(u"記録を保存できません")),
           qPrintable(figures.join(u'\n')));
  QCOMPARE(figures.value(1), QStringLiteral(u"解いた問題: 0問（出題 0問）"));
  // A streak it cannot know is not shown as none.
  QVERIFY2(figures.filter(QStringLiteral(u"今日の5問")).isEmpty(), qPrintable(figures.join(u'\n')));
  QCOMPARE(window.topAttacks()->rowCount(), 0);
  QCOMPARE(window.attacksChart()->accessibleDescription(),
           QStringLiteral(u"まだタイムアタックの記録はありません。"));
  // Empty charts say so in the palette's text colour, dark included, and draw no axes.
  QPalette dark = window.palette();
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  window.setPalette(dark);
  for (QChartView* view : {View(window.attacksChart()), View(window.solveTimeChart())}) {
    QVERIFY(view->chart()->series().isEmpty());
    QVERIFY(view->chart()->axes().isEmpty());
    QVERIFY2(view->chart()->title().contains(view->accessibleDescription()),
             qPrintable(view->chart()->title()));
    view->resize(400, 240);
    const QImage shown = view->grab().toImage();
    int light = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) light += qGray(shown.pixel(x, y)) > 200;
    }
    QVERIFY2(light > 100, qPrintable(QStringLiteral("%1 light pixels").arg(light)));
  }
}

// Today's five completed yesterday and today: two days in a row.
void StatisticsWindowTest::todaysFiveStreak() {
  RecordsFile file;
  records::RecordsStore store(file.Path());
  for (const double day : {0.0, kDay}) {
    for (const std::string& digits : DailyFive(LocalDay(At(day)))) {
      const auto question =
          store.DealQuestion({digits, At(day), std::string(records::mode::kDailyFive), {}, {}});
      store.RecordCheck({question, At(day + 5), "x", "正解", true, 5.0, ""});
    }
  }
  StatisticsWindow window(store, At(kDay + 200), nullptr);
  QVERIFY(testing::Loaded(&window));
  QCOMPARE(window.figures()->item(6)->text(), QStringLiteral(u"今日の5問: 2日連続"));
}

void StatisticsWindowTest::tickLabelsWhole_data() {
  QTest::addColumn<bool>("desktopFont");
  QTest::addColumn<bool>("smallest");
  QTest::addColumn<int>("percent");  // the display size
  QTest::newRow("default size") << false << false << 100;
  QTest::newRow("smallest size") << false << true << 100;
  // qt6ct gives the application a 12-point face and its own palette; the charts took both.
  QTest::newRow("qt6ct's 12-point face, default size") << true << false << 100;
  QTest::newRow("qt6ct's 12-point face, smallest size") << true << true << 100;
  QTest::newRow("150 %, smallest size") << false << true << 150;
  QTest::newRow("200 %, default size") << false << false << 200;
  QTest::newRow("200 %, smallest size") << false << true << 200;
}

void StatisticsWindowTest::tickLabelsWhole() {
  QFETCH(bool, desktopFont);
  QFETCH(bool, smallest);
  QFETCH(int, percent);
  const QFont appFont = QApplication::font();
  const QPalette appPalette = QApplication::palette();
  if (percent != 100) SetDisplayLook(TwipScale(percent));
  if (desktopFont) {
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
  }
  RecordsFile file;
  records::RecordsStore store(file.Path());
  PlayFortyQuestionsAndTwoWeeks(store);
  auto* window = testing::Loaded(OpenStatistics(store, nullptr));
  QVERIFY(window);
  window->tabs()->setCurrentIndex(1);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  if (smallest) window->resize(window->minimumSizeHint());
  for (QChartView* view : {View(window->attacksChart()), View(window->solveTimeChart())}) {
    QTRY_VERIFY(DrawnTexts(view).contains(QStringLiteral("0")));
    QTest::qWait(50);  // the chart lays itself out again once it knows its labels' room
    const QStringList texts = DrawnTexts(view);
    for (const QString& text : texts) {
      QVERIFY2(!text.contains(u'…') && !text.contains(QStringLiteral("...")),
               qPrintable(view->objectName() + QStringLiteral(": ") + texts.join(u'|')));
    }
  }
  // The latest day is always charted, and every number of answers.
  const QString latest = LocalTimeText(At(13 * kDay + 5000)).mid(5, 5);
  QVERIFY2(DrawnTexts(View(window->attacksChart())).contains(latest),
           qPrintable(DrawnTexts(View(window->attacksChart())).join(u'|')));
  for (int count = 1; count <= 12; ++count) {
    QVERIFY2(DrawnTexts(View(window->solveTimeChart())).contains(QString::number(count)),
             qPrintable(DrawnTexts(View(window->solveTimeChart())).join(u'|')));
  }
  delete window;
  if (percent != 100) SetDisplayLook(TwipScale());
  QApplication::setFont(appFont);
  QApplication::setPalette(appPalette);
}

void StatisticsWindowTest::oneReviewPerEnter_data() {
  QTest::addColumn<int>("tab");
  QTest::newRow("上位10回") << 2;
  QTest::newRow("すべての回") << 3;
}

// Enter on a row the player has clicked opens that attack's review, once for each Enter.
void StatisticsWindowTest::oneReviewPerEnter() {
  QFETCH(int, tab);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  window_->activateWindow();
  window_->tabs()->setCurrentIndex(tab);
  QTableWidget* table = tab == 2 ? window_->topAttacks() : window_->everyAttack();
  const QRect row = table->visualRect(table->model()->index(1, 1));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
  QTRY_COMPARE(QApplication::focusWidget(), table);
  QCOMPARE(table->currentRow(), 1);
  auto reviews = [this] {
    int shown = 0;
    for (ReviewWindow* review : window_->findChildren<ReviewWindow*>())
      shown += review->isVisible();
    return shown;
  };
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTRY_COMPARE(reviews(), 1);
  // The Enter stays the row's: the window's default button (the export) does not take it too.
  QVERIFY(!window_->findChild<QFileDialog*>());
  table->activateWindow();
  table->setFocus();
  QTest::keyClick(table, Qt::Key_Enter, Qt::KeypadModifier);
  QTRY_COMPARE(reviews(), 2);
  QTest::qWait(50);  // and no third one afterwards
  QCOMPARE(reviews(), 2);
  QVERIFY(!window_->findChild<QFileDialog*>());
  for (ReviewWindow* review : window_->findChildren<ReviewWindow*>()) delete review;
}

// The figures take no Enter; the window's default is 閉じる, never the export's file dialog.
void StatisticsWindowTest::enterOnTheFiguresClosesWithoutAnExport() {
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  window_->activateWindow();
  window_->tabs()->setCurrentIndex(0);
  window_->figures()->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), window_->figures());
  QTest::keyClick(window_->figures(), Qt::Key_Return);
  QTRY_VERIFY(!window_->isVisible());
  QVERIFY(!window_->findChild<QFileDialog*>());
}

void StatisticsWindowTest::enterOnAFocusedButtonPressesIt_data() {
  QTest::addColumn<int>("tab");
  QTest::addColumn<QString>("button");
  QTest::newRow("上位10回's 振り返り") << 2 << QStringLiteral(u"振り返り");
  QTest::newRow("すべての回's 振り返り") << 3 << QStringLiteral(u"振り返り");
  QTest::newRow("CSVに書き出す...") << 0 << QStringLiteral(u"CSVに書き出す...");
}

// A button the player has tabbed to takes the Enter, as Space does; the window stays open.
void StatisticsWindowTest::enterOnAFocusedButtonPressesIt() {
  QFETCH(int, tab);
  QFETCH(QString, button);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  window_->activateWindow();
  window_->tabs()->setCurrentIndex(tab);
  if (tab != 0) {
    QTableWidget* table = tab == 2 ? window_->topAttacks() : window_->everyAttack();
    table->setCurrentCell(0, 1);
  }
  QPushButton* pressed = nullptr;
  for (QPushButton* candidate : window_->findChildren<QPushButton*>()) {
    if (candidate->isVisible() && candidate->text() == button) pressed = candidate;
  }
  QVERIFY2(pressed, qPrintable(button));
  pressed->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), pressed);
  QTest::keyClick(pressed, Qt::Key_Return);
  if (tab == 0) {
    QTRY_VERIFY(window_->findChild<QFileDialog*>(QStringLiteral("exportDialog")));
    delete window_->findChild<QFileDialog*>(QStringLiteral("exportDialog"));
  } else {
    QTRY_COMPARE(window_->findChildren<ReviewWindow*>().size(), 1);
    QTest::qWait(50);  // and no second one
    QCOMPARE(window_->findChildren<ReviewWindow*>().size(), 1);
    delete window_->findChild<ReviewWindow*>();
  }
  QVERIFY(window_->isVisible());
}

void StatisticsWindowTest::everyTabShownAtTheSmallestWidth() {
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  window_->resize(window_->minimumSizeHint());
  QTabBar* bar = window_->tabs()->tabBar();
  QTRY_COMPARE(window_->size(), window_->minimumSizeHint());
  for (int k = 0; k < bar->count(); ++k) {
    QVERIFY2(bar->rect().contains(bar->tabRect(k)), qPrintable(bar->tabText(k)));
  }
}

// Nothing played yet: each page says so in words, and nothing looks chosen.
void StatisticsWindowTest::anEmptyRecordSaysSo() {
  RecordsFile file;
  records::RecordsStore store(file.Path());
  StatisticsWindow window(store, At(0), nullptr);
  QVERIFY(testing::Loaded(&window));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  for (int tab = 2; tab <= 4; ++tab) {
    window.tabs()->setCurrentIndex(tab);
    QWidget* page = window.tabs()->currentWidget();
    QStringList said;
    for (QLabel* label : page->findChildren<QLabel*>()) {
      if (label->isVisible()) said << label->text();
    }
    QVERIFY2(said.join(u' ').contains(QStringLiteral(u"まだ")) &&
                 said.join(u' ').contains(QStringLiteral(u"ありません。")),
             qPrintable(window.tabs()->tabText(tab) + QStringLiteral(": ") + said.join(u'|')));
    for (QAbstractItemView* view : page->findChildren<QAbstractItemView*>()) {
      QVERIFY2(!view->isVisible(), qPrintable(window.tabs()->tabText(tab)));
    }
  }
  // The figures are read, not chosen: no line of 概要 is drawn selected.
  QVERIFY(window.figures()->selectedItems().isEmpty());
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::StatisticsWindowTest)
#include "statistics_window_test.moc"
