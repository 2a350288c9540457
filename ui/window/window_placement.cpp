#include "ui/window/window_placement.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "game/numbers.h"
#include "ui/look/twips.h"

namespace zunoria {
namespace {

// X11 keeps window coordinates in 16 bits; beyond that a position means nothing.
constexpr double kLargestCoordinatePixels = 32767;

// Before the window manager has framed the window its title bar height is unknown; this is
// about what common themes draw.
constexpr int kNominalTitleBarPixels = 24;

bool OnWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"));
}

// The screens less their panels and docks, where a window is wholly visible.
QList<QRect> ScreenAreas() {
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) {
    screens.append(screen->availableGeometry());
  }
  return screens;
}

std::optional<int> CoordinatePixels(std::string_view text) {
  const double twips = LeadingNumber(text);
  if (!std::isfinite(twips) || std::fabs(twips / kTwipsPerPixel) > kLargestCoordinatePixels) {
    return std::nullopt;
  }
  return TwipsToPixels(static_cast<int>(std::lround(twips)));
}

}  // namespace

int CentredEdgeTwips(double screenTwips, double outerTwips) {
  // nearbyint rounds halves to even in the default rounding mode.
  const auto difference = static_cast<long long>(std::nearbyint(screenTwips - outerTwips));
  return static_cast<int>(difference / 2);  // integer division drops the fraction
}

std::optional<QPoint> StoredPosition(std::string_view xposText, std::string_view yposText) {
  const std::optional<int> x = CoordinatePixels(xposText);
  const std::optional<int> y = CoordinatePixels(yposText);
  if (!x || !y) return std::nullopt;
  return QPoint(*x, *y);
}

std::optional<QPoint> PositionToStore(bool platformKnowsPosition, bool positionStored,
                                      const QPoint& actual, const QPoint& centred) {
  if (platformKnowsPosition) return actual;
  if (positionStored) return std::nullopt;
  return centred;
}

WindowPlacement::WindowPlacement(QWidget& window) : QObject(&window), window_(window) {
  window_.installEventFilter(this);
}

void WindowPlacement::Place(const SettingsRecord& stored) {
  if (OnWayland()) return;
  // A stored position may leave the window partly or wholly off screen (a monitor since
  // unplugged, a larger display scale, a hand-edited file); only a whole window on screen can be
  // used and dragged about.
  if (!stored.xpos.empty()) restoredAt_ = StoredPosition(stored.xpos, stored.ypos);
  if (restoredAt_) {
    window_.move(RestoredPosition());
  } else {
    window_.move(CentredPosition());
    recentreWhenFramed_ = true;
  }
}

void WindowPlacement::FillPosition(SettingsRecord& record,
                                   const std::filesystem::path& file) const {
  // Only where the platform hides the position does it matter whether one is stored.
  const bool knowsPosition = !OnWayland();
  const bool positionStored = !knowsPosition && !LoadSettings(file).xpos.empty();
  const std::optional<QPoint> position =
      PositionToStore(knowsPosition, positionStored, window_.pos(), CentredPosition());
  if (!position) return;
  const auto twips = [](int pixels) {
    return NumberText(static_cast<float>(PixelsToTwips(pixels)));
  };
  record.xpos = twips(position->x());
  record.ypos = twips(position->y());
}

void WindowPlacement::KeepOnScreen() {
  if (OnWayland() || recentreWhenFramed_ || restoredAt_) return;
  const std::optional<QPoint> onScreen =
      OnScreenPosition(QRect(window_.pos(), FrameSize()), ScreenAreas());
  if (onScreen && *onScreen != window_.pos()) window_.move(*onScreen);
}

QSize WindowPlacement::FrameMargins() const { return FrameSize() - window_.size(); }

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
  // The native window exists once the widget is shown; its first exposure comes before the
  // first paint, by which the window manager has framed the window.
  if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle()) {
    window_.windowHandle()->installEventFilter(this);
  } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
             window_.windowHandle()->isExposed()) {
    window_.windowHandle()->removeEventFilter(this);
    PlaceFramed();
  }
  return QObject::eventFilter(watched, event);
}

void WindowPlacement::PlaceFramed() {
  // A centred window is centred again with the real outer size.
  if (recentreWhenFramed_) {
    recentreWhenFramed_ = false;
    const QPoint centred = CentredPosition();
    if (centred != window_.pos()) window_.move(centred);
  }
  // A restored window is placed again from its stored position with the real outer size.
  if (restoredAt_) {
    const QPoint restored = RestoredPosition();
    restoredAt_.reset();
    if (restored != window_.pos()) window_.move(restored);
  }
}

QPoint WindowPlacement::RestoredPosition() const {
  const std::optional<QPoint> onScreen =
      OnScreenPosition(QRect(*restoredAt_, FrameSize()), ScreenAreas());
  return onScreen ? *onScreen : CentredPosition();
}

QSize WindowPlacement::FrameSize() const {
  if (window_.frameGeometry().top() < window_.geometry().top()) {
    return window_.frameGeometry().size();
  }
  return window_.size() + QSize(0, kNominalTitleBarPixels);
}

QPoint WindowPlacement::CentredPosition() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return window_.pos();
  const QRect area = screen->geometry();
  const QSize outer = window_.frameGeometry().size();
  const int left = CentredEdgeTwips(PixelsToTwips(area.width()), PixelsToTwips(outer.width()));
  const int top = CentredEdgeTwips(PixelsToTwips(area.height()), PixelsToTwips(outer.height()));
  return area.topLeft() + TwipsPoint(left, top);
}

}  // namespace zunoria
