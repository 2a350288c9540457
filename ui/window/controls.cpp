/*
 * Adds text, and a button's Enter key, to what Control builds.
 */
#include "ui/window/controls.h"

namespace zunoria {

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
  QLabel* label = Control<QLabel>(parent, name);
  label->setText(text);
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  QPushButton* button = Control<QPushButton>(parent, name);
  button->setText(text);
  // Qt leaves this off for a button outside a dialog.
  button->setAutoDefault(true);
  return button;
}

}  // namespace zunoria
