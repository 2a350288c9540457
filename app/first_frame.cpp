#include "app/first_frame.h"

#include <chrono>

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace zunoria {
namespace {

constexpr std::chrono::seconds kNoPaintPatience{3};
// After the first paint the window system still has the frame to show, and the game its own
// first events (the focus, the caret) to handle; no player acts within this.
constexpr std::chrono::milliseconds kAfterPaint{200};

class FirstFrameWatch : public QObject {
 public:
  FirstFrameWatch(QWidget& window, std::function<void()> action)
      : QObject(&window), action_(std::move(action)) {
    window.installEventFilter(this);
    patience_.setSingleShot(true);
    patience_.callOnTimeout(this, &FirstFrameWatch::Run);
    patience_.start(kNoPaintPatience);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      patience_.start(kAfterPaint);
    }
    // A window closed before then (the game ended at once) still has it, before its close.
    if (event->type() == QEvent::Close) Run();
    return false;
  }

 private:
  void Run() {
    patience_.stop();
    if (!action_) return;
    auto action = std::move(action_);
    action_ = nullptr;
    action();
    deleteLater();
  }

  std::function<void()> action_;
  QTimer patience_;
  bool painted_ = false;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> action) {
  new FirstFrameWatch(window, std::move(action));
}

}  // namespace zunoria
