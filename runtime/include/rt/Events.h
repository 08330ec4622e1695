#pragma once
// Events and the dispatcher every display object and service derives from.
// Listeners are kept by the dispatcher itself, so they die with it: a listener never outlives
// the object it listens on.
#include <cstdint>
#include "rt/Function.h"
#include <memory>
#include <string>
#include <vector>

#include "rt/Json.h"

namespace rt {

class DisplayObject;

// Event type names used across the runtime.
namespace ev {
inline constexpr const char* MouseDown = "mouseDown";
inline constexpr const char* MouseUp = "mouseUp";
inline constexpr const char* Click = "click";          // press and release on the same object
inline constexpr const char* MouseMove = "mouseMove";
inline constexpr const char* MouseLeave = "mouseLeave"; // on the stage: the pointer left it
inline constexpr const char* MouseWheel = "mouseWheel"; // Event::delta holds the notches
inline constexpr const char* EnterFrame = "enterFrame";
inline constexpr const char* Added = "added";
inline constexpr const char* Removed = "removed";
inline constexpr const char* KeyDown = "keyDown";
inline constexpr const char* KeyUp = "keyUp";
inline constexpr const char* Activate = "activate";
inline constexpr const char* Deactivate = "deactivate";
inline constexpr const char* Timer = "timer";
inline constexpr const char* TimerComplete = "timerComplete";
inline constexpr const char* Complete = "complete";
inline constexpr const char* IoError = "ioError";
inline constexpr const char* SecurityError = "securityError";
inline constexpr const char* Status = "status";         // extension status: code and level
inline constexpr const char* Change = "change";
}  // namespace ev

enum class Key { None, Back, Menu, Home, Other };

struct Event {
    std::string type;
    bool bubbles = false;
    bool cancelable = false;
    // Set during dispatch. Raw pointers: valid only while the handler runs.
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;
    // Pointer events: stage coordinates (design units).
    double stageX = 0, stageY = 0;
    // Wheel events: notches turned, positive away from the user (toward the top of a page);
    // fractions come from smooth wheels and touchpads.
    double delta = 0;
    // Key events.
    Key key = Key::None;
    // Extension status events.
    std::string code, level;
    // Error events: a readable reason. Complete events of loaders may leave it empty.
    std::string text;
    // Anything else a sender wants to pass (the app's own events carry their params here).
    Json params;

    // Built and destroyed out of line: events are made in many places, each would carry the
    // code of every member otherwise.
    explicit Event(std::string t = {}, bool bubbles_ = false, bool cancelable_ = false);
    explicit Event(const char* t, bool bubbles_ = false, bool cancelable_ = false);
    ~Event();
    Event(const Event&) = default;
    Event(Event&&) = default;
    Event& operator=(const Event&) = default;
    Event& operator=(Event&&) = default;
    void preventDefault() { if (cancelable) defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    void stopPropagation() { propagationStopped_ = true; }
    bool propagationStopped() const { return propagationStopped_; }

  private:
    bool defaultPrevented_ = false;
    bool propagationStopped_ = false;
};

using ListenerId = std::uint64_t;
using Listener = rt::Function<void(Event&)>;

class EventDispatcher {
  public:
    virtual ~EventDispatcher() = default;
    // Listeners of one type run in the order they were added. A listener added during a
    // dispatch does not run in that dispatch; one removed during it does not run any more.
    ListenerId addEventListener(const std::string& type, Listener fn);
    ListenerId addEventListener(const char* type, Listener fn);  // the type as a literal or ev:: name
    void removeEventListener(const std::string& type, ListenerId id);
    void removeAllEventListeners(const std::string& type);
    bool hasEventListener(const std::string& type) const;
    void removeEventListener(const char* type, ListenerId id);
    void removeAllEventListeners(const char* type);
    bool hasEventListener(const char* type) const;
    // Runs this object's listeners for event.type (no bubbling; see Stage for pointer routing).
    // Returns false when a cancelable event's default was prevented.
    bool dispatchEvent(Event& e);

  private:
    struct Entry {
        std::string type;
        ListenerId id;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
    // Lets a dispatch notice that a listener destroyed this dispatcher.
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace rt
