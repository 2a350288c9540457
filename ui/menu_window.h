// frmMenu: a window that is never shown and only owns the game's popup menu.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;
class QMenu;
class QPoint;

namespace zunoria {

class MenuWindow : public QWidget {
  Q_OBJECT

 public:
  // owner: the window the menu pops up over; the about box opens in front of it.
  explicit MenuWindow(QWidget* owner);

  // The popup menu and its items, top to bottom.
  QMenu* const mpop;
  QAction* const mTimeA;
  QMenu* const tac;        // submenu holding t
  QAction* const t;        // the best count, display only
  QAction* const mStats;   // opens 成績, the records
  QAction* const mHint;    // shows the first step of the simplest answer
  QAction* const mAnswer;  // shows an example answer to the current question
  QAction* const sep002;
  QAction* const mver;
  QAction* const sep001;
  QAction* const mend;

  void ShowBestCount(const QString& text);
  // During a time attack there is no starting another, no hint and no example answer; after it
  // the hint and the answers come back, while one attack a run stays the rule.
  void SetAttackRunning(bool running);
  void Popup(const QPoint& globalPos);
  void OpenAbout();
  // Asks for the game to end.
  void Exit();

 signals:
  void timeAttackRequested();
  void hintRequested();
  void answerRequested();
  void statisticsRequested();
  // Exit was chosen: the game's closing step should run.
  void exitRequested();

 private:
  QPointer<QWidget> owner_;
};

}  // namespace zunoria
