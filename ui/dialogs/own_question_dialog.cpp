#include "ui/dialogs/own_question_dialog.h"

#include <limits>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/own_question.h"
#include "info/game_facts.h"
#include "ui/look/app_icon.h"
#include "ui/look/game_texts.h"
#include "ui/look/utf8_text.h"

namespace zunoria {

OwnQuestionDialog::OwnQuestionDialog(QWidget* parent, const QString& note)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Input(new QLineEdit(this)),
      Message(new QLabel(this)),
      Buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setObjectName(Utf8Text(facts::kOwnQuestionName));
  setWindowTitle(MenuCaption("mOwn"));
  setWindowIcon(AppIcon());
  setWindowModality(Qt::ApplicationModal);

  auto* prompt = new QLabel(tr("0～9の数字を４個入力してください（同じ数字も使えます）"), this);
  prompt->setBuddy(Input);
  Input->setObjectName(QStringLiteral("txtOwnQuestion"));
  Input->setAccessibleName(tr("問題の数字"));
  // A paste of any length is taken whole and read, blanks and all, rather than cut short where
  // the box would stop: the digits may come after the cut.
  Input->setMaxLength(std::numeric_limits<int>::max());
  // Unlike the answer box this one leaves the input method on: the reader takes the
  // full-width digits a Japanese input method types.
  Message->setObjectName(QStringLiteral("lblOwnQuestion"));
  Message->setAccessibleName(tr("入力の誤り"));
  // Broken only between sentences, never inside a word: the dialog grows to the longest.
  Message->setWordWrap(false);
  Buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(Input);
  layout->addWidget(Message);
  if (!note.isEmpty()) {
    auto* noteLabel = new QLabel(note, this);
    noteLabel->setObjectName(QStringLiteral("lblOwnQuestionNote"));
    layout->addWidget(noteLabel);
    Input->setAccessibleDescription(note);
  }
  layout->addWidget(Buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // OK must not close the dialog by itself: a refusal keeps it open.
  connect(Buttons, &QDialogButtonBox::accepted, this, &OwnQuestionDialog::Submit);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A refusal shown is kept true to what is typed now: mended, it goes.
  connect(Input, &QLineEdit::textChanged, this, [this] {
    if (Message->text().isEmpty()) return;
    ShowRefusal(RefusalText(ReadOwnQuestion(Input->text().toStdString())));
  });
  Input->setFocus();
}

void OwnQuestionDialog::ShowRefusal(QString text) {
  // A line for each sentence, so no word is broken; none after the last.
  text.replace(QStringLiteral(u"。"), QStringLiteral(u"。\n"));
  text.replace(QStringLiteral(". "), QStringLiteral(".\n"));
  if (text.endsWith(u'\n')) text.chop(1);
  Message->setText(text);
  // Heard where the player is typing.
  Input->setAccessibleDescription(text);
}

void OwnQuestionDialog::Submit() {
  const OwnQuestion read = ReadOwnQuestion(Input->text().toStdString());
  if (!read.refusal.empty()) {
    ShowRefusal(RefusalText(read));
    // The typed text kept to mend.
    Input->setFocus();
    Input->selectAll();
    return;
  }
  Message->clear();
  emit questionChosen(QString::fromStdString(read.digits));
  accept();
}

OwnQuestionDialog* OpenOwnQuestion(QWidget* owner, const QString& note) {
  auto* dialog = new OwnQuestionDialog(owner, note);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
  return dialog;
}

}  // namespace zunoria
