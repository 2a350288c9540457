// The about box frm_Version: the program's name, version and makers, closed with OK.
#pragma once

#include <QDialog>

namespace zunoria {

// Modal, fixed size and centred on the screen. It deletes itself when closed, so each opening
// makes a new one. Given a parent it is owned by that window and has no task-bar entry.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace zunoria
