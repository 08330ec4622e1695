// Listener lists. A dispatch runs a snapshot of the listeners of one type; one removed during the
// dispatch is skipped, one added does not run, and a listener may destroy the dispatcher itself.
#include "rt/Events.h"

#include <algorithm>

namespace rt {

// The string is taken by value and moved into the event, so a temporary costs no second copy.
Event::Event(std::string t, bool bubbles_, bool cancelable_)
    : type(std::move(t)), bubbles(bubbles_), cancelable(cancelable_) {}
Event::Event(const char* t, bool bubbles_, bool cancelable_) : type(t), bubbles(bubbles_), cancelable(cancelable_) {}
Event::~Event() = default;

// An empty function is not stored and takes no id; the caller gets 0 for it.
ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn) {
    if (!fn) return 0;
    ListenerId id = nextId_++;
    // The function sits behind a shared_ptr so that a dispatch snapshot can share it: a listener
    // that removes itself goes on running on a live closure.
    listeners_.push_back({type, id, std::make_shared<Listener>(std::move(fn))});
    return id;
}

ListenerId EventDispatcher::addEventListener(const char* type, Listener fn) {
    return addEventListener(std::string(type), std::move(fn));
}

// Type and id must both match; an id given with another type removes nothing.
void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [&](const Entry& e) { return e.id == id && e.type == type; }),
                     listeners_.end());
}

void EventDispatcher::removeAllEventListeners(const std::string& type) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.type == type; }),
                     listeners_.end());
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.type == type; });
}

void EventDispatcher::removeEventListener(const char* type, ListenerId id) { removeEventListener(std::string(type), id); }
void EventDispatcher::removeAllEventListeners(const char* type) { removeAllEventListeners(std::string(type)); }
bool EventDispatcher::hasEventListener(const char* type) const { return hasEventListener(std::string(type)); }

bool EventDispatcher::dispatchEvent(Event& e) {
    std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> snapshot;
    for (const auto& l : listeners_)
        if (l.type == e.type) snapshot.emplace_back(l.id, l.fn);
    // life_ goes with the dispatcher, so this weak copy on the stack tells the loop when a
    // listener has destroyed it. After that listeners_ must not be read.
    std::weak_ptr<char> alive = life_;
    for (auto& [id, fn] : snapshot) {
        if (alive.expired()) break;
        // Looked up in the live list before each call. With listeners 1, 2 and 3, if 1 removes 2,
        // then 2 is not found and 3 still runs.
        bool present = std::any_of(listeners_.begin(), listeners_.end(), [&, id = id](const Entry& x) { return x.id == id; });
        if (!present) continue;
        (*fn)(e);  // stopPropagation ends the walk up the tree, not this object's listeners
    }
    // Reads only the caller's event and no member, so it holds after the dispatcher is gone. The
    // result is false only for a cancelable event whose default was prevented.
    return !(e.cancelable && e.isDefaultPrevented());
}

}  // namespace rt
