// What the main window says to a screen reader beyond what its controls say themselves: the
// opening, each verdict, each new question, the countdown now and then, and the menu opened
// from the keys.
#pragma once

#include <cstdint>

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QPoint;
class QWidget;

namespace zunoria {

class Announcer;
class MenuWindow;

class GameSpeech : public QObject {
 public:
  // window: the main window, watched for its first activation; question: the digits' box;
  // instruction: the line the verdicts are shown on; menu: the popup the keys open.
  GameSpeech(QWidget& window, QLineEdit& question, QLabel& instruction, MenuWindow& menu);

  void Say(const QString& text);
  // A new question is on screen: its digits, after lead when there is one ("ﾃﾞｲﾘｰ 1/5 ★1").
  void QuestionDealt(const QString& lead);
  // A step of the countdown, shown with ta seconds left.
  void Countdown(const QString& text, std::int32_t ta);
  // The question's digits once more (F2).
  void SpeakQuestion();
  void OpenMenuFromKeys(const QPoint& at);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString QuestionSpeech() const;  // "問題 7 2 3 1", or empty while there is no question

  QWidget& window_;
  QLineEdit& question_;
  QLabel& instruction_;
  MenuWindow& menu_;
  Announcer* const announcer_;
  bool openingSpoken_ = false;
};

}  // namespace zunoria
