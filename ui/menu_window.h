// frmMenu: a window that is never shown and only owns the game's popup menu.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;
class QCloseEvent;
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
  void Popup(const QPoint& globalPos);
  void OpenAbout();
  // Asks this window to close, which ends the game.
  void Exit();

 signals:
  void timeAttackRequested();
  void hintRequested();
  void answerRequested();
  void statisticsRequested();
  // Exit was chosen or something asked this window to close: the game's closing step should
  // run. The window itself holds nothing to save.
  void closeRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace zunoria
