#include "ui/a11y/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMessageBox>

#include <QVariant>
#include <QWidget>

namespace zunoria {
namespace {

// Where a widget keeps the role SetAccessibleRole gave it.
constexpr char kRoleProperty[] = "zunoriaAccessibleRole";

QAccessibleInterface* GameInterface(const QString&, QObject* object) {
  if (const QVariant role = object ? object->property(kRoleProperty) : QVariant();
      role.isValid() && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
  }
  // A box that only informs is a dialog; the toolkit makes every message box an alert, which a
  // screen reader speaks as a warning.
  if (auto* box = qobject_cast<QMessageBox*>(object);
      box && box->icon() == QMessageBox::Information) {
    return new QAccessibleWidget(box, QAccessible::Dialog);
  }
  return nullptr;
}

}  // namespace

void SetAccessibleRole(QWidget& widget, QAccessible::Role role) {
  static const bool installed = [] {
    QAccessible::installFactory(GameInterface);
    return true;
  }();
  (void)installed;
  widget.setProperty(kRoleProperty, static_cast<int>(role));
}

}  // namespace zunoria
