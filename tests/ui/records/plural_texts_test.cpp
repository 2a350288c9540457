// The counts in 成績's summaries for a screen reader: English takes the singular for one and the
// plural otherwise, while the game's own texts read as they always have.
#include <QTest>
#include <QTranslator>

#include "ui/records/statistics_window.h"

namespace zunoria {
namespace {

// Values of the "summary" column; they choose which summary function SummaryWith calls.
constexpr int kAttacks = 0;
constexpr int kSolveTimes = 1;

// Puts n only in the field whose count is worded and fixes every other figure, so rows of one
// summary and language differ in the count alone.
QString SummaryWith(int summary, int n) {
  if (summary == kAttacks)
    return AttacksByDateSummary({{.date = "2027-01-02", .attacks = n, .best = 5, .mean = 4.5}});
  return SolveTimeSummary(
      {{.answer_count = n, .solved = 3, .mean_seconds = 12.5, .median_seconds = 10}});
}

class PluralTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void counts_data();
  void counts();
};

void PluralTextsTest::counts_data() {
  QTest::addColumn<bool>("english");
  QTest::addColumn<int>("summary");
  QTest::addColumn<int>("n");
  QTest::addColumn<QString>("expected");
  const QString attacksJa =
      QStringLiteral(u"日付ごとのタイムアタック: 2027-01-02 最高 5問 平均 4.5問（%1回）。");
  const QString timesJa =
      QStringLiteral(u"解答の数ごとの解く時間: %1通りの問題 平均 12.5秒 中央値 10.0秒（3問）。");
  // The Japanese wording is the same for 0, 1 and 2: with n = 1 the attacks' text ends in （1回）,
  // with 2 in （2回）.
  for (const int n : {0, 1, 2}) {
    QTest::addRow("attacks ja %d", n) << false << kAttacks << n << attacksJa.arg(n);
    QTest::addRow("answers ja %d", n) << false << kSolveTimes << n << timesJa.arg(n);
  }
  // Takes number and noun together, as the noun changes with the number: "1 attack", but "0
  // attacks" and "2 attacks".
  const auto attacksEn = [](const char* count) {
    return QStringLiteral("Time attacks by day: 2027-01-02 best 5 mean 4.5 (%1).")
        .arg(QLatin1StringView(count));
  };
  const auto timesEn = [](const char* count) {
    return QStringLiteral(
               "Solving time by number of answers: questions with %1, 3 solved: mean 12.5 s, "
               "median 10.0 s.")
        .arg(QLatin1StringView(count));
  };
  QTest::newRow("attacks en 0") << true << kAttacks << 0 << attacksEn("0 attacks");
  QTest::newRow("attacks en 1") << true << kAttacks << 1 << attacksEn("1 attack");
  QTest::newRow("attacks en 2") << true << kAttacks << 2 << attacksEn("2 attacks");
  QTest::newRow("answers en 0") << true << kSolveTimes << 0 << timesEn("0 answers");
  QTest::newRow("answers en 1") << true << kSolveTimes << 1 << timesEn("1 answer");
  QTest::newRow("answers en 2") << true << kSolveTimes << 2 << timesEn("2 answers");
}

void PluralTextsTest::counts() {
  QFETCH(bool, english);
  QFETCH(int, summary);
  QFETCH(int, n);
  QFETCH(QString, expected);
  // Declared outside the if so that it lives until the comparison. Its destructor removes it from
  // the application, so an English row leaves no translation behind for the next row.
  QTranslator translator;
  if (english) {
    // A translation that fails to load ends the row here, before Japanese text is compared with
    // English.
    QVERIFY(translator.load(QStringLiteral("zunoria_en"),
                            QStringLiteral(ZUNORIA_TRANSLATIONS_BUILD_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
  }
  QCOMPARE(SummaryWith(summary, n), expected);
}

}  // namespace
}  // namespace zunoria

// Creates the application object that installTranslator needs before any row runs.
QTEST_MAIN(zunoria::PluralTextsTest)
#include "plural_texts_test.moc"
