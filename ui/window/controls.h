// The main window's controls, each named as the game's code and tests know it; the window places
// them from its layout in twips.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace zunoria {

// A control of the main window. Only the window's background and the countdown label open the
// game's menu; a right press anywhere else must not travel on to the window.
template <typename Widget>
Widget* Control(QWidget* parent, const char* name) {
  auto* widget = new Widget(parent);
  widget->setObjectName(QLatin1StringView(name));
  widget->setAttribute(Qt::WA_NoMousePropagation);
  return widget;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text);

// Enter presses the button that has the focus, so after a correct answer Enter deals the next
// question; neither button is a default button that Enter presses from elsewhere.
QPushButton* Button(QWidget* parent, const char* name, const QString& text);

}  // namespace zunoria
