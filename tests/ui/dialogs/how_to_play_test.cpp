// 遊び方: the README's Japanese How to play, whole, in a window read by the keyboard alone.
#include <fstream>
#include <sstream>
#include <string>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>

#include "ui/dialogs/how_to_play.h"

namespace zunoria {
namespace {

// The section as the README has it, read here on its own.
QString ReadmeSection() {
  std::ifstream file(ZUNORIA_README);
  std::stringstream text;
  text << file.rdbuf();
  const std::string readme = text.str();
  const std::string heading = "\n### 遊び方\n";
  const std::size_t start = readme.find(heading);
  const std::size_t end = readme.find("\n### ", start + heading.size());
  if (start == std::string::npos || end == std::string::npos) return {};
  const std::string section = readme.substr(start + heading.size(), end - start - heading.size());
  return QString::fromStdString(section).trimmed();
}

class HowToPlayTest : public QObject {
  Q_OBJECT

 private slots:
  void theReadmesText() {
    const QString section = ReadmeSection();
    QVERIFY(section.size() > 500);
    QCOMPARE(HowToPlayText(), section);
    HowToPlay window;
    const QString shown = window.Text->toPlainText();
    // Shown as text, not as Markdown's marks: a player's guide with one question played
    // through (a wrong try, the right answer, 次>), where the menu is and its keys.
    QVERIFY(!shown.contains(QLatin1Char('`')));
    for (const QString& part :
         {QStringLiteral(u"「7231」"), QStringLiteral(u"不正解:11"), QStringLiteral(u"7*2-3-1"),
          QStringLiteral(u"「正解」"), QStringLiteral(u"次>"), QStringLiteral(u"右クリック"),
          QStringLiteral("F10"), QStringLiteral("Ctrl+N"), QStringLiteral("Ctrl+Q"),
          QStringLiteral("F1")}) {
      QVERIFY2(shown.contains(part), qPrintable(part));
    }
    // The README's technical part stays there.
    for (const QString& part : {QStringLiteral("AT-SPI"), QStringLiteral(u"設定ファイル"),
                                QStringLiteral(u"コントラスト"), QStringLiteral("SplitMix64")}) {
      QVERIFY2(!shown.contains(part), qPrintable(part));
    }
    QVERIFY2(shown.size() < 1500, qPrintable(QString::number(shown.size())));
  }

  // Page Down and Page Up scroll, Esc closes; the text has the focus from the start.
  void readByKeyboard() {
    HowToPlay* window = OpenHowToPlay(nullptr);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), window->Text);
    QCOMPARE(window->Text->accessibleName(), QStringLiteral(u"遊び方"));
    QScrollBar* bar = window->Text->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(window->Text, Qt::Key_PageDown);
    QTRY_VERIFY(bar->value() > 0);
    const auto firstLineShown = [window] {
      const QTextCursor start(window->Text->document());
      return window->Text->viewport()->rect().contains(window->Text->cursorRect(start));
    };
    QVERIFY(!firstLineShown());
    QTest::keyClick(window->Text, Qt::Key_PageUp);
    QTRY_VERIFY(firstLineShown());
    QPointer<HowToPlay> open(window);
    QTest::keyClick(window->Text, Qt::Key_Escape);
    QTRY_VERIFY(open.isNull());
  }

  // Asked for again while open, the one window comes forward.
  void oneAtATime() {
    QWidget owner;
    owner.show();
    HowToPlay* first = OpenHowToPlay(&owner);
    HowToPlay* second = OpenHowToPlay(&owner);
    QCOMPARE(second, first);
    QCOMPARE(owner.findChildren<HowToPlay*>().size(), 1);
    first->close();
  }
};

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::HowToPlayTest)
#include "how_to_play_test.moc"
