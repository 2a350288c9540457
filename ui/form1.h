// Form1: the game's main window. It owns the game state, shows the question and the verdicts,
// takes the answer, carries the keypad and runs the time attack's clock.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include <QWidget>

#include "game/puzzle_state.h"
#include "game/time_attack.h"
#include "ui/closing.h"
#include "ui/keypad.h"

class QCloseEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPaintEvent;
class QPushButton;
class QTimer;

namespace zunoria {

class MenuWindow;

class Form1 : public QWidget {
  Q_OBJECT

 public:
  // settingsFile: where the window position and the best count are read and written.
  explicit Form1(std::filesystem::path settingsFile, QWidget* parent = nullptr);
  ~Form1() override;

  QLabel* const Label1;         // instruction line and verdicts
  QLineEdit* const Text1;       // the question's four digits
  QLabel* const Label2;         // caption of the answer box
  QLabel* const Label3;         // the time attack's countdown and count
  QLineEdit* const Text2;       // the answer
  QPushButton* const Command1;  // Check
  QPushButton* const Command2;  // Next
  KeyFaces Picture1;            // the keypad: raised faces 0-19, pressed faces 20-39 over them
  QTimer* const Timer1;         // the time attack's one-second clock

  PuzzleState& State() { return state_; }

  // frmMenu, created on first use.
  MenuWindow& Menu();

  void Check();
  void Next();
  void KeypadAction(int key);
  void StartTimeAttack();
  void TimeAttackTick();
  void ShowExampleAnswer();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawKeyFaces();
  void DrawPressedFace(int key);
  void Open();
  void PlaceFromSettings();
  QPoint CentredPosition() const;
  void ShowBestCount();
  void Apply(const TimeAttackStep& step);
  void ShowLabel3Colour();

  std::filesystem::path settingsFile_;
  PuzzleState state_;
  std::unique_ptr<MenuWindow> menu_;
  ClosingOnce closing_;
  qreal facesRatio_ = 0;  // the device pixel ratio the key faces were drawn for
  bool recentreWhenFramed_ = false;
  std::optional<Rgb> label3Colour_;  // the colour the time attack means for its label
};

}  // namespace zunoria
