/*
 * Turns clock readings into runtime ticks and works out how long the next turn may wait; plan()
 * stores that wait, and step() limits the time it hands on to that wait plus a fixed overrun.
 */
#include "rt/FramePacer.h"

#include <algorithm>
#include <cmath>

#include "rt/Runtime.h"
#include "rt/Tween.h"

namespace rt {

double FramePacer::step(double nowMs) {
    // The first step has no earlier reading and gives 0, as does a clock that went backwards.
    double s = stepped_ ? std::clamp(nowMs - last_, 0.0, planned_ + kMaxOverrunMs) : 0;
    last_ = nowMs;
    stepped_ = true;
    return s;
}

void FramePacer::catchUp(double nowMs) {
    if (!stepped_ || nowMs - last_ < kTimelineFrameMs) return;
    Runtime::get().tick(step(nowMs));
}

void FramePacer::turn(double nowMs) { Runtime::get().tick(step(nowMs)); }

double FramePacer::plan() {
    Runtime& r = Runtime::get();
    if (!r.started()) return planned_ = INFINITY;
    planned_ = r.needsRedraw() || Tween::activeCount() > 0 ? 0 : std::max(0.0, r.nextDue() - r.now());
    return planned_;
}

}  // namespace rt
