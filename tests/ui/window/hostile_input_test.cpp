// The window under input no player types by hand: a pasted megabyte, ten thousand nested
// parentheses, and characters of more than one UTF-16 unit edited with the keypad.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

#include "tests/ui/window_test_support.h"
#include "ui/keypad/key_button.h"
#include "ui/keypad/key_face.h"

namespace zunoria {
namespace {

using testing::SetQuestion7231;
using testing::SettingsFile;
using testing::Utf8;

constexpr qsizetype kMegabyte = qsizetype{1} << 20;

// Generous bounds that catch only a pathological slowdown, such as going over the megabyte again
// for every character (minutes); how fast a step really is belongs to the benchmarks. The toolkit
// lays so long a line out anew on every change, a few hundred milliseconds of its own, and the
// sanitizers slow a debug build several times over.
#ifdef NDEBUG
constexpr qint64 kSlowMs = 10000;
#else
constexpr qint64 kSlowMs = 30000;
#endif

// A text of about `size` UTF-16 units made of `piece` over and over.
QString Repeated(const QString& piece, qsizetype size) {
  return piece.repeated(std::max<qsizetype>(1, size / piece.size()));
}

QString Nested(int depth, const QString& core) {
  return QString(depth, QLatin1Char('(')) + core + QString(depth, QLatin1Char(')'));
}

// The positions the answer box's own cursor can rest on: its arrow keys step between them.
QList<int> CaretStops(const QString& text) {
  QList<int> stops;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary()) stops.append(int(at));
  return stops;
}

class HostileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void pastedMegabyte_data();
  void pastedMegabyte();
  void nestedParentheses_data();
  void nestedParentheses();
  void keypadKeepsCharactersWhole_data();
  void keypadKeepsCharactersWhole();

 private:
  // Presses the key on the keypad as a player does: down and up on its face.
  void Key(int key) { QTest::mouseClick(form_->Picture1(key), Qt::LeftButton); }
  // Enter in the answer box; the time from the key to the verdict.
  qint64 EnterMs();

  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<Form1> form_;
};

void HostileInputTest::init() {
  settings_ = std::make_unique<SettingsFile>();
  form_ = std::make_unique<Form1>(settings_->Path());
  form_->show();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  SetQuestion7231(*form_);
}

void HostileInputTest::cleanup() {
  form_.reset();
  settings_.reset();
}

qint64 HostileInputTest::EnterMs() {
  QElapsedTimer clock;
  clock.start();
  QTest::keyClick(form_->Text2, Qt::Key_Return);
  return clock.elapsed();
}

void HostileInputTest::pastedMegabyte_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("verdict");
  const QString correct = QStringLiteral("7+3*(2-1)");
  QTest::newRow("digits") << Repeated("7", kMegabyte) << Utf8(kMsgWrongDigits);
  QTest::newRow("an expression over and over")
      << Repeated(correct + "+", kMegabyte) + correct << Utf8(kMsgBadExpression);
  QTest::newRow("opening parentheses") << Repeated("(", kMegabyte) << Utf8(kMsgBadExpression);
  QTest::newRow("blanks around a correct answer")
      << Repeated(" ", kMegabyte / 2) + correct + Repeated(" ", kMegabyte / 2)
      << Utf8(kVerdictCorrect);
  QTest::newRow("a word before the digits")
      << Repeated("x", kMegabyte) + "+7+3+2-1" << Utf8(kMsgBadExpression);
  QTest::newRow("emoji") << Repeated(QStringLiteral(u"😀"), kMegabyte) << Utf8(kMsgWrongDigits);
}

void HostileInputTest::pastedMegabyte() {
  QFETCH(QString, answer);
  QFETCH(QString, verdict);
  QLineEdit* box = form_->Text2;
  QApplication::clipboard()->setText(answer);
  QElapsedTimer clock;
  clock.start();
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  const qint64 pasteMs = clock.elapsed();
  QCOMPARE(box->text().size(), answer.size());

  // The fastest of three tries is the cost of the answer itself; the others may include time
  // the machine gave to other tests running alongside.
  qint64 answerMs = std::numeric_limits<qint64>::max();
  for (int attempt = 0; attempt < 3; ++attempt) {
    box->setFocus();
    form_->Label1->clear();
    answerMs = std::min(answerMs, EnterMs());
    QCOMPARE(form_->Label1->text(), verdict);
  }
  QVERIFY2(answerMs <= kSlowMs, qPrintable(QString::number(answerMs) + " ms"));

  // Still responsive: it paints, the keypad and the keyboard edit the answer, Next clears it.
  clock.restart();
  form_->repaint();
  const qint64 paintMs = clock.restart();
  box->setCursorPosition(0);
  Key(kKeyDelete);
  QVERIFY(box->text() ==
          answer.mid(QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, answer).toNextBoundary()));
  const qint64 deleteMs = clock.restart();
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_Plus);
  QVERIFY(box->text().endsWith(QLatin1Char('+')));
  const qint64 typeMs = clock.restart();
  QTest::mouseClick(form_->Command2, Qt::LeftButton);
  QVERIFY(box->text().isEmpty());
  QCOMPARE(form_->Label1->text(), Utf8(kInstruction));
  const qint64 nextMs = clock.restart();
  qInfo(
      "paste %lld ms, Enter to verdict %lld ms, paint %lld ms, Del %lld ms, a key %lld ms, "
      "Next %lld ms",
      pasteMs, answerMs, paintMs, deleteMs, typeMs, nextMs);
  for (qint64 ms : {pasteMs, paintMs, deleteMs, typeMs, nextMs}) {
    QVERIFY2(ms <= kSlowMs, qPrintable(QString::number(ms) + " ms"));
  }

  SetQuestion7231(*form_);
  QTest::keyClicks(box, QStringLiteral("7+3*(2-1)"));
  QVERIFY(EnterMs() <= kSlowMs);
  QCOMPARE(form_->Label1->text(), Utf8(kVerdictCorrect));
}

void HostileInputTest::nestedParentheses_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("verdict");
  QTest::newRow("10000 nested pairs") << Nested(10000, "7+3+2-1") << Utf8(kMsgBadExpression);
  QTest::newRow("10000 nested pairs, one short")
      << Nested(10000, "7+3+2-1").chopped(1) << Utf8(kMsgBadExpression);
  QTest::newRow("10000 pairs inside out")
      << QString(10000, QLatin1Char(')')) + "7+3+2-1" + QString(10000, QLatin1Char('('))
      << Utf8(kMsgBadExpression);
  // Nesting that fits the token table is worked out, innermost group first.
  QTest::newRow("45 nested pairs")
      << Nested(45, "7+3") + "*" + Nested(1, "2-1") << Utf8(kVerdictCorrect);
}

void HostileInputTest::nestedParentheses() {
  QFETCH(QString, answer);
  QFETCH(QString, verdict);
  form_->Text2->setText(answer);
  const qint64 ms = EnterMs();
  QCOMPARE(form_->Label1->text(), verdict);
  QVERIFY2(ms <= kSlowMs, qPrintable(QString::number(ms) + " ms"));
  // The same by the Check button and by the keypad's = key.
  form_->Label1->clear();
  QTest::mouseClick(form_->Command1, Qt::LeftButton);
  QCOMPARE(form_->Label1->text(), verdict);
  form_->Label1->clear();
  Key(kKeyCheck);
  QCOMPARE(form_->Label1->text(), verdict);
}

void HostileInputTest::keypadKeepsCharactersWhole_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("emoji") << QStringLiteral(u"7😀+3");
  QTest::newRow("a CJK character beyond the BMP") << QStringLiteral(u"𠮷7+𠮷");
  QTest::newRow("combining acute") << QStringLiteral(u"e\u0301+7e\u0301");
  QTest::newRow("emoji with a skin tone") << QStringLiteral(u"1👍🏽2");
  QTest::newRow("flags") << QStringLiteral(u"🇯🇵🇯🇵");
  QTest::newRow("family joined by ZWJ") << QStringLiteral(u"(👨‍👩‍👧)");
  QTest::newRow("combining mark over an emoji") << QStringLiteral(u"😀\u0301😀");
}

// Every keypad key at every place the caret can rest: the text stays valid UTF-16 and the
// arrows and Del step over a whole character, as the answer box's own arrow and Delete keys do.
void HostileInputTest::keypadKeepsCharactersWhole() {
  QFETCH(QString, text);
  QLineEdit* box = form_->Text2;
  QLineEdit own;  // the answer box's own keys, for comparison
  const QList<int> stops = CaretStops(text);
  QVERIFY(stops.size() < text.size() + 1);  // the row has characters of more than one unit

  for (int caret : stops) {
    const auto placed = [&](QLineEdit& edit) {
      edit.setText(text);
      edit.setCursorPosition(caret);
    };
    const QString where = QStringLiteral("caret %1 of \"%2\"").arg(caret).arg(text);

    placed(*box);
    Key(0);  // the 7 key
    QCOMPARE(box->text(), text.left(caret) + "7" + text.mid(caret));
    QCOMPARE(box->cursorPosition(), caret + 1);

    for (auto [key, ownKey] : {std::pair{kKeyLeft, Qt::Key_Left}, {kKeyRight, Qt::Key_Right}}) {
      placed(*box);
      placed(own);
      Key(key);
      QTest::keyClick(&own, ownKey);
      QVERIFY2(box->cursorPosition() == own.cursorPosition(), qPrintable(where));
      QCOMPARE(box->text(), text);
    }

    placed(*box);
    placed(own);
    Key(kKeyDelete);
    // At the end Del takes the last character, which the box's keys do as Left, then Delete.
    if (caret == text.size()) QTest::keyClick(&own, Qt::Key_Left);
    QTest::keyClick(&own, Qt::Key_Delete);
    QVERIFY2(box->text() == own.text(), qPrintable(where + " -> \"" + box->text() + "\""));
    QVERIFY2(box->cursorPosition() == own.cursorPosition(), qPrintable(where));
    QVERIFY(QStringView(box->text()).isValidUtf16());
  }

  // Del pressed until the answer is empty takes one whole character each time.
  box->setText(text);
  box->setCursorPosition(0);
  for (qsizetype left = stops.size() - 1; left > 0; --left) {
    Key(kKeyDelete);
    QVERIFY(QStringView(box->text()).isValidUtf16());
    QCOMPARE(CaretStops(box->text()).size(), left);
  }
  QVERIFY(box->text().isEmpty());
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::HostileInputTest)
#include "hostile_input_test.moc"
