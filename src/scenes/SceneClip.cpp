/*
 * Gives scene clips their shared tools. Flags and the input block go straight to game::Data, while
 * view changes, item drops and sounds go through the running game clip; without one, a view change
 * is only logged and the other two do nothing. Frame scripts, taps and delays wrap the callback so
 * that the clip is held while it runs, because a callback may move the game to another view and so
 * release the clip. The map `taps_` records each listener set by onTap or onTapSelf, so it can be
 * replaced or removed later.
 */
#include "scenes/SceneClip.h"

#include "game/Data.h"
#include "game/Symbol2_1.h"
#include "rt/Log.h"
#include "rt/Store.h"
#include "rt/Time.h"
#include "rt/Function.h"

namespace scenes {

bool SceneClip::flag(const std::string& name) { return game::Data::get(name); }
bool SceneClip::flag(const char* name) { return game::Data::get(name); }

// Stops at the first flag that is not set; an empty list counts as all set.
bool SceneClip::allFlags(std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (!flag(n)) return false;
    return true;
}

void SceneClip::saveFlag(const char* name) { saveFlag(std::string(name)); }

void SceneClip::saveFlag(const std::string& name) {
    if (auto* g = game()) {
        g->saveFlag(name);
        // The slot is written only when Data::set returns true, so the game state is always
        // updated before the save.
        return;
    }
    // A clip without a game clip (tested on its own) still keeps the save slot's format.
    if (game::Data::set(name, true)) rt::SharedObject::getLocal("abcd")->set(name, true);
}

game::Symbol2_1* SceneClip::game() { return game::gameClip(); }

void SceneClip::gotoView(const char* label) { gotoView(std::string(label)); }

void SceneClip::gotoView(const std::string& label) {
    if (auto* g = game()) g->gotoAndStop(label);
    else rt::logLine("scenes: no game clip to show view " + label);
}

void SceneClip::dropItem(int item) {
    if (auto* g = game()) g->visiblefalse(item);
}

void SceneClip::blockInput() { game::Data::enablefalse(); }
void SceneClip::unblockInput() { game::Data::enabletrue(); }

void SceneClip::playEffect(const std::string& name) {
    if (auto* g = game()) g->playsound(name);
}

rt::ClipPtr SceneClip::part(const std::string& name) const { return child<rt::MovieClip>(name); }
rt::ClipPtr SceneClip::part(const char* name) const { return part(std::string(name)); }

void SceneClip::advance(rt::MovieClip& dial) {
    if (dial.currentFrame() < dial.totalFrames()) dial.gotoAndStop(dial.currentFrame() + 1);
}

void SceneClip::script(int frame, rt::Function<void()> fn) {
    addFrameScript(frame, [this, fn] {
        // Unlike the tap and delay handlers, the script runs even when this lock gives null;
        // `keep` only prolongs the clip's life until fn returns.
        auto keep = weak_from_this().lock();
        fn();
    });
}

void SceneClip::onTap(const std::string& childName, rt::Function<void(const std::string&)> fn) {
    // The child is looked up on the current frame, so call this from the script of the frame that
    // shows it. Without such a child nothing is armed.
    rt::DisplayPtr target = getChildByName(childName);
    auto button = rt::as<rt::InteractiveObject>(target);
    if (!button) return;
    // Must come before buttonMode is set: stopTaps turns it off on the old target, which may be
    // this same child.
    stopTaps(childName);
    button->buttonMode = true;
    button->mouseEnabled = true;
    // Weak pointers, because the child holds the listener and the clip holds the child; a strong
    // one would close a cycle.
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    std::weak_ptr<rt::DisplayObject> weakTarget = target;
    std::uint64_t id = button->addEventListener(rt::ev::Click, [self, weakTarget, fn, childName](rt::Event&) {
        // Both stay alive for the handler even when it moves this clip to a frame without the child.
        auto keep = self.lock();
        auto keepTarget = weakTarget.lock();
        if (!keep) return;
        // Runs a copy, since the callback may remove its own listener, as clickFun21 of the switch
        // lock does through stopTaps, while the call is still in progress.
        auto run = fn;
        run(childName);
    });
    taps_[childName] = Tap{target, id};
}

void SceneClip::onTapSelf(rt::Function<void()> fn) {
    // The clip's own tap sits in the same map as the taps on children, so stopAllTaps removes it
    // too.
    stopTaps("");
    buttonMode = true;
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    std::uint64_t id = addEventListener(rt::ev::Click, [self, fn](rt::Event&) {
        auto keep = self.lock();
        if (!keep) return;
        auto run = fn;
        run();
    });
    taps_[""] = Tap{weak_from_this(), id};
}

void SceneClip::stopTaps(const std::string& childName) {
    auto it = taps_.find(childName);
    if (it == taps_.end()) return;
    // A target that is already gone took its listener with it, so only the entry is left to erase.
    if (auto t = it->second.target.lock()) {
        t->removeEventListener(rt::ev::Click, it->second.id);
        if (auto b = rt::as<rt::InteractiveObject>(t)) b->buttonMode = false;
    }
    taps_.erase(it);
}

// stopTaps gets a reference to the key of the entry it erases, so the erase must stay its last use
// of the name.
void SceneClip::stopAllTaps() {
    while (!taps_.empty()) stopTaps(taps_.begin()->first);
}

void SceneClip::after(double ms, rt::Function<void()> fn) {
    std::weak_ptr<rt::DisplayObject> self = weak_from_this();
    rt::delay(ms, [self, fn] {
        if (auto keep = self.lock()) fn();
    }, self);
}

}  // namespace scenes
