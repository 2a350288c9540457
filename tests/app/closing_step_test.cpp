// The orderly shutdown through either window, by Exit, or by the closing step called directly.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include "app/closing_step.h"
#include "settings/settings_record.h"
#include "tests/ui/window_test_support.h"
#include "ui/menu/menu_window.h"

namespace zunoria {
namespace {

using testing::EndsTheProgram;
using testing::SettingsFile;

// Counts the close requests that reach a window.
class CloseCounter : public QObject {
 public:
  explicit CloseCounter(QWidget* window) { window->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) ++count;
    return false;
  }
};

class ClosingStepTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void shutdown_data();
  void shutdown();

 private:
  std::unique_ptr<SettingsFile> settings_;
  std::unique_ptr<Form1> form_;
  ClosingStep* closing_ = nullptr;
};

void ClosingStepTest::init() {
  settings_ = std::make_unique<SettingsFile>();
  // Values in a form the closing step does not write, so a write shows.
  settings_->Put(kXposKey, "1500.0");
  settings_->Put(kYposKey, "750.0");
  settings_->Put(kMaxKey, "3.0");
  form_ = std::make_unique<Form1>(settings_->Path());
  closing_ = new ClosingStep(*form_);  // a child of the window
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void ClosingStepTest::cleanup() {
  form_.reset();
  settings_.reset();
}

void ClosingStepTest::shutdown_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("closing the main window") << "close Form1";
  QTest::newRow("Exit in the menu") << "Exit";
  QTest::newRow("closing the menu window") << "close frmMenu";
  QTest::newRow("closing the main window with the about box open") << "close Form1 over about";
  // As a signal or the session manager ends the game.
  QTest::newRow("the closing step called directly") << "Run";
}

void ClosingStepTest::shutdown() {
  QFETCH(QString, how);
  Form1& form = *form_;
  MenuWindow& menu = form.Menu();
  CloseCounter formCloses(&form);
  CloseCounter menuCloses(&menu);
  QPointer<QWidget> box;
  if (how.endsWith("about")) {
    menu.mver->trigger();
    box = QApplication::activeModalWidget();
    QVERIFY(box);
  }

  QVERIFY(EndsTheProgram([&] {
    if (how == "Exit") {
      menu.mend->trigger();
    } else if (how == "Run") {
      closing_->Run();
    } else if (how == "close frmMenu") {
      menu.close();
    } else {
      form.close();
    }
  }));
  QCOMPARE(settings_->Get(kXposKey), "1500");
  QCOMPARE(settings_->Get(kYposKey), "750");
  QCOMPARE(settings_->Get(kMaxKey), "3");
  QCOMPARE(formCloses.count, 1);
  QCOMPARE(menuCloses.count, 1);
  QVERIFY(form.isHidden());
  QTRY_VERIFY(box.isNull());

  // A later close request finds both closing steps done: nothing is written again.
  settings_->Put(kXposKey, "untouched");
  form.close();
  menu.close();
  QCOMPARE(settings_->Get(kXposKey), "untouched");
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::ClosingStepTest)
#include "closing_step_test.moc"
