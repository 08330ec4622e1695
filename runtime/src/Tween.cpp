// Time-based tweens. Values are read at creation and eased to the targets; a tween of a target
// that is gone is dropped without its completion call.
#include "rt/Tween.h"

#include <algorithm>
#include <cmath>
#include <list>

#include "Internal.h"
#include "rt/Runtime.h"
#include "rt/Sort.h"
#include "rt/Function.h"

namespace rt {
namespace {

// raw is for comparing addresses and target tells whether the object still lives, since a freed
// address can be used again. The properties set in to are the ones animated; from holds start
// values for the five numeric ones.
struct Active {
    std::weak_ptr<DisplayObject> target;
    const DisplayObject* raw = nullptr;
    double start = 0, duration = 0;
    Ease ease = Ease::QuadOut;
    TweenProps from, to;
    rt::Function<void()> onComplete;
    std::uint64_t seq = 0;
    bool hasAny() const {
        return to.x || to.y || to.scaleX || to.scaleY || to.alpha || to.visible;
    }
};

std::list<Active>& tweens() {
    static std::list<Active> t;
    return t;
}
std::uint64_t g_seq = 0;

double lerp(double a, double b, double k) { return a + (b - a) * k; }

// visible is not handled here, as it cannot be blended; tweenStep() sets it when the tween ends.
// The from values can be dereferenced because Tween::to() fills all five.
void apply(Active& tw, DisplayObject& o, double k) {
    if (tw.to.x) o.setX(lerp(*tw.from.x, *tw.to.x, k));
    if (tw.to.y) o.setY(lerp(*tw.from.y, *tw.to.y, k));
    if (tw.to.scaleX) o.setScaleX(lerp(*tw.from.scaleX, *tw.to.scaleX, k));
    if (tw.to.scaleY) o.setScaleY(lerp(*tw.from.scaleY, *tw.to.scaleY, k));
    if (tw.to.alpha) o.setAlpha(lerp(*tw.from.alpha, *tw.to.alpha, k));
}

}  // namespace

double Tween::easeValue(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
        case Ease::QuadOut: return t * (2 - t);
        // At t = 1 the formula gives 1 - 2^-10, about 0.999, so the end is returned as exactly 1.
        case Ease::ExpoOut: return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t);
        case Ease::Linear: return t;
    }
    return t;
}

void Tween::to(const std::shared_ptr<DisplayObject>& target, double seconds, const TweenProps& to, Ease ease,
               rt::Function<void()> onComplete) {
    if (!target) return;
    // A newer tween takes over the properties it shares with older tweens of the same target;
    // an older tween left with nothing to do is dropped.
    auto& list = tweens();
    for (auto it = list.begin(); it != list.end();) {
        if (it->raw == target.get() && !it->target.expired()) {
            if (to.x) it->to.x.reset();
            if (to.y) it->to.y.reset();
            if (to.scaleX) it->to.scaleX.reset();
            if (to.scaleY) it->to.scaleY.reset();
            if (to.alpha) it->to.alpha.reset();
            if (to.visible) it->to.visible.reset();
            if (!it->hasAny()) {
                it = list.erase(it);
                continue;
            }
        }
        ++it;
    }
    Active a;
    a.target = target;
    a.raw = target.get();
    a.start = Runtime::get().now();
    // Seconds become milliseconds, so 0.3 is stored as 300; NaN and negative lengths count as 0.
    a.duration = std::isnan(seconds) ? 0 : std::max(0.0, seconds * 1000.0);
    a.ease = ease;
    a.to = to;
    // These are the present values, perhaps halfway through an older tween, so a tween that takes
    // over goes on without a jump.
    a.from.x = target->x();
    a.from.y = target->y();
    a.from.scaleX = target->scaleX();
    a.from.scaleY = target->scaleY();
    a.from.alpha = target->alpha();
    a.onComplete = std::move(onComplete);
    a.seq = ++g_seq;
    if (a.duration == 0) apply(a, *target, 1.0);  // shown at once; completes in the next tween step
    list.push_back(std::move(a));
}

// Compares addresses, and drops the completion calls together with the tweens.
void Tween::killTweensOf(const DisplayObject* target) {
    auto& list = tweens();
    list.remove_if([&](const Active& a) { return a.raw == target; });
}

int Tween::activeCount() {
    int n = 0;
    // Entries whose target is gone stay listed until the next tweenStep(), so they are skipped
    // here.
    for (const auto& a : tweens())
        if (!a.target.expired()) ++n;
    return n;
}

void tweenStep(double now) {
    auto& list = tweens();
    // Finished tweens complete in order of their end time, then of creation.
    std::vector<Active> finished;
    for (auto it = list.begin(); it != list.end();) {
        auto obj = it->target.lock();
        if (!obj) {
            it = list.erase(it);
            continue;
        }
        double t = it->duration <= 0 ? 1 : (now - it->start) / it->duration;
        // The slack keeps a rounding error from delaying the end by a step. With start 1000 and
        // duration 300, now 1150 gives t = 0.5 and now 1300 gives 1.
        if (t >= 1 - 1e-9) {
            apply(*it, *obj, 1.0);
            if (it->to.visible) obj->setVisible(*it->to.visible);
            finished.push_back(std::move(*it));
            it = list.erase(it);
            continue;
        }
        apply(*it, *obj, Tween::easeValue(it->ease, t));
        ++it;
    }
    stableSortShort(finished, [](const Active& a, const Active& b) {
        double ea = a.start + a.duration, eb = b.start + b.duration;
        return ea != eb ? ea < eb : a.seq < b.seq;
    });
    // Called after the loop because a completion may start or kill tweens and so change the list.
    // The target is checked again since an earlier completion may have released it.
    for (auto& f : finished)
        if (f.onComplete && !f.target.expired()) f.onComplete();
}

double tweenNextEnd(double now) {
    double best = -1;
    for (const auto& a : tweens()) {
        if (a.target.expired()) continue;
        double end = a.start + a.duration;
        // Ends at or before now are left out: start 1000 and duration 300 give 1300 while now is
        // 1100, and -1 comes back when nothing lies ahead.
        if (end > now && (best < 0 || end < best)) best = end;
    }
    return best;
}

void tweenClear() { tweens().clear(); }

}  // namespace rt
