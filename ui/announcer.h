// What a screen reader should say at once, though the focus is elsewhere: a new verdict, a step
// of the time attack's countdown.
#pragma once

#include <QString>
#include <QWidget>

namespace zunoria {

// A notification without a face (its role comes from InstallAccessibleRoles). Screen readers on the
// Linux desktop speak a notification when it shows, whichever control has the focus; they leave
// alone the text changes of a label the player is not on, and Qt passes no alert or announcement on
// to them. So each announcement takes the text as the notification's accessible name and shows it
// afresh.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  void Announce(const QString& text);
};

}  // namespace zunoria
