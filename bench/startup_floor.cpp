// The floor for the game's start-up and memory: the least a Qt Widgets program can do to show
// a window of the game's client size with its instruction line in the game's face, so it pays
// for Qt, the X connection and the Japanese font as the game must.
// Usage: zunoria_startup_floor [--stay]   (--stay keeps it running, for the idle figures)
#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "bench/first_frame_probe.h"
#include "game/messages.h"
#include "info/game_facts.h"
#include "ui/look/fonts.h"
#include "ui/look/twips.h"
#include "ui/look/utf8_text.h"

int main(int argc, char* argv[]) {
  const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(zunoria::Utf8Text(zunoria::facts::kGameName));
  window.setFont(zunoria::ControlFont());
  window.setFixedSize(zunoria::WindowSize());
  auto* label = new QLabel(zunoria::Utf8Text(zunoria::kInstruction), &window);
  label->setGeometry(zunoria::TwipsRect(0, 0, 5055, 255));
  if (!stay) new zunoria::bench::FirstFrameProbe(&window);
  window.show();
  return QApplication::exec();
}
