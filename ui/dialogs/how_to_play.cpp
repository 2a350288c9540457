#include "ui/dialogs/how_to_play.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include "info/game_facts.h"
#include "ui/look/app_icon.h"
#include "ui/look/display_look.h"
#include "ui/look/game_texts.h"
#include "ui/look/utf8_text.h"

namespace zunoria {
namespace {

const QString kObjectName = Utf8Text(facts::kHowToPlayName);

}  // namespace

QString HowToPlayText() {
  // The guide in the player's language, cut from the README's section in it.
  QFile file(QStringLiteral(":/zunoria/") +
             QCoreApplication::translate("zunoria::HowToPlay", "how_to_play.md",
                                         "the file of the guide in this language"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

HowToPlay::HowToPlay(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      Text(new QTextBrowser(this)) {
  setObjectName(kObjectName);
  setWindowTitle(MenuCaption("mHelp"));
  // Like the game's other boxes: in front of the game, which waits for it, though its clock
  // does not.
  setWindowModality(Qt::ApplicationModal);
  setWindowIcon(AppIcon());
  Text->setObjectName(QStringLiteral("txtHowToPlay"));
  Text->setAccessibleName(windowTitle());
  Text->setMarkdown(HowToPlayText());
  // From the top: the caret, and so the view, starts at the first line.
  Text->moveCursor(QTextCursor::Start);
  // The keys move through the text as through any document: arrows, Page Up and Down, Home
  // and End, and a screen reader's caret reads it line by line.
  Text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  Text->setFocusPolicy(Qt::StrongFocus);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(tr("閉じる"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Text);
  layout->addWidget(buttons);
  resize(DisplayLook().Size({7200, 6000}));
  Text->setFocus();
}

HowToPlay* OpenHowToPlay(QWidget* owner) {
  if (owner) {
    if (auto* open = owner->findChild<HowToPlay*>(kObjectName, Qt::FindDirectChildrenOnly)) {
      open->raise();
      open->activateWindow();
      return open;
    }
  }
  auto* window = new HowToPlay(owner);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

}  // namespace zunoria
