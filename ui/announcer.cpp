#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zunoria {
namespace {

QAccessibleInterface* NotificationInterface(const QString&, QObject* object) {
  auto* announcer = qobject_cast<Announcer*>(object);
  return announcer ? new QAccessibleWidget(announcer, QAccessible::Notification) : nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  static const bool registered = [] {
    QAccessible::installFactory(NotificationInterface);
    return true;
  }();
  (void)registered;
  setObjectName(QStringLiteral("Announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  // Shown with the window it would be read out with nothing to say.
  hide();
}

void Announcer::Announce(const QString& text) {
  setAccessibleName(text);
  // Without an assistive tool listening there is nobody to tell; the window stays as it is.
  if (!QAccessible::isActive()) return;
  // Shown again, even with the same text: a second wrong answer deserves its verdict too.
  hide();
  show();
}

}  // namespace zunoria
