// 問題を入力: a small dialog where the player types the four digits of a question of their own,
// a ticket's number or a car plate's.
#pragma once

#include <QDialog>
#include <QString>

#include <string>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace zunoria {

// Modal. OK takes the typed digits when they are a question; otherwise the dialog says what is
// wrong, stays open and nothing else changes. It never deals the question itself: whoever opens
// it does that with the digits questionChosen hands over.
class OwnQuestionDialog : public QDialog {
  Q_OBJECT

 public:
  // note, when given, stands over the buttons: what else OK would end.
  explicit OwnQuestionDialog(QWidget* parent = nullptr, const QString& note = {});

  QLineEdit* const Input;  // the typed digits
  // Why the last OK was refused, one sentence a line; empty before one. Once shown it follows
  // the typing, and goes once the text is mended.
  QLabel* const Message;
  QDialogButtonBox* const Buttons;

  // What OK does: reads Input, then either emits questionChosen and accepts, or shows the
  // refusal.
  void Submit();

 private:
  void ShowRefusal(QString text);

 signals:
  // The four digits in the order typed, ASCII ("3719").
  void questionChosen(const QString& digits);
};

// Opens the dialog in front of owner; it deletes itself when closed.
OwnQuestionDialog* OpenOwnQuestion(QWidget* owner, const QString& note = {});

}  // namespace zunoria
