// frmMenu: a window that is never shown and only owns the game's popup menu.
#pragma once

#include <functional>
#include <string_view>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/look/twips.h"

class QAction;
class QKeySequence;
class QMenu;
class QPoint;

namespace zunoria {

class DealMenu;
class SizeMenu;

class MenuWindow : public QWidget {
  Q_OBJECT

 public:
  // owner: the window the menu pops up over; the about box opens in front of it. The items with
  // a key (次の問題, 遊び方, 終了) answer it wherever the focus is in owner's window.
  explicit MenuWindow(QWidget* owner);

  // The popup menu and its items, which stand in the order info/facts.txt gives.
  QMenu* const mpop;
  QAction* const mTimeA;
  QMenu* const tac;        // submenu holding t
  QAction* const t;        // the best count, display only
  QAction* const mStats;   // opens 成績, the records
  QAction* const mMap;     // opens 問題一覧, every question and how far the player has come
  QAction* const mHint;    // shows the first step of the simplest answer
  QAction* const mAnswer;  // shows an example answer to the current question
  QAction* const sep003;
  QAction* const mNext;         // 次の問題, Ctrl+N: as 次>
  QAction* const mDaily;        // 今日の5問
  QAction* const mDailyResult;  // today's five's last result, opened again
  DealMenu* const mDeal;        // 出題: what normal play deals
  QAction* const mOwn;          // 問題を入力: a question of the player's own
  QAction* const sep002;
  SizeMenu* const mSize;  // 表示の大きさ: how large the main window is drawn
  QAction* const mHelp;   // 遊び方, F1
  QAction* const mver;
  QAction* const sep001;
  QAction* const mend;

  void ShowBestCount(const QString& text);
  // The menu's captions and the about box grow with the main window.
  void SetScale(TwipScale scale);
  // Each item enabled or greyed as allows says of its object name; a greyed start of the time
  // attack says why.
  void Enable(const std::function<bool(std::string_view)>& allows);
  void Popup(const QPoint& globalPos);
  void OpenAbout();
  // Asks for the game to end.
  void Exit();

 signals:
  void timeAttackRequested();
  void hintRequested();
  void answerRequested();
  void nextRequested();
  void dailyRequested();
  void dailyResultRequested();
  void ownQuestionRequested();
  void helpRequested();
  void statisticsRequested();
  void mapRequested();
  // Exit was chosen: the game's closing step should run.
  void exitRequested();

 private:
  QPointer<QWidget> owner_;
  TwipScale scale_;
};

}  // namespace zunoria
