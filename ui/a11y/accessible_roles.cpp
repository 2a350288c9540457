#include "ui/a11y/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QMessageBox>

#include <QVariant>
#include <QWidget>

#include "ui/keypad/key_button.h"

namespace zunoria {
namespace {

// A key's press action clicks it at once. The toolkit's own animates the click, and a second
// press within the animation's tenth of a second was swallowed while it still reported success.
class KeyInterface : public QAccessibleWidget {
 public:
  explicit KeyInterface(KeyButton* key) : QAccessibleWidget(key, QAccessible::Button) {}

  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& actionName) override {
    auto* key = static_cast<KeyButton*>(widget());
    if (actionName == pressAction()) {
      if (key->isEnabled()) key->click();
      return;
    }
    QAccessibleWidget::doAction(actionName);
  }

  QStringList keyBindingsForAction(const QString& actionName) const override {
    if (actionName == pressAction()) return {QStringLiteral("Space"), QStringLiteral("Return")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
  }
};

// Where a widget keeps the role SetAccessibleRole gave it.
constexpr char kRoleProperty[] = "zunoriaAccessibleRole";

QAccessibleInterface* GameInterface(const QString&, QObject* object) {
  if (const QVariant role = object ? object->property(kRoleProperty) : QVariant();
      role.isValid() && object->isWidgetType()) {
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
  }
  if (auto* key = qobject_cast<KeyButton*>(object)) return new KeyInterface(key);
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
