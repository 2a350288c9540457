#include "app/clipboard_handover.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include "app/x11.h"

namespace zunoria {
namespace {

xcb_window_t SelectionOwner(xcb_connection_t* connection, xcb_atom_t selection) {
  const x11::Reply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, selection), nullptr));
  return reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
}

// The manager's answer to the save request: a selection notice to the requestor, for the
// manager's selection (its property None when it refused, which ends the wait all the same).
class SavedWatch : public QAbstractNativeEventFilter {
 public:
  SavedWatch(xcb_window_t requestor, xcb_atom_t manager, QEventLoop& loop)
      : requestor_(requestor), manager_(manager), loop_(loop) {}

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY) return false;
    const auto* notice = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
    if (notice->requestor == requestor_ && notice->selection == manager_) loop_.quit();
    return false;
  }

 private:
  const xcb_window_t requestor_;
  const xcb_atom_t manager_;
  QEventLoop& loop_;
};

}  // namespace

void HandClipboardOver(std::chrono::milliseconds limit) {
  xcb_connection_t* connection = x11::Connection();
  if (connection == nullptr || !QGuiApplication::clipboard()->ownsClipboard()) return;
  const xcb_atom_t manager = x11::Atom(connection, "CLIPBOARD_MANAGER");
  if (manager == XCB_ATOM_NONE || SelectionOwner(connection, manager) == XCB_WINDOW_NONE) return;
  const xcb_atom_t saveTargets = x11::Atom(connection, "SAVE_TARGETS");
  const xcb_atom_t property = x11::Atom(connection, "ZUNORIA_SAVE_TARGETS");
  // The answer comes to a window made for it: the main window may already be gone (destroyed by
  // another client). Selections belong to the whole display, so any screen's root will do.
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return;
  const xcb_window_t window = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);

  QEventLoop loop;
  SavedWatch watch(window, manager, loop);
  QCoreApplication::instance()->installNativeEventFilter(&watch);
  // The request's property, which the new window does not have yet, would list the targets to
  // save; without it the manager saves every target the clipboard offers.
  xcb_convert_selection(connection, window, manager, saveTargets, property, XCB_CURRENT_TIME);
  xcb_flush(connection);
  // The toolkit answers the manager's requests for the clipboard's targets and text while this
  // loop runs; the player's input waits, as the game is closing.
  QTimer::singleShot(limit, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  QCoreApplication::instance()->removeNativeEventFilter(&watch);
  xcb_destroy_window(connection, window);
  xcb_flush(connection);
}

}  // namespace zunoria
