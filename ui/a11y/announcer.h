// What a screen reader should say at once, though the focus is elsewhere: a new verdict, a new
// question, a step of the time attack's countdown.
#pragma once

#include <functional>

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

class QTimer;

namespace zunoria {

// One announcement: a notification without a face (its role set with SetAccessibleRole)
// that is named with its text before it shows and keeps that name all its short life.
class Notice : public QWidget {
  Q_OBJECT

 public:
  Notice(const QString& text, QWidget* window);
};

// Screen readers on the Linux desktop speak a notification when it shows, whichever control has
// the focus; they leave alone the text changes of a label the player is not on, and Qt passes no
// alert or announcement on to them. A screen reader reads the notification's name only when it
// comes to the event, which may be a while later, and it drops a second showing of the same
// object as a duplicate. So each announcement is a notice of its own, never renamed, and they are
// shown one after another in the order they were made: none is lost, and two equal texts in a
// row are both spoken.
class Announcer : public QObject {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* window);

  // then, if given, runs just after the notice has shown: what it does is heard after the text.
  void Announce(const QString& text, std::function<void()> then = {});

 private:
  struct Waiting {
    QString text;
    std::function<void()> then;
  };

  void ShowNext();

  QWidget* const window_;
  QTimer* const pacer_;
  QList<Waiting> waiting_;
};

}  // namespace zunoria
