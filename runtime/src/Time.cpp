// The clock, the scheduler of timers and delays, and the local date text.
#include "rt/Time.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>

#include "Internal.h"
#include "rt/Format.h"
#include "rt/Runtime.h"
#include "rt/Function.h"

namespace rt {

// ---- Scheduler

Scheduler& Scheduler::instance() {
    // One scheduler serves the whole program: both Timer and delay() put their items in this
    // queue.
    static Scheduler s;
    return s;
}

// Keeps the queue sorted by due time, latest first, so the next item to run sits at the back.
// Among equal due times the older entry stays nearer the back and runs first: adding 20 to [30,
// 20, 10] gives [30, new 20, old 20, 10].
std::uint64_t Scheduler::schedule(Item item) {
    std::uint64_t h = next_++;
    // Before the first entry due no later than this one (a new handle is the largest).
    auto at = std::find_if(queue_.begin(), queue_.end(), [&](const Entry& e) { return e.item.due <= item.due; });
    queue_.insert(at, Entry{h, std::move(item)});
    return h;
}

void Scheduler::cancel(std::uint64_t handle) {
    auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Entry& e) { return e.handle == handle; });
    if (it != queue_.end()) queue_.erase(it);
}

bool Scheduler::has(std::uint64_t handle) const {
    return std::any_of(queue_.begin(), queue_.end(), [&](const Entry& e) { return e.handle == handle; });
}

// Hands out one item per call, already off the queue, so running it may schedule or cancel others.
// The 1e-9 slack admits an item that rounding puts a hair past upTo.
bool Scheduler::popDue(double upTo, Item& out, std::uint64_t& handle) {
    if (queue_.empty() || queue_.back().item.due > upTo + 1e-9) return false;
    handle = queue_.back().handle;
    out = std::move(queue_.back().item);
    queue_.pop_back();
    return true;
}

double Scheduler::earliest() const { return queue_.empty() ? -1 : queue_.back().item.due; }

// Timers keep their old handles after this, which is why Timer::start() asks has() as well as
// running_.
void Scheduler::clear() { queue_.clear(); }

void Scheduler::run(Item& item, std::uint64_t handle) {
    if (!item.isTimer) {
        if (item.hasGuard && item.guard.expired()) return;  // its target is gone: dropped silently
        if (item.fn) item.fn();
        return;
    }
    auto t = item.timer.lock();
    // The handle check drops an item whose timer was stopped or restarted after the item was
    // popped.
    if (!t || !t->running_ || t->handle_ != handle) return;
    t->handle_ = 0;
    t->count_++;
    bool last = t->repeat_ > 0 && t->count_ >= t->repeat_;
    if (!last) {  // the next period keeps the cadence of the first
        Item next;
        // Counted from the planned time, so lateness does not add up: with a delay of 100, an item
        // due at 200 but run at 230 is followed by one due at 300.
        next.due = item.due + t->delay_;
        next.isTimer = true;
        next.timer = t;
        // Queued before the event goes out, so that a listener calling stop() or reset() cancels
        // this next period.
        t->handle_ = Scheduler::instance().schedule(std::move(next));
    } else {
        t->running_ = false;
    }
    Event e(ev::Timer);
    t->dispatchEvent(e);
    // Checked again because a listener may call reset() or start() during the last tick; both set
    // count_ back to 0, and then completion is not announced.
    if (last && t->count_ >= t->repeat_ && !t->running_) {
        Event done(ev::TimerComplete);
        t->dispatchEvent(done);
    }
}

// ---- Clock

int getTimer() { return static_cast<int>(std::floor(Runtime::get().now())); }
double nowMs() { return Runtime::get().now(); }

namespace {
// INT_MIN means no override; 0 could not, being a valid offset.
int g_zoneOverride = INT_MIN;
}

void setTimeZoneOffsetMinutesForTest(int minutes) { g_zoneOverride = minutes; }

std::string localDateText() {
    std::time_t now = std::time(nullptr);
    std::tm tmv{};
    long offsetMin;
    if (g_zoneOverride != INT_MIN) {
        offsetMin = g_zoneOverride;
        // Shifting the time and reading it as UTC yields the local fields: with 330, 12:00 UTC
        // becomes 17:30 and is labelled GMT+0530.
        std::time_t shifted = now + static_cast<std::time_t>(offsetMin) * 60;
        gmtime_r(&shifted, &tmv);
    } else {
        localtime_r(&now, &tmv);
        offsetMin = tmv.tm_gmtoff / 60;
    }
    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    long a = offsetMin < 0 ? -offsetMin : offsetMin;
    // Written as "%s %s %d %02d:%02d:%02d GMT%c%02ld%02ld %d" would write it.
    std::string text = days[tmv.tm_wday % 7];
    text += ' ';
    text += months[tmv.tm_mon % 12];
    text += ' ';
    appendDecimal(text, static_cast<unsigned>(tmv.tm_mday));
    text += ' ';
    appendDecimal(text, static_cast<unsigned>(tmv.tm_hour), 2);
    text += ':';
    appendDecimal(text, static_cast<unsigned>(tmv.tm_min), 2);
    text += ':';
    appendDecimal(text, static_cast<unsigned>(tmv.tm_sec), 2);
    text += offsetMin < 0 ? " GMT-" : " GMT+";
    appendDecimal(text, static_cast<unsigned long>(a / 60), 2);
    appendDecimal(text, static_cast<unsigned long>(a % 60), 2);
    text += ' ';
    appendDecimal(text, static_cast<unsigned>(tmv.tm_year + 1900));
    return text;
}

// ---- Timer

Timer::Timer(double delayMs, int repeat) : delay_(std::max(1.0, delayMs)), repeat_(std::max(0, repeat)) {}

std::shared_ptr<Timer> Timer::create(double delayMs, int repeatCount) {
    return std::shared_ptr<Timer>(new Timer(delayMs, repeatCount));
}

Timer::~Timer() {
    if (handle_) Scheduler::instance().cancel(handle_);
}

void Timer::start() {
    // A timer that outlived a runtime restart counts as stopped: its period is no longer queued.
    if (running_ && handle_ && Scheduler::instance().has(handle_)) return;
    // A timer that used up its repeats starts over from 0; one stopped midway keeps its count but
    // waits a full delay_ again.
    if (repeat_ > 0 && count_ >= repeat_) count_ = 0;
    running_ = true;
    Scheduler::Item item;
    item.due = Runtime::get().now() + delay_;
    item.isTimer = true;
    // The queue must not keep a timer alive. This needs a timer owned by a shared_ptr, as create()
    // makes it.
    item.timer = weak_from_this();
    handle_ = Scheduler::instance().schedule(std::move(item));
}

void Timer::stop() {
    running_ = false;
    if (handle_) Scheduler::instance().cancel(handle_);
    handle_ = 0;
}

void Timer::reset() {
    stop();
    count_ = 0;
}

// ---- Delays

CancelHandle delay(double ms, rt::Function<void()> fn, std::weak_ptr<const void> guard) {
    Scheduler::Item item;
    // NaN and negative times count as 0, and even then fn waits in the queue and is not called
    // from here.
    item.due = Runtime::get().now() + std::max(0.0, std::isnan(ms) ? 0.0 : ms);
    item.fn = std::move(fn);
    // A default-constructed weak_ptr means "no guard"; one that once owned something is a guard.
    std::weak_ptr<const void> empty;
    // expired() is true for both kinds, so ownership is compared instead.
    item.hasGuard = guard.owner_before(empty) || empty.owner_before(guard);
    item.guard = std::move(guard);
    return Scheduler::instance().schedule(std::move(item));
}

void cancelDelay(CancelHandle h) { Scheduler::instance().cancel(h); }

int pendingTimerCount() { return Scheduler::instance().pending(); }

}  // namespace rt
