#include "ui/window/display_sizer.h"

#include <algorithm>
#include <utility>

#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/menu/display_size.h"
#include "ui/menu/size_menu.h"
#include "ui/window/window_placement.h"

namespace zunoria {

DisplaySizer::DisplaySizer(QWidget& window, WindowPlacement& placement, SizeMenu& menu,
                           std::filesystem::path settingsFile, std::function<void(TwipScale)> apply)
    : QObject(&window),
      window_(window),
      placement_(placement),
      menu_(menu),
      settingsFile_(std::move(settingsFile)),
      apply_(std::move(apply)),
      chosen_(kDisplaySizes.front()) {
  connect(&menu_, &SizeMenu::sizeChosen, this, &DisplaySizer::Choose);
  // The window may stand on another screen than when the size was last set.
  connect(&menu_, &QMenu::aboutToShow, this, &DisplaySizer::ShowInMenu);
  window_.installEventFilter(this);
}

bool DisplaySizer::eventFilter(QObject* watched, QEvent* event) {
  // The native window, whose screen changes, exists once the window shows; the size was read
  // before the window was placed, perhaps onto another screen than the one it was measured on.
  if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle()) {
    window_.removeEventFilter(this);
    connect(window_.windowHandle(), &QWindow::screenChanged, this, &DisplaySizer::FitNewScreen);
    FitNewScreen();
  }
  return QObject::eventFilter(watched, event);
}

void DisplaySizer::FitNewScreen() {
  const int largest = LargestFitting();
  if (shown_.Percent() > largest) {
    shown_ = TwipScale(largest);
    apply_(shown_);
    placement_.KeepOnScreen();
  }
  ShowInMenu();
}

void DisplaySizer::Load() {
  chosen_ = LoadDisplaySize(settingsFile_);
  // Drawn even at the size the window was made at: the look of the other windows starts here.
  shown_ = TwipScale(std::min(chosen_, LargestFitting()));
  apply_(shown_);
  ShowInMenu();
}

void DisplaySizer::Choose(int percent) {
  chosen_ = percent;
  ApplyFitting();
  placement_.KeepOnScreen();
  SaveDisplaySize(settingsFile_, chosen_);
}

int DisplaySizer::LargestFitting() const {
  const QScreen* screen = window_.screen();
  if (!screen) return kDisplaySizes.back();
  return LargestFittingSize(placement_.FrameMargins(), screen->availableGeometry().size());
}

void DisplaySizer::ApplyFitting() {
  const TwipScale fitting(std::min(chosen_, LargestFitting()));
  if (fitting != shown_) {
    shown_ = fitting;
    apply_(shown_);
  }
  ShowInMenu();
}

void DisplaySizer::ShowInMenu() { menu_.Show(shown_.Percent(), LargestFitting()); }

}  // namespace zunoria
