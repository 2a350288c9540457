/*
 * Registers a factory that wraps each KeyButton in an accessible button, which lists press ahead
 * of the inherited widget actions, runs it through click() and leaves other actions to
 * QAccessibleWidget.
 */
#include "ui/keypad/key_accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QString>
#include <QStringList>

#include "ui/keypad/key_button.h"

namespace zunoria {
namespace {

class KeyInterface : public QAccessibleWidget {
 public:
  explicit KeyInterface(KeyButton* key) : QAccessibleWidget(key, QAccessible::Button) {}

  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& actionName) override {
    // The cast holds because the constructor takes nothing but a KeyButton.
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

QAccessibleInterface* KeyInterfaceFor(const QString&, QObject* object) {
  // The toolkit asks about objects of other classes too; null leaves those to its other factories.
  if (auto* key = qobject_cast<KeyButton*>(object)) return new KeyInterface(key);
  return nullptr;
}

}  // namespace

void InstallKeyAccessible() {
  // A local static's initialiser runs once, so twenty keys register one factory.
  static const bool installed = [] {
    QAccessible::installFactory(KeyInterfaceFor);
    return true;
  }();
  (void)installed;
}

}  // namespace zunoria
