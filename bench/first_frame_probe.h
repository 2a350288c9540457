// Start-up measurement: watches one top-level window and, once its first frame has been painted
// and the X server holds it, prints the moment on CLOCK_MONOTONIC and ends the process. The
// start-up runner compares that moment with the one it took just before starting the program.
#pragma once

#include <QObject>

class QWidget;

namespace zunoria::bench {

class FirstFrameProbe : public QObject {
 public:
  // Watches window, which must be a top-level widget that is not yet shown.
  explicit FirstFrameProbe(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Report();

  QWidget* window_;
  bool painted_ = false;
};

}  // namespace zunoria::bench
