// What the window tests share: a settings file of their own and a main window that reads it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "game/solver.h"
#include "info/game_facts.h"
#include "settings/settings_file.h"
#include "settings/settings_record.h"
#include "ui/look/utf8_text.h"
#include "ui/window/form1.h"

namespace zunoria::testing {

// The time attack's timing, from the facts the game is built from: TA when the timed part
// starts, and the ticks of a whole attack.
inline constexpr int kAttackTimed = facts::kAttackSeconds;
inline constexpr int kAttackTicks = facts::kAttackLeadInSeconds + kAttackTimed;

// The game's own texts (verdicts, messages) as the window shows them.
inline QString Utf8(std::string_view text) { return Utf8Text(text); }

class SettingsFile {
 public:
  SettingsFile() : path_(std::filesystem::path(dir_.path().toStdString()) / "zunoria.ini") {}

  const std::filesystem::path& Path() const { return path_; }
  bool Exists() const { return std::filesystem::exists(path_); }
  std::string Get(std::string_view key) const { return GetIniValue(path_, kSettingsSection, key); }
  void Put(std::string_view key, std::string_view value) const {
    PutIniValue(path_, kSettingsSection, key, value);
  }

 private:
  QTemporaryDir dir_;
  std::filesystem::path path_;
};

// True for what the digits box may show once a question is dealt: four different digits 1-9.
inline bool IsQuestion(const QString& text) {
  if (text.size() != 4) return false;
  for (int i = 0; i < 4; ++i) {
    if (text[i] < QLatin1Char('1') || text[i] > QLatin1Char('9')) return false;
    if (text.indexOf(text[i]) != i) return false;
  }
  return true;
}

// The question every check test works with: 7, 2, 3, 1.
inline void SetQuestion7231(Form1& form) {
  form.State().DIGIT = {"7", "2", "3", "1"};
  form.Text1->setText(QStringLiteral("7231"));
}

// Deals questions with deal() until one has an answer, and returns the game's own simplest
// answer to it.
template <typename Deal>
QString DealSolvable(Form1& form, Deal deal) {
  for (;;) {
    deal();
    const std::string answer = SimplestAnswer(form.State());
    if (!answer.empty()) return QString::fromStdString(answer);
  }
}

// One more question solved, as a player does it: 次> (again while the question dealt has no
// answer), then a correct answer in the answer box, checked with チェック.
inline void SolveNextQuestion(Form1& form) {
  form.Text2->setText(
      DealSolvable(form, [&form] { QTest::mouseClick(form.Command2, Qt::LeftButton); }));
  QTest::mouseClick(form.Command1, Qt::LeftButton);
}

// The Enter key held down: the repeats the desktop sends while it stays down, each to the window
// that has the focus when it comes, as a player's hand hammering it does.
inline void EnterRepeats(int count) {
  for (int k = 0; k < count; ++k) {
    for (const bool press : {false, true}) {
      if (QWindow* window = QGuiApplication::focusWindow()) {
        QTest::simulateEvent(window, press, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                             true);
      }
    }
    QCoreApplication::processEvents();
  }
}

// One press of Enter, down and up, in the window that has the focus; the press may close it.
inline void EnterOnce() {
  const QPointer<QWindow> window = QGuiApplication::focusWindow();
  if (window) QTest::keyPress(window, Qt::Key_Return);
  if (window) QTest::keyRelease(window, Qt::Key_Return);
  QCoreApplication::processEvents();
}

// Runs the application's event loop until the program ends itself; false when it has not
// within the time allowed.
template <typename Action>
bool EndsTheProgram(Action action, int timeoutMs = 5000) {
  bool timedOut = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&timedOut] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  watchdog.start(timeoutMs);
  QTimer::singleShot(0, qApp, action);
  const int code = QApplication::exec();
  return !timedOut && code == 0;
}

}  // namespace zunoria::testing
