#include "ui/look/display_look.h"

#include <optional>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtMath>

#include "ui/look/fonts.h"
#include "ui/look/scaled_style.h"
#include "ui/look/screen_fit.h"
#include "ui/look/twips_layout.h"

namespace zunoria {
namespace {

bool Framed(const QWidget& window) {
  return window.frameGeometry().top() < window.geometry().top();
}

// Before the window manager has framed a window its frame is unknown: the owner's stands in for
// it, or a title bar of about what common themes draw.
QMargins FrameMargins(const QWidget& window) {
  const auto margins = [](const QWidget& framed) {
    const QRect outer = framed.frameGeometry();
    const QRect inner = framed.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
  };
  if (Framed(window)) return margins(window);
  if (const QWidget* owner = window.parentWidget(); owner && Framed(*owner->window()))
    return margins(*owner->window());
  return {0, 24, 0, 0};
}

// Moves window the least that puts its whole frame on a screen's room for windows.
void KeepOnScreen(QWidget& window) {
  if (QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"))) return;
  QList<QRect> rooms;
  for (const QScreen* screen : QGuiApplication::screens()) rooms << screen->availableGeometry();
  const QMargins margins = FrameMargins(window);
  const QRect frame = window.geometry().marginsAdded(margins);
  const std::optional<QPoint> onScreen = OnScreenPosition(frame, rooms);
  if (!onScreen || *onScreen == frame.topLeft()) return;
  // Until the window is framed, its position is its client area's.
  window.move(Framed(window) ? *onScreen : *onScreen + QPoint(margins.left(), margins.top()));
}

TwipScale& Present() {
  static TwipScale scale;
  return scale;
}

QFont LookFont() { return ScaledFont(ControlFont(), Present()); }

// Places box once more when it is first exposed after it shows: by then the window manager has
// framed it, and where it stands with its real frame is known.
class PlaceWhenFramed : public QObject {
 public:
  explicit PlaceWhenFramed(QDialog& box) : QObject(&box), box_(box) {
    box.windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched == box_.windowHandle() &&
        box_.windowHandle()->isExposed()) {
      watched->removeEventFilter(this);
      KeepOnScreen(box_);
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QDialog& box_;
};

// Sees every box of the application just before it shows, and as it changes its size: one drawn
// up for one size may be larger than another screen holds, one centred on a main window at a
// screen's edge stands partly off it (Qt keeps only the left and top edges of the frame on the
// screen), and one that grows to say more (a refusal under 問題を入力) may grow past the edge.
// And keeps the game's face for the application: a desktop's theme (qt6ct) sets its own once the
// game has started, and again whenever its settings change.
class BoxesOnScreen : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationFontChange && watched == qApp &&
        QApplication::font() != LookFont()) {
      QTimer::singleShot(0, this, [] {
        if (QApplication::font() != LookFont()) QApplication::setFont(LookFont());
      });
    }
    if ((type == QEvent::Show || type == QEvent::Resize) && watched->isWidgetType()) {
      if (auto* box = qobject_cast<QDialog*>(watched); box && box->isWindow()) {
        if (type == QEvent::Show && !event->spontaneous()) {
          // Before the box places itself, at the size it is then given.
          FitToScreen(*box);
          if (box->windowHandle()) new PlaceWhenFramed(*box);
        }
        // Once it has placed itself.
        QTimer::singleShot(0, box, [box] {
          if (box->isVisible()) KeepOnScreen(*box);
        });
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

// The desktop's style at scale, made anew from its name; the one it replaces is Qt's to delete.
void SetStyle(TwipScale scale) {
  QStyle* const now = QApplication::style();
  const auto* scaled = dynamic_cast<const ScaledStyle*>(now);
  const double was = scaled ? scaled->Factor() : 1.0;
  if (qFuzzyCompare(was, scale.Factor())) return;
  QString name = (scaled ? scaled->baseStyle() : now)->name();
  QStyle* base = QStyleFactory::create(name);
  if (!base) base = QStyleFactory::create(QStringLiteral("Fusion"));
  if (!base) return;
  QApplication::setStyle(scale.Percent() == 100 ? base : new ScaledStyle(base, scale.Factor()));
}

}  // namespace

void SetDisplayLook(TwipScale scale) {
  static BoxesOnScreen* const fit = [] {
    auto* filter = new BoxesOnScreen(qApp);
    qApp->installEventFilter(filter);
    return filter;
  }();
  Q_UNUSED(fit);
  Present() = scale;
  SetStyle(scale);
  QApplication::setFont(LookFont());
}

TwipScale DisplayLook() { return Present(); }

QSize LookSize(const QSize& at100) {
  const double factor = Present().Factor();
  return {qRound(at100.width() * factor), qRound(at100.height() * factor)};
}

}  // namespace zunoria
