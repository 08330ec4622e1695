// A vertical scroll bar: a track with a thumb. A press on the thumb drags it (it keeps the point
// where it was held); a press on the track beside the thumb pages by one window toward the press;
// the wheel over the bar scrolls a fifth of a window per notch. The thumb's share of the track is
// the share of the content the window shows.
#include "rt/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "rt/Runtime.h"
#include "rt/Stage.h"

namespace rt {
namespace {
constexpr double kMinThumb = 24;
constexpr double kDefaultContent = 6;  // windows of content when the bar has no target
}  // namespace

ScrollBar::ScrollBar(double height, double width) : h_(std::max(1.0, height)), w_(std::max(1.0, width)) {
    addEventListener(ev::MouseDown, [this](Event& e) { press(globalToLocal({e.stageX, e.stageY})); });
    addEventListener(ev::MouseWheel, [this](Event& e) { wheel(e.delta); });
}

void ScrollBar::setScrollTarget(std::weak_ptr<DisplayObject> content, double window) {
    content_ = std::move(content);
    window_ = std::max(1.0, window);
    auto c = content_.lock();
    lastContent_ = c ? c->height() : -1;
    touch();
    if (!watching_ && Runtime::get().started()) {
        watching_ = true;
        std::weak_ptr<DisplayObject> weak = shared_from_this();
        Runtime::get().onChanged(weak, [weak] {
            if (auto self = std::static_pointer_cast<ScrollBar>(weak.lock())) self->contentMayHaveChanged();
        });
    }
}

// While one of the content's own children is dragged, the content's bounds follow the pointer.
bool ScrollBar::contentInFlux() const {
    auto c = content_.lock();
    Stage* s = stage();
    auto* drag = s ? s->dragTarget() : nullptr;
    auto* box = dynamic_cast<const Container*>(c.get());
    return drag && box && box->contains(drag);
}

ScrollBar::Extent ScrollBar::extent() const {
    auto c = content_.lock();
    if (!c) return {1, kDefaultContent};
    // The extent measured before a drag stands while it lasts.
    if (contentInFlux() && lastContent_ >= 0) return {window_, lastContent_};
    return {window_, c->height()};
}

double ScrollBar::range() const {
    Extent e = extent();
    return std::max(0.0, e.content - e.window);
}

double ScrollBar::thumbHeight() const {
    Extent e = extent();
    if (e.content <= e.window) return h_;
    return std::clamp(h_ * e.window / e.content, std::min(kMinThumb, h_), h_);
}

double ScrollBar::thumbTop() const { return position() * (h_ - thumbHeight()); }

double ScrollBar::position() const {
    double r = range();
    return r > 0 ? std::clamp(offset_ / r, 0.0, 1.0) : 0;
}

double ScrollBar::offset() const { return std::clamp(offset_, 0.0, range()); }

void ScrollBar::setPosition(double p, bool notify) {
    if (std::isnan(p)) return;
    double o = std::clamp(p, 0.0, 1.0) * range();
    if (o != offset_) touch();
    offset_ = o;
    if (notify && cb_) cb_(position());
}

void ScrollBar::scrollTo(double units) {
    if (std::isnan(units)) return;
    double o = std::clamp(units, 0.0, range());
    if (o != offset_) touch();
    offset_ = o;
    if (cb_) cb_(position());
}

// From where the content stands now: after it shrank, the offset is first taken back into range.
void ScrollBar::scrollBy(double units) { scrollTo(offset() + units); }

void ScrollBar::wheel(double notches) {
    // During a drag out of the content the wheel waits: the range measured by the bar's owner
    // would follow the dragged child.
    if (!std::isfinite(notches) || notches == 0 || contentInFlux()) return;
    scrollBy(-notches * extent().window / 5);
}

void ScrollBar::press(Point local) {
    double top = thumbTop(), th = thumbHeight();
    if (local.y < top || local.y > top + th) {
        scrollBy(local.y < top ? -extent().window : extent().window);
        return;
    }
    grab_ = local.y - top;
    Stage* s = stage();
    if (!s) return;
    std::weak_ptr<DisplayObject> weak = shared_from_this();
    auto ids = std::make_shared<std::pair<ListenerId, ListenerId>>(0, 0);
    ids->first = s->addEventListener(ev::MouseMove, [this, weak](Event& m) {
        if (weak.expired()) return;
        // The thumb follows by height only, also when the pointer strays off the bar.
        double span = h_ - thumbHeight();
        double y = globalToLocal({m.stageX, m.stageY}).y - grab_;
        setPosition(span > 0 ? y / span : 0, true);
    });
    ids->second = s->addEventListener(ev::MouseUp, [s, ids](Event&) {
        s->removeEventListener(ev::MouseMove, ids->first);
        s->removeEventListener(ev::MouseUp, ids->second);
    });
}

void ScrollBar::contentMayHaveChanged() {
    if (content_.expired()) return;
    double c = extent().content;
    if (c == lastContent_) return;
    lastContent_ = c;
    touch();  // the thumb's size and place follow the content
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
    double th = thumbHeight();
    c.setFill(Color::rgb(0xC9822E, 0.9));
    c.beginPath();
    c.roundRect(1, thumbTop(), w_ - 2, th, (w_ - 2) / 2);
    c.fill();
}

}  // namespace rt
