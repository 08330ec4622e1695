#pragma once
// A vertical scroll bar control that reports a position between 0 (top) and 1 (bottom).
#include <cstdint>
#include <memory>

#include "rt/Function.h"

#include "rt/Display.h"

namespace rt {

class ScrollBar : public Container {
  public:
    RT_KIND(ScrollBar, Container)
    ScrollBar(double height = 280, double width = 16);
    // Called with the new position whenever the thumb is dragged, the track is pressed (again
    // and again while held), the wheel turns or scrollTo / scrollBy moves the bar.
    void setCallback(rt::Function<void(double)> cb) { cb_ = std::move(cb); }
    // What the bar scrolls: `content`'s height, measured whenever the bar needs it, against the
    // `window` units of it that show. That gives the range, the page (one window) and the
    // thumb's share of the track. Without it the bar acts as if its content were six windows.
    void setScrollTarget(std::weak_ptr<DisplayObject> content, double window);
    double position() const;
    void setPosition(double p, bool notify = false);
    // Units of content scrolled past the top of the window (0 to the range).
    double offset() const;
    // Scrolls to this offset (held in range), or by this many units of content (positive:
    // toward the bottom), and reports the new position.
    void scrollTo(double units);
    void scrollBy(double units);
    // Wheel notches, positive when turned away from the user (toward the top): one notch
    // scrolls a fifth of the window. Ignored while a child of the content is dragged.
    void wheel(double notches);
    void setTrackHeight(double h);
    Rect selfBounds() const override;
    void drawSelf(Canvas& c) const override;

  private:
    struct Extent {
        double window, content;
    };
    Extent extent() const;
    bool contentInFlux() const;
    double range() const;
    double thumbHeight() const;
    double thumbTop() const;
    void press(Point local);
    int sideOfThumb(double localY) const;
    void pageToward(int side, double pointerY);
    void repeatAfter(double ms);
    void stopRepeat();
    void contentMayHaveChanged();

    rt::Function<void(double)> cb_;
    std::weak_ptr<DisplayObject> content_;
    double window_ = 0;
    double lastContent_ = -1;  // the content height the thumb was last drawn for
    bool watching_ = false;
    double offset_ = 0, h_, w_;
    double grab_ = 0;  // where on the thumb the pointer holds it (track units from its top)
    // A press held on the track: the side it pages toward, the pointer's latest local y, the
    // stage listeners that follow it and the pending repeat.
    struct Hold {
        int side = 0;
        double y = 0;
        Stage* stage = nullptr;
        ListenerId move = 0, up = 0, leave = 0;
        std::uint64_t timer = 0;
    };
    std::shared_ptr<Hold> hold_;
    static void releaseHold(Hold& hold);
};

}  // namespace rt
