#include "ui/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/announcer.h"
#include "ui/form1.h"

namespace zunoria {
namespace {

QAccessibleInterface* GameInterface(const QString&, QObject* object) {
  if (auto* form = qobject_cast<Form1*>(object)) {
    return new QAccessibleWidget(form, QAccessible::Window);
  }
  if (auto* announcer = qobject_cast<Announcer*>(object)) {
    return new QAccessibleWidget(announcer, QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(GameInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace zunoria
