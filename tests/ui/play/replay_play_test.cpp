// もう一度 as a way of playing: the missed questions in order with their progress in the lent
// label, what a correct check counts, the count at the end and the label given back.
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "game/mode_names.h"
#include "game/puzzle_state.h"
#include "ui/play/replay_play.h"
#include "ui/play/time_attack_view.h"

namespace zunoria {
namespace {

class ReplayPlayTest : public QObject {
  Q_OBJECT

 private slots:
  void playedThrough_data() {
    QTest::addColumn<QStringList>("digits");
    // For each question: r a correct check, w a wrong one, - none before 次>.
    QTest::addColumn<QString>("checks");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("heard");
    QTest::newRow("all solved") << QStringList{"1234", "5678"} << "rr"
                                << QStringLiteral(u"おわり 2/2問正解")
                                << QStringLiteral(u"もう一度 おわり 2問中 2問正解");
    QTest::newRow("none solved") << QStringList{"1234", "5678"} << "w-"
                                 << QStringLiteral(u"おわり 0/2問正解")
                                 << QStringLiteral(u"もう一度 おわり 2問中 0問正解");
    QTest::newRow("a wrong one then right")
        << QStringList{"3719"} << "r" << QStringLiteral(u"おわり 1/1問正解")
        << QStringLiteral(u"もう一度 おわり 1問中 1問正解");
    QTest::newRow("one of three") << QStringList{"1234", "5678", "3719"} << "-wr"
                                  << QStringLiteral(u"おわり 1/3問正解")
                                  << QStringLiteral(u"もう一度 おわり 3問中 1問正解");
  }

  // Each question in turn as the replay's, its place in the label and ahead of its digits, 次>'s
  // note until it is solved; past the last, free play's question comes with the count, and the
  // next one with the label the attack's again.
  void playedThrough() {
    QFETCH(QStringList, digits);
    QFETCH(QString, checks);
    QFETCH(QString, end);
    QFETCH(QString, heard);
    QLabel label;
    QTimer timer;
    TimeAttackView view(label, timer);
    TimeAttackStep attack;
    attack.label = "5問正解しました";
    view.Show(attack);
    ReplayPlay play(label, view, digits);
    PuzzleState state;
    QuestionDealer dealer(1);
    play.Begin(state);
    QVERIFY(!play.EndingNote().empty());
    for (qsizetype k = 0; k < digits.size(); ++k) {
      const std::optional<Dealt> dealt = play.Next(state, dealer);
      QVERIFY(dealt);
      QCOMPARE(QString::fromStdString(dealt->digits), digits[k]);
      QCOMPARE(dealt->mode, mode::kReplay);
      QVERIFY(!dealt->fromDealer);
      const QString place = QStringLiteral(u"もう一度 %1/%2").arg(k + 1).arg(digits.size());
      QCOMPARE(label.text(), place);
      QCOMPARE(QString::fromStdString(play.Lead()), place);
      QVERIFY(!play.NextNote().empty());
      if (checks[k] == u'-') continue;
      play.Checked(false);
      QVERIFY(!play.NextNote().empty());
      if (checks[k] == u'r') {
        play.Checked(true);
        play.Checked(true);  // solved again: counted once
        QVERIFY(play.NextNote().empty());
      }
    }
    QVERIFY(!play.Next(state, dealer));
    QVERIFY(!play.Over());
    QCOMPARE(label.text(), end);
    QCOMPARE(label.accessibleDescription(), heard);
    QCOMPARE(QString::fromStdString(play.Lead()), heard);
    QVERIFY(play.NextNote().empty());
    QVERIFY(play.EndingNote().empty());
    play.Checked(true);  // free play's question counts for nothing here
    QVERIFY(!play.Next(state, dealer));
    QVERIFY(play.Over());
    QCOMPARE(label.text(), QStringLiteral(u"5問正解しました"));
  }

  // Something else taking the window gives the label back at once.
  void abandoned() {
    QLabel label;
    QTimer timer;
    TimeAttackView view(label, timer);
    ReplayPlay play(label, view, {"1234", "5678"});
    PuzzleState state;
    QuestionDealer dealer(1);
    play.Begin(state);
    play.Next(state, dealer);
    QCOMPARE(label.text(), QStringLiteral(u"もう一度 1/2"));
    play.Abandon();
    QVERIFY(play.Over());
    QCOMPARE(label.text(), QString());
  }
};

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::ReplayPlayTest)
#include "replay_play_test.moc"
