#pragma once
// Listeners a clip puts on the stage (or any other object that outlives it). They are removed
// together by clear() and by the destructor, and only when the object they sit on still exists.
#include <memory>
#include <vector>

#include "rt/Events.h"

namespace game {

class StageListeners {
  public:
    StageListeners() = default;
    StageListeners(const StageListeners&) = delete;
    StageListeners& operator=(const StageListeners&) = delete;
    ~StageListeners() { clear(); }

    // Adds to the runtime's stage. Types are the event names of rt/Events.h, which live as long
    // as the program.
    void add(const char* type, rt::Listener fn);
    // Adds to another object.
    void add(const std::shared_ptr<rt::DisplayObject>& on, const char* type, rt::Listener fn);
    void clear();
    bool empty() const { return entries_.empty(); }

  private:
    struct Entry {
        std::weak_ptr<rt::DisplayObject> on;
        const char* type;
        rt::ListenerId id;
    };
    std::vector<Entry> entries_;
};

}  // namespace game
