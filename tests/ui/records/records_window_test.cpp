// The records from the main window: a real time attack, its review when it ends and again from
// 成績, 「もう一度」, the best count kept by the records when the settings file is gone, found
// answers marked in 解答例 in a later run, and a store that cannot be kept.
#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "game/daily_five.h"
#include "game/numbers.h"
#include "game/solver.h"
#include "records/records_store.h"
#include "tests/ui/records_test_support.h"
#include "tests/ui/window_test_support.h"
#include "ui/dialogs/own_question_dialog.h"
#include "ui/dialogs/stray_key_guard.h"
#include "ui/menu/menu_window.h"
#include "ui/records/daily_five_record.h"
#include "ui/records/game_records.h"
#include "ui/records/review_window.h"
#include "ui/records/statistics_window.h"

namespace zunoria {
namespace {

using testing::IsQuestion;
using testing::RecordsFile;
using testing::SettingsFile;
using testing::SolveNextQuestion;

// What an attack dealt, in order, and which of its questions were solved.
struct Played {
  QStringList dealt;
  QStringList solved;
};

// A whole time attack with `solve` questions solved, as a player plays it.
Played PlayAttack(Form1& form, int solve) {
  Played played;
  const auto connection =
      QObject::connect(form.Text1, &QLineEdit::textChanged, [&](const QString& text) {
        if (IsQuestion(text)) played.dealt << text;
      });
  form.Menu().mTimeA->trigger();
  while (form.State().TA > testing::kAttackTimed) form.TimeAttackTick();
  for (int i = 0; i < solve; ++i) {
    SolveNextQuestion(form);
    played.solved << form.Text1->text();
  }
  while (form.Timer1->isActive()) form.TimeAttackTick();
  QObject::disconnect(connection);
  return played;
}

QStringList Column(const QTableWidget* table, int column) {
  QStringList cells;
  for (int row = 0; row < table->rowCount(); ++row) cells << table->item(row, column)->text();
  return cells;
}

QString BestCountInTheMenu(Form1& form) {
  form.Menu().Popup(form.mapToGlobal(QPoint(5, 5)));
  const QString shown = form.Menu().t->text();
  form.Menu().mpop->close();
  return shown;
}

// An earlier run of the game solves a question into these records and closes; the question, for
// a later run on the same seed (QuestionDealer(5)) to deal again.
QString SolvedInAnEarlierRun(const SettingsFile& settings, const RecordsFile& records) {
  Form1 earlier(settings.Path(), QuestionDealer(5));
  earlier.KeepRecords(records.Path());
  const QString answer = testing::DealSolvable(earlier, [&earlier] { earlier.Next(); });
  const QString question = earlier.Text1->text();
  earlier.Text2->setText(answer);
  earlier.Check();
  return question;
}

QByteArray Bytes(const std::filesystem::path& file) {
  QFile in(QString::fromStdString(file.string()));
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("missing");
}

class RecordsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void reviewAndStatisticsAfterARealAttack();
  void enterMeantForTheGameLeavesTheReviewOpen();
  void eachWayOfPlayingShowsItsOwnState();
  void bestCountFromTheRecordsWhenTheSettingsFileIsGone();
  void theStoreOpensAtTheFirstThingToKeep();
  void theWindowGoesDuringAnExport();
  void foundAnswersAreMarkedInALaterRun();
  void aStoreThatCannotBeKeptLetsTheGamePlay_data();
  void aStoreThatCannotBeKeptLetsTheGamePlay();
  void windowsSayLoadingWhileTheStoreIsHeld();
};

void RecordsWindowTest::reviewAndStatisticsAfterARealAttack() {
  SettingsFile settings;
  RecordsFile records;
  Form1 form(settings.Path(), QuestionDealer(2718));
  form.KeepRecords(records.Path());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QSignalSpy reviewed(form.Records(), &GameRecords::attackReviewed);

  const Played played = PlayAttack(form, 3);
  QCOMPARE(played.solved.size(), 3);
  QVERIFY(played.dealt.size() > played.solved.size());  // the first one dealt is passed over

  // The review opens as the attack ends, over the result.
  QVERIFY(form.Label3->text().endsWith(testing::Utf8(kTimeAttackResultSuffix)));
  QVERIFY(reviewed.count() == 1 || reviewed.wait());
  auto reviews = form.findChildren<ReviewWindow*>();
  QCOMPARE(reviews.size(), 1);
  ReviewWindow* review = reviews[0];
  QVERIFY(review->isVisible());
  QCOMPARE(Column(review->table(), 0), played.dealt);
  QStringList missed;
  for (int row = 0; row < review->table()->rowCount(); ++row) {
    const QString digits = review->table()->item(row, 0)->text();
    const QString answer = review->table()->item(row, 2)->text();
    if (played.solved.contains(digits)) {
      QVERIFY2(answer != QStringLiteral(u"未解答"), qPrintable(digits));
      QVERIFY(review->table()->item(row, 4)->text().isEmpty());
    } else {
      missed << digits;
      QCOMPARE(answer, QStringLiteral(u"未解答"));
      QVERIFY(!review->table()->item(row, 4)->text().isEmpty());
    }
  }
  QCOMPARE(review->missed(), missed);
  review->close();

  // 成績, from the menu: the attack is the best, and its review lists the same questions.
  form.Menu().mStats->trigger();
  auto* statistics = testing::Loaded(form.findChild<StatisticsWindow*>());
  QVERIFY(statistics);
  QVERIFY(statistics->isVisible());
  QCOMPARE(statistics->topAttacks()->rowCount(), 1);
  QCOMPARE(statistics->topAttacks()->item(0, 1)->text(), QStringLiteral(u"3問"));
  ReviewWindow* again = testing::OpenedReview(*statistics, statistics->topAttacks());
  QVERIFY(again);
  QCOMPARE(Column(again->table(), 0), played.dealt);

  // 「もう一度」 plays the missed questions one after another, outside the attack, in the game's
  // window: 成績 makes way for it.
  const int counted = form.State().OK_CNT;
  QPointer<StatisticsWindow> first(statistics);
  again->againButton()->click();
  QTRY_VERIFY(!first);
  QCOMPARE(form.Text1->text(), missed[0]);
  for (int k = 1; k < missed.size(); ++k) {
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QCOMPARE(form.Text1->text(), missed[k]);
  }
  const QString answer = QString::fromStdString(SimplestAnswer(form.State()));
  if (!answer.isEmpty()) {
    form.Text2->setText(answer);
    QTest::mouseClick(form.Command1, Qt::LeftButton);
  }
  QCOMPARE(form.State().OK_CNT, counted);
  QTest::mouseClick(form.Command2, Qt::LeftButton);
  QVERIFY(IsQuestion(form.Text1->text()));  // a dealt one again
  // Opened again, 成績 shows its figures afresh in one window.
  form.Menu().mStats->trigger();
  statistics = form.findChild<StatisticsWindow*>();
  QVERIFY(statistics);
  first = statistics;
  form.Menu().mStats->trigger();
  QTRY_VERIFY(!first);
  QCOMPARE(form.findChildren<StatisticsWindow*>().size(), 1);
  form.findChild<StatisticsWindow*>()->close();

  // The replayed questions are kept as such, apart from the attack.
  records::RecordsStore& store = form.Records()->store();
  const records::Statistics figures = store.ReadStatistics(records::Clock::now());
  QCOMPARE(figures.attacks_finished, 1);
  QCOMPARE(store.Review(figures.top_attacks[0].id).size(),
           static_cast<std::size_t>(played.dealt.size()));
}

// The review opens by itself as the attack ends, while the player is still hammering Enter: the
// repeats of the held key and an Enter typed at once after leave it open and replay nothing;
// Enter pressed afresh later closes it, for もう一度 is a choice the player makes.
void RecordsWindowTest::enterMeantForTheGameLeavesTheReviewOpen() {
  SettingsFile settings;
  RecordsFile records;
  Form1 form(settings.Path(), QuestionDealer(2718));
  form.KeepRecords(records.Path());
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QSignalSpy reviewed(form.Records(), &GameRecords::attackReviewed);

  form.Menu().mTimeA->trigger();
  while (form.State().TA > testing::kAttackTimed) form.TimeAttackTick();
  SolveNextQuestion(form);  // the first question dealt is missed, so there is one to replay
  form.Text2->setFocus();
  while (form.Timer1->isActive()) {
    form.TimeAttackTick();
    testing::EnterRepeats(1);
  }
  QVERIFY(reviewed.count() == 1 || reviewed.wait());
  QPointer<ReviewWindow> review = reviewed.at(0).at(0).value<ReviewWindow*>();
  QVERIFY(review);
  QVERIFY(review->againButton()->isEnabled());
  QTRY_COMPARE(QGuiApplication::focusWindow(), review->windowHandle());
  const QString question = form.Text1->text();

  testing::EnterRepeats(20);
  QVERIFY(review);
  QVERIFY(review->isVisible());
  auto* guard = review->findChild<StrayKeyGuard*>();
  QVERIFY(guard);
  std::int64_t now = 0;
  guard->UseClock([&now] { return now; });
  now = StrayKeyGuard::kQuietMs - 1;
  testing::EnterOnce();
  QVERIFY(review);
  QVERIFY(review->isVisible());
  QCOMPARE(form.Text1->text(), question);  // no replay has taken the window

  now = 2 * StrayKeyGuard::kQuietMs - 1;  // a pause as long as the quiet time
  testing::EnterOnce();
  QTRY_VERIFY(!review);
  QCOMPARE(form.Text1->text(), question);
}

// After an attack its result stays beside 解答, in its red, while nothing else is played; today's
// five and もう一度 show their own progress there in the window's plain colour, and give the
// label back to the result when they end.
void RecordsWindowTest::eachWayOfPlayingShowsItsOwnState() {
  SettingsFile settings;
  RecordsFile records;
  Form1 form(settings.Path(), QuestionDealer(2718));
  form.KeepRecords(records.Path());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QSignalSpy reviewed(form.Records(), &GameRecords::attackReviewed);
  const auto colour = [&form] { return form.Label3->palette().color(QPalette::WindowText); };
  const QColor plain = form.palette().color(QPalette::WindowText);
  const QColor red = QColor(255, 0, 0);

  // Two questions passed over, and the last one left: three to play again.
  form.Menu().mTimeA->trigger();
  while (form.State().TA > testing::kAttackTimed) form.TimeAttackTick();
  for (int k = 0; k < 2; ++k) QTest::mouseClick(form.Command2, Qt::LeftButton);
  while (form.Timer1->isActive()) form.TimeAttackTick();
  QVERIFY(reviewed.count() == 1 || reviewed.wait());
  QPointer<ReviewWindow> review = reviewed.at(0).at(0).value<ReviewWindow*>();
  QVERIFY(review);
  const QString result = form.Label3->text();
  QVERIFY(result.endsWith(testing::Utf8(kTimeAttackResultSuffix)));
  QCOMPARE(colour(), red);

  form.Menu().mDaily->trigger();
  QTRY_VERIFY2(form.Label3->text().startsWith(QStringLiteral(u"1/5 ★1 ")),
               qPrintable(form.Label3->text()));
  QCOMPARE(colour(), plain);

  // もう一度 takes the window from today's five and counts its questions off.
  const QStringList missed = review->missed();
  QCOMPARE(missed.size(), 3);
  review->againButton()->click();
  for (int k = 0; k < missed.size(); ++k) {
    if (k > 0) QTest::mouseClick(form.Command2, Qt::LeftButton);
    QCOMPARE(form.Text1->text(), missed[k]);
    QCOMPARE(form.Label3->text(), QStringLiteral(u"もう一度 %1/%2").arg(k + 1).arg(missed.size()));
    QCOMPARE(colour(), plain);
  }
  // 問題を入力 says beforehand that it would end the replay.
  form.Menu().mOwn->trigger();
  auto* own = qobject_cast<OwnQuestionDialog*>(QApplication::activeModalWidget());
  QVERIFY(own);
  auto* note = own->findChild<QLabel*>(QStringLiteral("lblOwnQuestionNote"));
  QVERIFY(note);
  QVERIFY(note->text().contains(QStringLiteral(u"もう一度")));
  own->close();
  QTRY_VERIFY(!QApplication::activeModalWidget());

  const std::string answer = SimplestAnswer(form.State());
  const int solved = answer.empty() ? 0 : 1;
  QVERIFY(!form.Command2->toolTip().isEmpty());  // 次> now would leave it unsolved
  if (solved) {
    form.Text2->setText(QString::fromStdString(answer));
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    QTest::mouseClick(form.Command1, Qt::LeftButton);  // a question counts once
    QCOMPARE(form.Command2->toolTip(), QString());
  }
  QCOMPARE(colour(), plain);
  // The end says so, with the count solved, until the next question.
  QTest::mouseClick(form.Command2, Qt::LeftButton);
  QVERIFY(IsQuestion(form.Text1->text()));
  QCOMPARE(form.Label3->text(), QStringLiteral(u"おわり %1/3問正解").arg(solved));
  QCOMPARE(colour(), plain);
  QTest::mouseClick(form.Command2, Qt::LeftButton);
  QCOMPARE(form.Label3->text(), result);
  QCOMPARE(colour(), red);

  // Today's five played to its end gives the label back too.
  form.Menu().mDaily->trigger();
  QTRY_VERIFY(form.Label3->text().startsWith(QStringLiteral(u"1/5 ")));
  for (int k = 0; k < 5; ++k) {
    if (k > 0) QTest::mouseClick(form.Command2, Qt::LeftButton);
    form.Text2->setText(QString::fromStdString(SimplestAnswer(form.State())));
    QTest::mouseClick(form.Command1, Qt::LeftButton);
  }
  QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  QCOMPARE(form.Label3->text(), result);
  QCOMPARE(colour(), red);
  box->close();
}

void RecordsWindowTest::bestCountFromTheRecordsWhenTheSettingsFileIsGone() {
  RecordsFile records;
  {
    SettingsFile settings;
    Form1 form(settings.Path(), QuestionDealer(31));
    form.KeepRecords(records.Path());
    form.show();
    PlayAttack(form, 2);
    QCOMPARE(form.State().MAX_CNT, 2);
  }
  SettingsFile fresh;  // lost: no file at all
  Form1 form(fresh.Path(), QuestionDealer(32));
  QCOMPARE(form.State().MAX_CNT, 0);
  form.KeepRecords(records.Path());
  form.show();
  // Known once the player looks at the menu, where it shows.
  BestCountInTheMenu(form);
  QTRY_COMPARE(form.State().MAX_CNT, 2);
  QCOMPARE(BestCountInTheMenu(form), testing::Utf8(NumberText(2)));
  QVERIFY(!fresh.Exists());  // the settings file is the closing step's to write
}

// The main window taken down while 成績 exports: 成績, and with it the export, which reads the
// store on a thread of its own and is stopped and waited for, go before the records' store does.
void RecordsWindowTest::theWindowGoesDuringAnExport() {
  SettingsFile settings;
  RecordsFile records;
  QTemporaryDir out;
  QVERIFY(out.isValid());
  auto form = std::make_unique<Form1>(settings.Path(), QuestionDealer(5));
  form->KeepRecords(records.Path());
  form->show();
  form->Menu().mStats->trigger();
  auto* statistics = testing::Loaded(form->findChild<StatisticsWindow*>());
  QVERIFY(statistics);
  statistics->ExportTo(out.filePath(QStringLiteral("checks.csv")));
  QVERIFY(statistics->exportJob());
  QStringList gone;
  QObject::connect(statistics, &QObject::destroyed, [&gone] { gone << QStringLiteral("成績"); });
  QObject::connect(form->Records(), &QObject::destroyed,
                   [&gone] { gone << QStringLiteral("the store"); });
  form.reset();
  QCOMPARE(gone, QStringList({QStringLiteral("成績"), QStringLiteral("the store")}));
}

// A game started and left alone opens no store; the first check does, and the question on
// screen is kept from the moment it was put there, its check's seconds counted from then.
void RecordsWindowTest::theStoreOpensAtTheFirstThingToKeep() {
  SettingsFile settings;
  RecordsFile records;
  Form1 form(settings.Path(), QuestionDealer(2718));
  const qint64 before = QDateTime::currentMSecsSinceEpoch();
  form.KeepRecords(records.Path());
  const qint64 noted = QDateTime::currentMSecsSinceEpoch();
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTest::qWait(50);  // the player reads the question
  QVERIFY(!form.findChild<GameRecords*>());
  QVERIFY(!std::filesystem::exists(records.Path()));

  const QString question = form.Text1->text();
  form.Text2->setText(QStringLiteral("1+1"));
  form.Check();
  QVERIFY(form.findChild<GameRecords*>());
  form.Records()->store().Flush();
  sqlite3* file = nullptr;
  const auto release = qScopeGuard([&file] { sqlite3_close(file); });
  QCOMPARE(sqlite3_open_v2(records.Path().c_str(), &file, SQLITE_OPEN_READONLY, nullptr),
           SQLITE_OK);
  sqlite3_stmt* read = nullptr;
  QCOMPARE(sqlite3_prepare_v2(file,
                              "SELECT q.digits, q.dealt_ms, c.seconds, "
                              "(SELECT COUNT(*) FROM questions) FROM questions q "
                              "JOIN checks c ON c.question_id = q.id",
                              -1, &read, nullptr),
           SQLITE_OK);
  const auto finish = qScopeGuard([&read] { sqlite3_finalize(read); });
  QCOMPARE(sqlite3_step(read), SQLITE_ROW);
  QCOMPARE(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(read, 0))),
           question);
  const qint64 dealt = sqlite3_column_int64(read, 1);
  QVERIFY2(before <= dealt && dealt <= noted, qPrintable(QString::number(dealt - before)));
  QVERIFY2(sqlite3_column_double(read, 2) >= 0.05,
           qPrintable(QString::number(sqlite3_column_double(read, 2))));
  QCOMPARE(sqlite3_column_int(read, 3), 1);
  QCOMPARE(sqlite3_step(read), SQLITE_DONE);  // one check
}

void RecordsWindowTest::foundAnswersAreMarkedInALaterRun() {
  RecordsFile records;
  SettingsFile settings;
  const QString question = SolvedInAnEarlierRun(settings, records);
  Form1 form(settings.Path(), QuestionDealer(5));
  form.KeepRecords(records.Path());
  while (form.Text1->text() != question) form.Next();  // the same seed deals the same again
  form.Menu().mAnswer->trigger();
  auto* box = form.findChild<QMessageBox*>(QStringLiteral("frmAnswer"));
  QVERIFY(box);
  QTRY_VERIFY2(box->text().contains(u"✓"), qPrintable(box->text()));
  QVERIFY2(box->text().contains(QStringLiteral(u"見つけた解答 1/")), qPrintable(box->text()));
  box->close();
}

void RecordsWindowTest::aStoreThatCannotBeKeptLetsTheGamePlay_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<QString>("said");  // the first line of 成績
  QTest::addColumn<bool>("review");   // a fresh file replaced it: the review opens
  QTest::newRow("a folder in the way")
      << "folder" << QStringLiteral(u"記録を保存できません（記録ファイルを開けません）。") << false;
  QTest::newRow("not a database (set aside)")
      << "garbage" << QStringLiteral(u"壊れていた記録ファイルを") << true;
  QTest::newRow("locked by a stuck copy")
      << "locked"
      << QStringLiteral(u"ほかの Zunoria が記録ファイルを使っています。空きしだい記録します。")
      << false;
}

void RecordsWindowTest::aStoreThatCannotBeKeptLetsTheGamePlay() {
  QFETCH(QString, fault);
  QFETCH(QString, said);
  QFETCH(bool, review);
  SettingsFile settings;
  settings.Put(kMaxKey, "7");
  const QByteArray before = Bytes(settings.Path());
  RecordsFile records;
  sqlite3* stuck = nullptr;
  const auto release = qScopeGuard([&stuck] { sqlite3_close(stuck); });
  if (fault == u"folder") {
    std::filesystem::create_directories(records.Path());
  } else if (fault == u"garbage") {
    QFile out(QString::fromStdString(records.Path().string()));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(4096, 'x'));
  } else {
    records::RecordsStore({records.Path()}).Flush();  // a good file, then held by a copy that hangs
    QCOMPARE(sqlite3_open(records.Path().c_str(), &stuck), SQLITE_OK);
    QCOMPARE(sqlite3_exec(stuck, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  Form1 form(settings.Path(), QuestionDealer(11));
  form.KeepRecords(records.Path(), std::chrono::seconds(1));
  form.show();
  QSignalSpy reviewed(form.Records(), &GameRecords::attackReviewed);
  // The game plays on meanwhile, whatever the store does: a stuck copy holds the store up for
  // its wait (a second here, some fifty times the play), the window not at all, so the play is
  // over before the store gives up.
  SolveNextQuestion(form);
  QCOMPARE(form.Label1->text(), testing::Utf8(kVerdictCorrect));
  PlayAttack(form, 1);
  if (fault == u"locked") {
    QVERIFY(form.Records()->store().availability().problem != records::Problem::kLocked);
  }
  QCOMPARE(form.State().OK_CNT, 1);
  QVERIFY(reviewed.count() == 1 || reviewed.wait(15000));
  QCOMPARE(reviewed[0][0].value<ReviewWindow*>() != nullptr, review);
  // The settings file holds only what the game's own saves put there (the window's position
  // once it rests): the best count stays as it was.
  QString now = QString::fromLatin1(Bytes(settings.Path()));
  now.remove(QRegularExpression(QStringLiteral("XPOS=\\d+\r\nYPOS=\\d+\r\n")));
  QCOMPARE(now, QString::fromLatin1(before));

  form.Menu().mStats->trigger();
  auto* statistics = testing::Loaded(form.findChild<StatisticsWindow*>());
  QVERIFY(statistics);
  const QString first = statistics->figures()->item(0)->text();
  QVERIFY2(first.startsWith(said), qPrintable(first));
  // Let go before the game closes, whose last write would otherwise sit out the wait again.
  sqlite3_close(stuck);
  stuck = nullptr;
}

// Every window that reads the records asks the store's thread: with that thread held (a long
// history, another copy's lock), each says 読み込み中 and the game plays on; once the store
// answers, each shows what it read. Were any of them to wait on the window's thread, the hold
// would never be let go.
void RecordsWindowTest::windowsSayLoadingWhileTheStoreIsHeld() {
  SettingsFile settings;
  RecordsFile records;
  const QString question = SolvedInAnEarlierRun(settings, records);
  Form1 form(settings.Path(), QuestionDealer(5));
  form.KeepRecords(records.Path());
  form.show();
  while (form.Text1->text() != question) form.Next();
  form.Records()->store().Flush();

  auto held = std::make_unique<testing::HeldStore>(form.Records()->store());
  form.Menu().mStats->trigger();
  auto* statistics = form.findChild<StatisticsWindow*>();
  QVERIFY(statistics);
  QVERIFY(statistics->loading());
  QCOMPARE(statistics->figures()->item(0)->text(), QStringLiteral(u"読み込み中"));

  form.Menu().mAnswer->trigger();
  auto* box = form.findChild<QMessageBox*>(QStringLiteral("frmAnswer"));
  QVERIFY(box);
  QVERIFY2(box->text().endsWith(QStringLiteral(u"読み込み中…")), qPrintable(box->text()));
  QVERIFY(!box->text().contains(u"✓"));

  form.Menu().mDaily->trigger();
  QCoreApplication::processEvents();
  QCOMPARE(form.Label3->text(), QStringLiteral(u"読み込み中"));
  QCOMPARE(form.Text1->text(), question);  // today's five waits for the store's answer

  // The window's thread is free all along: a check is made and shown.
  form.Text2->setText(QStringLiteral("1+2"));
  form.Check();
  QVERIFY(!form.Label1->text().isEmpty());
  QVERIFY(statistics->loading());

  held->LetGo();
  QVERIFY(testing::Loaded(statistics));
  const QString solved = statistics->figures()->item(0)->text();
  QVERIFY2(solved.startsWith(QStringLiteral(u"解いた問題: 1問")), qPrintable(solved));
  QTRY_VERIFY2(box->text().contains(u"✓"), qPrintable(box->text()));
  box->close();
  QTRY_COMPARE(form.Text1->text(),
               QString::fromStdString(DailyFive(LocalDay(records::Clock::now()))[0]));
  QVERIFY(!held->TimedOut());
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::RecordsWindowTest)
#include "records_window_test.moc"
