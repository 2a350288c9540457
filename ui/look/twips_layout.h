// A window's controls placed in twips and their fonts in points, placed and sized again in pixels
// whenever the pixels per twip change.
#pragma once

#include <vector>

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "ui/look/twips.h"

namespace zunoria {

class TwipsLayout {
 public:
  // Puts widget at twips, at the present scale and at every later one.
  void Place(QWidget* widget, const QRect& twips);
  // Puts widget's top left corner at twips, leaving its size to widget itself.
  void Move(QWidget* widget, const QPoint& twips);
  // Gives widget font at the present scale, its point size growing with every later scale.
  void SetFont(QWidget* widget, const QFont& font);

  void Apply(TwipScale scale);
  TwipScale Scale() const { return scale_; }

 private:
  struct Placed {
    QPointer<QWidget> widget;
    QRect twips;
    bool sized;
  };
  struct Fonted {
    QPointer<QWidget> widget;
    QFont font;
  };

  void Put(const Placed& entry) const;

  std::vector<Placed> placed_;
  std::vector<Fonted> fonted_;
  TwipScale scale_;
};

// font with its point size at scale.
QFont ScaledFont(QFont font, TwipScale scale);

}  // namespace zunoria
