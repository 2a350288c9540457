// The about box frm_Version: the program's name, version and makers, closed with OK.
#pragma once

#include <QDialog>
#include <QString>

#include "ui/look/twips.h"

class QEvent;

namespace zunoria {

class Announcer;

// Modal, fixed size and centred on the screen. It deletes itself when closed, so each opening
// makes a new one. Given a parent it is owned by that window and has no task-bar entry.
// A screen reader hears its whole text, the version with it, as it opens. scale: the pixels per
// twip of the main window's display size, which the box is drawn at too.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr, TwipScale scale = TwipScale());

  // What the box says: the name, the version and the notice, one after the other.
  QString Text() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  Announcer* const announcer_;
  bool spoken_ = false;
};

}  // namespace zunoria
