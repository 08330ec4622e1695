// A vertical scroll bar: a track with a thumb. A press on the thumb drags it (it keeps the point
// where it was held); a press on the track beside the thumb pages by one window toward the press,
// and held there it pages again after a short wait, then steadily, until the thumb reaches the
// pointer; the wheel over the bar scrolls a fifth of a window per notch. The thumb's share of the
// track is the share of the content the window shows.
#include "rt/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "rt/Runtime.h"
#include "rt/Stage.h"
#include "rt/Time.h"

namespace rt {
namespace {
constexpr double kMinThumb = 24;
constexpr double kDefaultContent = 6;  // windows of content when the bar has no target
// A held press on the track pages again after this wait, then once every kRepeatMs.
constexpr double kRepeatDelayMs = 400;
constexpr double kRepeatMs = 80;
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
    auto* box = as<Container>(c.get());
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

// -1: the pointer at local y lies above the thumb, 1: below it, 0: on it.
int ScrollBar::sideOfThumb(double y) const {
    double top = thumbTop();
    return y < top ? -1 : y > top + thumbHeight() ? 1 : 0;
}

void ScrollBar::press(Point local) {
    if (int side = sideOfThumb(local.y)) {
        pageToward(side, local.y);
        return;
    }
    grab_ = local.y - thumbTop();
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

// One page toward the press on the track; while the press is held, more follow (after
// kRepeatDelayMs, then every kRepeatMs) as long as the pointer still lies beyond the thumb on
// that side. The release, or the pointer leaving the stage, ends them.
void ScrollBar::pageToward(int side, double pointerY) {
    stopRepeat();
    scrollBy(side * extent().window);
    Stage* s = stage();
    if (!s || sideOfThumb(pointerY) != side) return;
    auto hold = std::make_shared<Hold>();
    hold->side = side;
    hold->y = pointerY;
    hold->stage = s;
    hold_ = hold;
    std::weak_ptr<DisplayObject> weak = shared_from_this();
    hold->move = s->addEventListener(ev::MouseMove, [this, weak, hold](Event& m) {
        if (!weak.expired()) hold->y = globalToLocal({m.stageX, m.stageY}).y;
    });
    auto end = [this, weak, hold](Event&) {
        if (!weak.expired()) stopRepeat();
        else releaseHold(*hold);  // the bar went during the hold: its listeners go too
    };
    hold->up = s->addEventListener(ev::MouseUp, end);
    hold->leave = s->addEventListener(ev::MouseLeave, end);
    repeatAfter(kRepeatDelayMs);
}

void ScrollBar::repeatAfter(double ms) {
    std::weak_ptr<DisplayObject> weak = shared_from_this();
    hold_->timer = delay(ms, [this, weak] {
        if (weak.expired() || !hold_) return;
        hold_->timer = 0;
        // The thumb reached the pointer (or the end of the track), or the bar left the stage:
        // the paging is done.
        if (sideOfThumb(hold_->y) != hold_->side || position() == (hold_->side < 0 ? 0 : 1) || !stage()) {
            stopRepeat();
            return;
        }
        scrollBy(hold_->side * extent().window);
        repeatAfter(kRepeatMs);
    }, weak);
}

void ScrollBar::releaseHold(Hold& hold) {
    if (hold.timer) cancelDelay(hold.timer);
    hold.timer = 0;
    hold.stage->removeEventListener(ev::MouseMove, hold.move);
    hold.stage->removeEventListener(ev::MouseUp, hold.up);
    hold.stage->removeEventListener(ev::MouseLeave, hold.leave);
}

void ScrollBar::stopRepeat() {
    if (!hold_) return;
    std::shared_ptr<Hold> hold = std::move(hold_);
    hold_.reset();
    releaseHold(*hold);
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
