// Draws the main window at the player's 表示の大きさ: read at start-up, changed at once from the
// menu and stored for the next run. The window is drawn at the largest size its screen holds when
// the chosen one does not fit, also when it is moved onto a smaller screen; the choice itself is
// kept for a larger screen.
#pragma once

#include <filesystem>
#include <functional>

#include <QObject>

#include "ui/look/twips.h"

class QWidget;

namespace zunoria {

class SizeMenu;
class WindowPlacement;

class DisplaySizer : public QObject {
 public:
  // apply: lays out window at a scale. A child of window.
  DisplaySizer(QWidget& window, WindowPlacement& placement, SizeMenu& menu,
               std::filesystem::path settingsFile, std::function<void(TwipScale)> apply);

  // The stored size, before the window is first placed.
  void Load();
  // The player's choice: drawn now, the window kept wholly on its screen, and stored.
  void Choose(int percent);

  int Chosen() const { return chosen_; }
  TwipScale Shown() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Only ever smaller: a window that grew as it came onto a screen could reach back onto the one
  // it left, and shrink, and so on. It grows again from the menu, or at the next start.
  void FitNewScreen();
  int LargestFitting() const;
  void ApplyFitting();
  void ShowInMenu();

  QWidget& window_;
  WindowPlacement& placement_;
  SizeMenu& menu_;
  std::filesystem::path settingsFile_;
  std::function<void(TwipScale)> apply_;
  int chosen_;
  TwipScale shown_;
};

}  // namespace zunoria
