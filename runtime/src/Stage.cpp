// Pointer and key routing. The target of a pointer event is the topmost visible, mouse-enabled
// object under the point: children are searched from the top down; a container with
// mouseChildren false takes the hits of its whole subtree; art that cannot be a target by itself
// (bitmaps) belongs to its container. The runtime's overlay (dialogs) is searched before the stage.
#include "rt/Stage.h"

#include <cmath>
#include <string>
#include <vector>

#include "rt/Runtime.h"

namespace rt {
namespace {

bool subtreeHit(const DisplayObject& o, Point stagePt) {
    if (!o.visible()) return false;
    if (o.hitSelf(o.globalToLocal(stagePt))) return true;
    if (auto* c = as<Container>(&o))
        for (const auto& ch : c->children())
            if (subtreeHit(*ch, stagePt)) return true;
    return false;
}

// The target among c's children (nullptr for none). `passive` is set when art of c that
// cannot be a target by itself was hit (then objects below do not get the hit either).
DisplayObject* pick(const Container& c, Point p, bool& passive) {
    const auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject* child = it->get();
        if (!child->visible()) continue;
        if (auto* cc = as<Container>(child)) {
            if (!cc->mouseChildren) {
                if (cc->mouseEnabled && subtreeHit(*cc, p)) return cc;
                continue;
            }
            bool inner = false;
            if (DisplayObject* t = pick(*cc, p, inner)) return t;
            if (cc->mouseEnabled && (inner || cc->hitSelf(cc->globalToLocal(p)))) return cc;
            continue;  // a mouse-disabled container lets its own art be clicked through
        }
        if (auto* io = as<InteractiveObject>(child)) {
            if (io->mouseEnabled && io->hitSelf(io->globalToLocal(p))) return io;
            continue;
        }
        if (child->hitSelf(child->globalToLocal(p))) {
            passive = true;
            return nullptr;
        }
    }
    return nullptr;
}

// Target in the overlay first, then on the stage; nullptr means the stage itself.
DisplayObject* pickAll(const Stage& s, Point p, bool withOverlay) {
    bool passive = false;
    if (withOverlay && Runtime::get().started()) {
        Container& ov = Runtime::get().overlay();
        if (ov.visible()) {
            if (DisplayObject* t = pick(ov, p, passive)) return t;
            if (passive) return nullptr;
        }
    }
    return pick(s, p, passive);
}

}  // namespace

Stage::Stage() { setName("stage"); }

DisplayObject* Stage::hitTarget(Point p) const { return pickAll(*this, p, false); }
DisplayObject* Stage::pointerTarget(Point p) const { return pickAll(*this, p, true); }

bool Stage::handCursorAt(Point p) const {
    for (DisplayObject* o = pickAll(*this, p, true); o; o = o->parent()) {
        auto* io = as<InteractiveObject>(o);
        if (io && io->wantsHandCursor()) return true;
    }
    return false;
}

InteractiveObject* Stage::dragTarget() const { return drag_.lock().get(); }

void Stage::routePointer(const char* type, Point p, DisplayObject* target, double delta) {
    // Hold every object of the chain: a handler may remove them from the tree.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* o = target; o; o = o->parent()) chain.push_back(o->shared_from_this());
    // Presses and taps on the overlay (dialogs, ad views) are not the game's: they stop below
    // the stage. Moves and releases still reach it, so a drag or a scroll always ends.
    bool inOverlay = !chain.empty() && chain.back().get() != this;
    bool stageHears = !inOverlay || std::string(type) == ev::MouseUp || std::string(type) == ev::MouseMove;
    if ((chain.empty() || chain.back().get() != this) && stageHears) chain.push_back(shared_from_this());
    Event e(type, true, false);
    e.stageX = p.x;
    e.stageY = p.y;
    e.delta = delta;
    e.target = target ? target : this;
    for (auto& o : chain) {
        e.currentTarget = o.get();
        o->dispatchEvent(e);
        if (e.propagationStopped()) break;
    }
}

void Stage::updateDrag() {
    auto d = drag_.lock();
    if (!d) return;
    Point pp = d->parent() ? d->parent()->globalToLocal(mouse_) : mouse_;
    d->setPosition(pp.x + dragOffset_.x, pp.y + dragOffset_.y);
}

void Stage::pointerDown(Point p) {
    mouse_ = p;
    updateDrag();
    // While the hotspot reveal shows, a press reaches nothing (the reveal changes nothing).
    if (Runtime::get().started() && Runtime::get().revealing()) return;
    DisplayObject* t = pickAll(*this, p, true);
    pressed_ = t ? t->shared_from_this() : shared_from_this();
    routePointer(ev::MouseDown, p, t);
}

void Stage::pointerMove(Point p) {
    mouse_ = p;
    updateDrag();
    routePointer(ev::MouseMove, p, pickAll(*this, p, true));
}

void Stage::pointerUp(Point p) {
    mouse_ = p;
    updateDrag();
    DisplayObject* t = pickAll(*this, p, true);
    auto target = t ? t->shared_from_this() : shared_from_this();
    auto pressed = pressed_.lock();
    pressed_.reset();
    routePointer(ev::MouseUp, p, t);
    if (pressed && pressed == target) routePointer(ev::Click, p, t);
}

void Stage::cancelPress() { pressed_.reset(); }

void Stage::pointerWheel(Point p, double notches) {
    if (!std::isfinite(notches) || notches == 0) return;
    mouse_ = p;
    updateDrag();
    // The hotspot reveal changes nothing, the column's scroll included.
    if (Runtime::get().started() && Runtime::get().revealing()) return;
    routePointer(ev::MouseWheel, p, pickAll(*this, p, true), notches);
}

void Stage::pointerLeave() {
    Event e(ev::MouseLeave, false, false);
    e.stageX = mouse_.x;
    e.stageY = mouse_.y;
    e.target = e.currentTarget = this;
    dispatchEvent(e);
}

namespace {
// The views the system lays over the app (the overlay) hear a key first, topmost first, as a
// phone's own windows (a share sheet, a full-screen ad) take the back key before the app does.
// True when one of them stopped the event: the app's listeners do not hear it then.
bool overlayKeptKey(const Stage& stage, Event& e) {
    if (!Runtime::get().started() || &stage != &Runtime::get().stage()) return false;
    std::vector<DisplayPtr> views = Runtime::get().overlay().children();  // a listener may close its view
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        DisplayObject& v = **it;
        if (!v.visible() || !v.hasEventListener(e.type)) continue;
        e.target = e.currentTarget = &v;
        v.dispatchEvent(e);
        if (e.propagationStopped()) return true;
    }
    return false;
}
}  // namespace

bool Stage::keyDown(Key k) {
    Event e(ev::KeyDown, false, true);
    e.key = k;
    if (overlayKeptKey(*this, e)) return !e.isDefaultPrevented();
    e.target = e.currentTarget = this;
    return dispatchEvent(e);
}

bool Stage::keyUp(Key k) {
    Event e(ev::KeyUp, false, true);
    e.key = k;
    if (overlayKeptKey(*this, e)) return !e.isDefaultPrevented();
    e.target = e.currentTarget = this;
    return dispatchEvent(e);
}

}  // namespace rt
