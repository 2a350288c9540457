#include "app/window_gone.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <string_view>

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include "app/x11.h"

namespace zunoria {
namespace {

// ICCCM's WithdrawnState: the window manager no longer manages the window.
constexpr std::uint32_t kWithdrawn = 0;
// How long an unmapped window is given for its window manager to record why.
constexpr int kSettleMs = 250;

using x11::Connection;
using x11::Reply;

}  // namespace

WindowGoneWatch::WindowGoneWatch(QWidget* window)
    : QObject(window), window_(window), settle_(new QTimer(this)) {
  settle_->setSingleShot(true);
  settle_->setInterval(kSettleMs);
  connect(settle_, &QTimer::timeout, this, &WindowGoneWatch::CheckWithdrawn);
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return;
  constexpr std::string_view kWmState = "WM_STATE";
  wmStateRequest_ = xcb_intern_atom(connection, 0, kWmState.size(), kWmState.data()).sequence;
  QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowGoneWatch::~WindowGoneWatch() {
  if (!QCoreApplication::instance()) return;
  QCoreApplication::instance()->removeNativeEventFilter(this);
  if (xcb_connection_t* connection = Connection(); connection && wmStateRequest_ != 0) {
    xcb_discard_reply(connection, wmStateRequest_);
  }
}

unsigned int WindowGoneWatch::WmState() {
  xcb_connection_t* connection = Connection();
  if (wmStateRequest_ == 0 || connection == nullptr) return wmState_;
  const Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom_cookie_t{wmStateRequest_}, nullptr));
  wmStateRequest_ = 0;
  wmState_ = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  return wmState_;
}

bool WindowGoneWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (reported_ || eventType != "xcb_generic_event_t") return false;
  const xcb_window_t own = window_->internalWinId();
  if (own == 0) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  switch (event->response_type & ~0x80) {
    case XCB_DESTROY_NOTIFY:
      // The game never destroys its main window while it runs; when Qt makes a new one, the
      // old one's notice names a window that is no longer the widget's.
      if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == own) Report();
      break;
    case XCB_UNMAP_NOTIFY:
      if (reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == own &&
          window_->isVisible()) {
        WmState();  // before the window manager's change of it can arrive
        settle_->start();
      }
      break;
    case XCB_PROPERTY_NOTIFY: {
      const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (property->window == own && property->atom == wmState_ && settle_->isActive()) {
        settle_->start(0);
      }
      break;
    }
    default:
      break;
  }
  return false;
}

void WindowGoneWatch::CheckWithdrawn() {
  // Hidden by the game itself, or being closed by it.
  if (reported_ || !window_->isVisible()) return;
  xcb_connection_t* connection = Connection();
  const xcb_window_t own = window_->internalWinId();
  if (connection == nullptr || own == 0) return;
  const Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, own), nullptr));
  if (!attributes) {
    Report();  // destroyed meanwhile
    return;
  }
  if (attributes->map_state != XCB_MAP_STATE_UNMAPPED) return;
  const xcb_atom_t wmState = WmState();
  const Reply<xcb_get_property_reply_t> state(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, own, wmState, wmState, 0, 2), nullptr));
  // No state at all: no window manager manages the window, or it has let go of it.
  const bool withdrawn =
      !state || state->type == XCB_NONE || xcb_get_property_value_length(state.get()) < 4 ||
      *static_cast<const std::uint32_t*>(xcb_get_property_value(state.get())) == kWithdrawn;
  if (withdrawn) Report();
}

void WindowGoneWatch::Report() {
  if (reported_) return;
  reported_ = true;
  settle_->stop();
  // Not from inside Qt's handling of the X event.
  QMetaObject::invokeMethod(this, &WindowGoneWatch::gone, Qt::QueuedConnection);
}

}  // namespace zunoria
