#include "ui/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QMessageBox>

#include "ui/announcer.h"
#include "ui/form1.h"
#include "ui/key_button.h"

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

QAccessibleInterface* GameInterface(const QString&, QObject* object) {
  if (auto* form = qobject_cast<Form1*>(object)) {
    return new QAccessibleWidget(form, QAccessible::Window);
  }
  if (auto* notice = qobject_cast<Notice*>(object)) {
    return new QAccessibleWidget(notice, QAccessible::Notification);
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

void InstallAccessibleRoles() {
  static const bool installed = [] {
    QAccessible::installFactory(GameInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace zunoria
