#pragma once
// A vertical scroll bar control that reports a position between 0 (top) and 1 (bottom).
#include "rt/Function.h"

#include "rt/Display.h"

namespace rt {

class ScrollBar : public Container {
  public:
    ScrollBar(double height = 280, double width = 16);
    // Called with the new position whenever the thumb is dragged or the track tapped.
    void setCallback(rt::Function<void(double)> cb) { cb_ = std::move(cb); }
    double position() const { return pos_; }
    void setPosition(double p, bool notify = false);
    void setTrackHeight(double h);
    Rect selfBounds() const override;
    void drawSelf(Canvas& c) const override;

  private:
    rt::Function<void(double)> cb_;
    double pos_ = 0, h_, w_;
};

}  // namespace rt
