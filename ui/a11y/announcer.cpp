#include "ui/a11y/announcer.h"

#include <utility>

#include <QTimer>

#include "ui/a11y/accessible_roles.h"

namespace zunoria {
namespace {

// Each notice shows on a turn of the event loop of its own, a little after the one before, so a
// screen reader gets them as separate events in their order.
constexpr int kNoticeSpacingMs = 100;
// Long enough for a busy screen reader to come to the event and read the name; a notice is then
// gone, so a long game leaves no trail of them.
constexpr int kNoticeLifeMs = 10000;

}  // namespace

Notice::Notice(const QString& text, QWidget* window) : QWidget(window) {
  SetAccessibleRole(*this, QAccessible::Notification);
  setObjectName(QStringLiteral("Notice"));
  setAccessibleName(text);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_DeleteOnClose);
  setGeometry(0, 0, 0, 0);
  QTimer::singleShot(kNoticeLifeMs, this, &QWidget::close);
}

Announcer::Announcer(QWidget* window) : QObject(window), window_(window), pacer_(new QTimer(this)) {
  setObjectName(QStringLiteral("Announcer"));
  pacer_->setSingleShot(true);
  pacer_->setInterval(kNoticeSpacingMs);
  connect(pacer_, &QTimer::timeout, this, &Announcer::ShowNext);
}

void Announcer::Announce(const QString& text, std::function<void()> then) {
  if (text.isEmpty()) return;
  waiting_.append({text, std::move(then)});
  if (!pacer_->isActive()) pacer_->start(0);
}

void Announcer::ShowNext() {
  if (waiting_.isEmpty()) return;
  Waiting next = waiting_.takeFirst();
  (new Notice(next.text, window_))->show();
  if (!waiting_.isEmpty()) pacer_->start(kNoticeSpacingMs);
  if (next.then) next.then();
}

}  // namespace zunoria
