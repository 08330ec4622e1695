#pragma once
// Pieces shared between the runtime's own files (never included above the runtime).
#include <cstdint>
#include "rt/Function.h"
#include <memory>
#include <vector>

namespace rt {

class Timer;
class Stage;
class Container;
class Canvas;
class DisplayObject;

// Due timers and delays, ordered by due time and then by the order they were scheduled.
class Scheduler {
  public:
    static Scheduler& instance();
    struct Item {
        double due = 0;
        rt::Function<void()> fn;            // a delay's call
        std::weak_ptr<const void> guard;     // checked when hasGuard
        bool hasGuard = false;
        std::weak_ptr<Timer> timer;          // set for timer ticks
        bool isTimer = false;
    };
    std::uint64_t schedule(Item item);
    void cancel(std::uint64_t handle);
    // Takes the earliest item due at or before `upTo` (with its handle); false when none.
    bool popDue(double upTo, Item& out, std::uint64_t& handle);
    // Due time of the earliest item, or a negative value when nothing is pending.
    double earliest() const;
    int pending() const { return static_cast<int>(queue_.size()); }
    bool has(std::uint64_t handle) const;
    void clear();
    // Runs one popped item (a delay's call or a timer's period).
    static void run(Item& item, std::uint64_t handle);

  private:
    // Handles count up, so (due, handle) orders by due time, then by scheduling order. The list
    // is sorted latest first: the earliest item is at the back, taken without moving the rest.
    // A few dozen items at most are pending; a plain vector is smaller than a map.
    struct Entry {
        std::uint64_t handle;
        Item item;
    };
    std::vector<Entry> queue_;
    std::uint64_t next_ = 1;
};

// Tween engine steps (Tween.cpp).
void tweenStep(double nowMs);
double tweenNextEnd(double nowMs);  // earliest end after now, negative when none
void tweenClear();

// Extension status events waiting for the next turn (Extension.cpp).
bool extensionEventsPending();

// The reveal's outlines, drawn in stage units above everything (Reveal.cpp).
void drawReveal(Canvas& c);

}  // namespace rt
