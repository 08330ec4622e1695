#pragma once
// Time, repeating timers and one-shot delays, all driven by the runtime's clock (virtual in
// headless tests). Due callbacks fire in time order, oldest first for equal times.
#include <cstdint>
#include "rt/Function.h"
#include <memory>
#include <string>

#include "rt/Events.h"

namespace rt {

// Milliseconds since the runtime started.
int getTimer();
// The exact clock (fractions of a millisecond) for the loop and benchmarks.
double nowMs();
// The local date and time as text, "Tue Dec 23 04:03:08 GMT+0530 2026" form (the zone offset as
// GMT, a sign and four digits). The zone comes from the environment (TZ) or a test override.
std::string localDateText();
void setTimeZoneOffsetMinutesForTest(int minutes);  // INT32_MIN clears the override

// A repeating (or counted) timer sending ev::Timer each period and ev::TimerComplete after
// repeatCount periods (0 = forever). Held by whoever created it; a destroyed timer never fires.
class Timer : public EventDispatcher, public std::enable_shared_from_this<Timer> {
  public:
    static std::shared_ptr<Timer> create(double delayMs, int repeatCount = 0);
    ~Timer() override;
    void start();
    void stop();
    void reset();  // stop and set the count back to 0
    bool running() const { return running_; }
    int currentCount() const { return count_; }
    double delay() const { return delay_; }
    int repeatCount() const { return repeat_; }

  private:
    Timer(double delayMs, int repeat);
    friend class Scheduler;
    double delay_;
    int repeat_;
    int count_ = 0;
    bool running_ = false;
    std::uint64_t handle_ = 0;
};

using CancelHandle = std::uint64_t;

// Calls fn once after ms. When `guard` is given and has expired by then, nothing is called.
CancelHandle delay(double ms, rt::Function<void()> fn, std::weak_ptr<const void> guard = {});
void cancelDelay(CancelHandle h);
// Number of delays and running timers not yet fired (tests check nothing is left pending).
int pendingTimerCount();

}  // namespace rt
