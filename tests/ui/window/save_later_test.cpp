// The window's saves besides the closing step: a moved window's position once it has rested,
// a save that another copy of the game kept out tried again, and the closing step's wait for
// that copy with the window already gone.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include <QAction>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/closing_step.h"
#include "settings/settings_record.h"
#include "tests/settings/replacements.h"
#include "tests/ui/window_test_support.h"
#include "ui/look/twips.h"
#include "ui/menu/menu_window.h"
#include "ui/window/save_waits.h"

namespace zunoria {
namespace {

using testing::EndsTheProgram;
using testing::SettingsFile;
using namespace std::chrono_literals;

// What another copy of the game does while it writes: holds the folder's lock.
class OtherCopyWriting {
 public:
  explicit OtherCopyWriting(const std::filesystem::path& file)
      : fd_(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
  }
  OtherCopyWriting(const OtherCopyWriting&) = delete;
  OtherCopyWriting& operator=(const OtherCopyWriting&) = delete;
  ~OtherCopyWriting() { Finish(); }
  bool held() const { return held_; }
  void Finish() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  bool held_ = false;
};

std::string Twips(int pixels) { return std::to_string(PixelsToTwips(pixels)); }

// The game's waits cut short, so the tests need not sit them out; the closing patience, which
// no test here sits out unless it gives up, stays as long as a loaded machine needs.
constexpr SaveWaits kShortWaits{.rest = std::chrono::milliseconds(300),
                                .retry = std::chrono::milliseconds(200),
                                .patience = std::chrono::milliseconds(200),
                                .closingPatience = std::chrono::seconds(30)};
constexpr int Ms(std::chrono::milliseconds wait) { return static_cast<int>(wait.count()); }

// Standard error into a file while the object lives, to see what the game says there.
class CapturedStderr {
 public:
  explicit CapturedStderr(const std::filesystem::path& file)
      : file_(file), saved_(::dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
  }
  CapturedStderr(const CapturedStderr&) = delete;
  CapturedStderr& operator=(const CapturedStderr&) = delete;
  ~CapturedStderr() { Restore(); }
  std::string Restore() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      ::dup2(saved_, STDERR_FILENO);
      ::close(saved_);
      saved_ = -1;
    }
    std::ifstream in(file_);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path file_;
  int saved_;
};

// Whether the window has gone from the screen, seen from any thread.
class HideWatch : public QObject {
 public:
  explicit HideWatch(QWidget* window) { window->installEventFilter(this); }
  std::atomic<bool> hidden{false};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) hidden = true;
    return QObject::eventFilter(watched, event);
  }
};

class SaveLaterTest : public QObject {
  Q_OBJECT

 private slots:
  void movedWindowIsStoredOnceItRests();
  void newBestKeptOutIsSavedALittleLater();
  void closingStepWaitsHiddenForTheOtherCopy();
  void closingStepGivesUpAfterItsWait();
};

// A drag of many small moves ends in one replacement of the file, once the window has rested
// after the last move and without a close, so a display server that dies takes nothing with it.
void SaveLaterTest::movedWindowIsStoredOnceItRests() {
  SettingsFile settings;
  settings.Put(kMaxKey, "4");
  Form1 form(settings.Path());
  form.SetSaveWaits(kShortWaits);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTest::qWait(Ms(kShortWaits.rest) + 500);  // whatever the placement at start-up stored
  settings_test::Replacements replaced(settings.Path());
  QVERIFY(replaced.watching());

  // The moves come as fast as the window system hands them on, each well within the rest.
  const QPoint start = form.pos();
  QElapsedTimer sinceLastMove;
  for (int step = 1; step <= 30; ++step) {
    sinceLastMove.start();
    form.move(start + QPoint(step, 2 * step));
    QCoreApplication::processEvents();
  }
  const QPoint end = start + QPoint(30, 60);
  QCOMPARE(form.pos(), end);
  QCOMPARE(replaced.Count(), 0);  // nothing while it moves
  QTRY_COMPARE(settings.Get(kXposKey), Twips(end.x()));
  // The rest's timer may run out up to a twentieth early, never sooner: a lower bound no
  // slowness of the machine can break.
  QVERIFY(sinceLastMove.elapsed() >= Ms(kShortWaits.rest) * 95 / 100);
  QCOMPARE(settings.Get(kYposKey), Twips(end.y()));
  QCOMPARE(settings.Get(kMaxKey), "4");
  QTest::qWait(2 * Ms(kShortWaits.rest));
  QCOMPARE(replaced.Count(), 1);
  QVERIFY(form.isVisible());
}

// A new best that another copy's write keeps out is not lost: it lands once that copy is done.
void SaveLaterTest::newBestKeptOutIsSavedALittleLater() {
  SettingsFile settings;
  settings.Put(kMaxKey, "0");
  Form1 form(settings.Path());
  form.SetSaveWaits(kShortWaits);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.Menu().mTimeA->trigger();
  for (int tick = 0; tick < 3; ++tick) form.TimeAttackTick();
  testing::SetQuestion7231(form);
  QTest::keyClicks(form.Text2, QStringLiteral("7+3*(2-1)"));
  QTest::mouseClick(form.Command1, Qt::LeftButton);
  {
    OtherCopyWriting other(settings.Path());
    QVERIFY(other.held());
    for (int tick = 0; tick < 100 && form.Timer1->isActive(); ++tick) form.TimeAttackTick();
    QCOMPARE(form.State().MAX_CNT, 1);
    QCOMPARE(settings.Get(kMaxKey), "0");  // kept out, not written out of turn
  }
  QTRY_COMPARE(settings.Get(kMaxKey), "1");
}

// The closing step hides the window first and then waits for the other copy, longer than a
// save in the game does, and writes all three values once it may.
void SaveLaterTest::closingStepWaitsHiddenForTheOtherCopy() {
  SettingsFile settings;
  settings.Put(kMaxKey, "6");
  Form1 form(settings.Path());
  form.SetSaveWaits(kShortWaits);
  ClosingStep closing(form);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  const QPoint at = form.pos();
  OtherCopyWriting other(settings.Path());
  QVERIFY(other.held());
  HideWatch watch(&form);
  // The closing step blocks the event loop, so the other copy finishes from a thread of its own,
  // once the window has gone, and after longer than a save in the game would wait for it.
  std::atomic<bool> hiddenWhileHeld{false};
  std::thread finisher;
  const bool ended = EndsTheProgram(
      [&] {
        finisher = std::thread([&] {
          QDeadlineTimer given(10000);
          while (!watch.hidden && !given.hasExpired()) std::this_thread::sleep_for(1ms);
          hiddenWhileHeld = watch.hidden.load();
          std::this_thread::sleep_for(kShortWaits.patience + 300ms);
          other.Finish();
        });
        form.close();
      },
      Ms(kShortWaits.closingPatience) + 10000);
  finisher.join();
  QVERIFY(ended);
  // Nothing can be written while the other copy holds the folder: the window went first.
  QVERIFY(hiddenWhileHeld);
  QCOMPARE(settings.Get(kXposKey), Twips(at.x()));
  QCOMPARE(settings.Get(kYposKey), Twips(at.y()));
  QCOMPARE(settings.Get(kMaxKey), "6");
}

// A copy that never lets go: after its wait the closing step leaves the file as it was, says
// so in one line, and the game still ends.
void SaveLaterTest::closingStepGivesUpAfterItsWait() {
  SettingsFile settings;
  settings.Put(kMaxKey, "6");
  const std::string before = GetIniValue(settings.Path(), kSettingsSection, kMaxKey);
  Form1 form(settings.Path());
  SaveWaits waits = kShortWaits;
  waits.closingPatience = 500ms;
  form.SetSaveWaits(waits);
  ClosingStep closing(form);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  settings_test::Replacements replaced(settings.Path());
  OtherCopyWriting other(settings.Path());
  QVERIFY(other.held());
  CapturedStderr captured(settings.Path().parent_path() / "stderr");
  QElapsedTimer elapsed;
  elapsed.start();
  QVERIFY(EndsTheProgram([&form] { form.close(); }, Ms(waits.closingPatience) + 10000));
  // It gave up no sooner than its wait: a lower bound no slowness of the machine can break.
  QVERIFY(elapsed.elapsed() >= Ms(waits.closingPatience));
  const std::string said = captured.Restore();
  QCOMPARE(std::count(said.begin(), said.end(), '\n'), 1);
  QCOMPARE(replaced.Count(), 0);
  QCOMPARE(settings.Get(kXposKey), "");
  QCOMPARE(settings.Get(kMaxKey), before);
}

}  // namespace
}  // namespace zunoria

QTEST_MAIN(zunoria::SaveLaterTest)
#include "save_later_test.moc"
