/*
 * Schedules one-shot calls through rt::delay; an empty function schedules nothing.
 */
#include "app/Delay.h"

#include "rt/Time.h"
#include "rt/Function.h"

namespace app {

void Delay::doIt(int ms, rt::Function<void()> fn) {
    if (!fn) return;
    rt::delay(ms, std::move(fn));
}

void Delay::doIt(int ms, rt::Function<void(const rt::Json&)> fn, rt::Json args) {
    if (!fn) return;
    // A single value is wrapped, so 5 reaches fn as [5], while [1, 2] stays as it is.
    if (!args.is_array()) args = rt::Json::array({args});
    rt::delay(ms, [fn = std::move(fn), args = std::move(args)] { fn(args); });
}

}  // namespace app
