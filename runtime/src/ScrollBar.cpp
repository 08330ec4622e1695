// A vertical scroll bar: a track with a thumb. A press on the bar moves the thumb there and the
// thumb follows the pointer until release.
#include "rt/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "rt/Stage.h"

namespace rt {
namespace {
double thumbHeight(double h) { return std::max(24.0, h / 6); }
}  // namespace

ScrollBar::ScrollBar(double height, double width) : h_(std::max(1.0, height)), w_(std::max(1.0, width)) {
    addEventListener(ev::MouseDown, [this](Event& e) {
        auto track = [this](double stageX, double stageY) {
            Point local = globalToLocal({stageX, stageY});
            double th = thumbHeight(h_);
            double span = h_ - th;
            setPosition(span > 0 ? (local.y - th / 2) / span : 0, true);
        };
        track(e.stageX, e.stageY);
        Stage* s = stage();
        if (!s) return;
        std::weak_ptr<DisplayObject> weak = shared_from_this();
        auto ids = std::make_shared<std::pair<ListenerId, ListenerId>>(0, 0);
        ids->first = s->addEventListener(ev::MouseMove, [weak, track](Event& m) {
            if (!weak.expired()) track(m.stageX, m.stageY);
        });
        ids->second = s->addEventListener(ev::MouseUp, [s, ids](Event&) {
            s->removeEventListener(ev::MouseMove, ids->first);
            s->removeEventListener(ev::MouseUp, ids->second);
        });
    });
}

void ScrollBar::setPosition(double p, bool notify) {
    if (std::isnan(p)) return;
    p = std::clamp(p, 0.0, 1.0);
    bool changed = p != pos_;
    pos_ = p;
    if (changed) touch();
    if (notify && cb_) cb_(pos_);
}

void ScrollBar::setTrackHeight(double h) {
    h_ = std::max(1.0, h);
    touch();
}

Rect ScrollBar::selfBounds() const { return {0, 0, w_, h_}; }

void ScrollBar::drawSelf(Canvas& c) const {
    // A dark groove and a warm iron thumb, in the game's palette.
    c.setFill(Color::rgb(0x000000, 0.45));
    c.beginPath();
    c.roundRect(0, 0, w_, h_, w_ / 2);
    c.fill();
    double th = thumbHeight(h_);
    c.setFill(Color::rgb(0xC9822E, 0.9));
    c.beginPath();
    c.roundRect(1, pos_ * (h_ - th), w_ - 2, th, (w_ - 2) / 2);
    c.fill();
}

}  // namespace rt
