#include "ui/announcer.h"

#include <QAccessible>

#include "ui/accessible_roles.h"

namespace zunoria {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  InstallAccessibleRoles();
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
