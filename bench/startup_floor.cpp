// The floor for the game's start-up and memory: the least a Qt Widgets program can do to show
// a window of the game's client size with its instruction line in the game's face, so it pays
// for Qt, the X connection and the Japanese font as the game must.
// Usage: zunoria_startup_floor [--stay]   (--stay keeps it running, for the idle figures)
#include <cstring>
#include <string_view>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "bench/first_frame_probe.h"
#include "game/messages.h"
#include "ui/fonts.h"
#include "ui/twips.h"

int main(int argc, char* argv[]) {
  const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Zunoria"));
  window.setFont(zunoria::ControlFont());
  window.setFixedSize(zunoria::TwipsSize(4155, 1770));
  const std::string_view text = zunoria::kInstruction;
  auto* label =
      new QLabel(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), &window);
  label->setGeometry(zunoria::TwipsRect(0, 0, 5055, 255));
  if (!stay) new zunoria::bench::FirstFrameProbe(&window);
  window.show();
  return QApplication::exec();
}
