// 問題を入力: a small dialog where the player types the four digits of a question of their own,
// a ticket's number or a car plate's.
#pragma once

#include <QDialog>
#include <QString>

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
  explicit OwnQuestionDialog(QWidget* parent = nullptr);

  QLineEdit* const Input;  // the typed digits
  QLabel* const Message;   // why the last OK was refused; empty before one
  QDialogButtonBox* const Buttons;

  // What OK does: reads Input, then either emits questionChosen and accepts, or shows the
  // refusal.
  void Submit();

 signals:
  // The four digits in the order typed, ASCII ("3719").
  void questionChosen(const QString& digits);
};

// Opens the dialog in front of owner; it deletes itself when closed.
OwnQuestionDialog* OpenOwnQuestion(QWidget* owner);

}  // namespace zunoria
