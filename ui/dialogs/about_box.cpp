#include "ui/dialogs/about_box.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>

#include "info/app_info.h"
#include "info/game_facts.h"
#include "ui/a11y/announcer.h"
#include "ui/look/app_icon.h"
#include "ui/look/fonts.h"
#include "ui/look/game_texts.h"
#include "ui/look/twips.h"
#include "ui/look/twips_layout.h"
#include "ui/look/utf8_text.h"

namespace zunoria {

namespace {

constexpr int kClientWidth = 3945;
constexpr int kClientHeight = 1125;

// The etched rule: a white line with a two-pixel dark line under it. Its three lines start left
// of the box and run far past its right edge, so only the part inside the box is kept.
constexpr int kRuleLeft = -135;
constexpr int kRuleRight = 10330;
constexpr int kRuleLightTop = 870;
constexpr int kRuleDarkTop = 885;
constexpr int kRuleDarkThickness = 2;

// A line's pixels at scale, never none.
int LinePixels(int pixels, TwipScale scale) { return qMax(1, qRound(pixels * scale.Factor())); }

// Pixels between the notice's line and the box's bottom edge, at 100 %.
constexpr int kNoticeMargin = 2;

class EtchedRule : public QWidget {
 public:
  EtchedRule(QWidget* parent, TwipScale scale) : QWidget(parent), scale_(scale) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int lightRow = scale_.Pixels(kRuleLightTop) - y();
    const int darkRow = scale_.Pixels(kRuleDarkTop) - y();
    painter.fillRect(0, lightRow, width(), LinePixels(1, scale_), Qt::white);
    painter.fillRect(0, darkRow, width(), LinePixels(kRuleDarkThickness, scale_),
                     palette().color(QPalette::WindowText));
  }

 private:
  const TwipScale scale_;
};

QLabel* AddLabel(QWidget* box, const char* name, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, box);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent, TwipScale scale)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      announcer_(new Announcer(this)) {
  setObjectName(Utf8Text(facts::kAboutBoxName));
  setWindowTitle(MenuCaption("mver"));
  setWindowIcon(AppIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(scale.Size({kClientWidth, kClientHeight}));
  // The proportional Gothic of the game's windows: in a fixed-pitch face the "©" and the
  // Latin letters of the notice would stand spaced out.
  setFont(ScaledFont(ControlFont(), scale));

  auto* image = AddLabel(this, "Image1", QString(), scale.Rect({180, 210, 480, 480}));
  image->setPixmap(AppIconPixmap(scale.Pixels(480), devicePixelRatioF()));
  image->setAccessibleName(Utf8Text(facts::kGameName));

  AddLabel(this, "Label3", Utf8Text(facts::kGameName), scale.Rect({840, 180, 1935, 285}))
      ->setFont(ScaledFont(MinchoFont(12, true), scale));
  AddLabel(this, "Label2", QStringLiteral("Version ") + QString::fromLatin1(kVersion),
           scale.Rect({1515, 525, 1515, 285}))
      ->setFont(ScaledFont(RomanFont(9.75, true), scale));
  QLabel* notice = AddLabel(this, "Label1", QStringLiteral("© 2026 The Zunoria Authors"),
                            scale.Rect({780, 930, 2775, 225}));
  // The label reaches past the box's bottom edge: the line is set in the game's face, as
  // large as still ends clear of the edge.
  QFont face = ScaledFont(ControlFont(), scale);
  const int room = height() - notice->y() - LinePixels(kNoticeMargin, scale);
  while (face.pointSizeF() > 6 * scale.Factor() && QFontMetrics(face).height() > room) {
    face.setPointSizeF(face.pointSizeF() - 0.5);
  }
  notice->setFont(face);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setGeometry(scale.Rect({3075, 120, 795, 345}));
  ok->setDefault(true);
  ok->setFocus();
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* rule = new EtchedRule(this, scale);
  rule->setObjectName(QStringLiteral("Line1"));
  const int ruleLeft = qMax(0, scale.Pixels(kRuleLeft));
  const int ruleRight = qMin(width(), scale.Pixels(kRuleRight));
  const int ruleTop = scale.Pixels(kRuleLightTop);
  const int ruleBottom = scale.Pixels(kRuleDarkTop) + LinePixels(kRuleDarkThickness, scale);
  rule->setGeometry(ruleLeft, ruleTop, ruleRight - ruleLeft, ruleBottom - ruleTop);

  // Centred on the screen the owner is on, or the primary one. The window manager has not
  // framed the box yet, so the owner's frame stands in for the size of the box's own.
  QSize outer = size();
  QScreen* screen = QGuiApplication::primaryScreen();
  if (parent != nullptr) {
    const QWidget* owner = parent->window();
    outer += owner->frameGeometry().size() - owner->geometry().size();
    screen = owner->screen();
  }
  if (screen != nullptr) {
    move(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer, screen->geometry()).topLeft());
  }
}

QString AboutBox::Text() const {
  QStringList lines;
  for (const char* name : {"Label3", "Label2", "Label1"}) {
    if (const auto* label = findChild<QLabel*>(QLatin1StringView(name)))
      lines.append(label->text());
  }
  return lines.join(QStringLiteral(", "));
}

void AboutBox::changeEvent(QEvent* event) {
  // A screen reader reads out the box's title and its focused button as it opens, and of its
  // labels only some; the whole text follows them, once.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !spoken_) {
    spoken_ = true;
    announcer_->Announce(Text());
  }
  QDialog::changeEvent(event);
}

}  // namespace zunoria
