/*
 * Remembers each listener by object, type and id so that a whole group can be removed at once.
 */
#include "game/StageListeners.h"

#include "rt/Runtime.h"

namespace game {

void StageListeners::add(const char* type, rt::Listener fn) {
    auto& rtm = rt::Runtime::get();
    // Before the runtime has started there is no stage to use, and the listener is dropped.
    if (!rtm.started()) return;
    add(rtm.stage().shared_from_this(), type, std::move(fn));
}

void StageListeners::add(const std::shared_ptr<rt::DisplayObject>& on, const char* type, rt::Listener fn) {
    if (!on) return;
    entries_.push_back({on, type, on->addEventListener(type, std::move(fn))});
}

void StageListeners::clear() {
    // The list is emptied before any removal, so a nested clear finds nothing left to do.
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& e : entries)
        if (auto on = e.on.lock()) on->removeEventListener(e.type, e.id);
}

}  // namespace game
