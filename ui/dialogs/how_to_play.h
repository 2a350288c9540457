// 遊び方: the How to play text in a window of its own, to read while playing.
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace zunoria {

// The README's Japanese How to play, as Markdown. The build takes it from the README, so the
// window and the README say the same.
QString HowToPlayText();

// Modal, as the game's other boxes are; Esc or 閉じる closes it.
class HowToPlay : public QDialog {
  Q_OBJECT

 public:
  explicit HowToPlay(QWidget* parent = nullptr);

  QTextBrowser* const Text;
};

// Opens the window in front of owner, or brings forward the one already open; it deletes
// itself when closed.
HowToPlay* OpenHowToPlay(QWidget* owner);

}  // namespace zunoria
