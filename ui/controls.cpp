/*
 * Builds captioned labels and buttons on the Control template, which names and places them; the
 * parent widget owns each one and deletes it.
 */
#include "ui/controls.h"

namespace zunoria {

QLabel* Label(QWidget* parent, const char* name, const QRect& geometry, const QString& text) {
  QLabel* label = Control<QLabel>(parent, name, geometry);
  label->setText(text);
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QRect& geometry, const QString& text) {
  QPushButton* button = Control<QPushButton>(parent, name, geometry);
  button->setText(text);
  button->setAutoDefault(true);
  return button;
}

}  // namespace zunoria
