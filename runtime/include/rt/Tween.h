#pragma once
// Time-based tweens of display properties. A tween holds its target weakly: when the target is
// gone the tween is dropped silently and its completion is not called.
#include "rt/Function.h"
#include <memory>
#include <optional>

#include "rt/Display.h"

namespace rt {

enum class Ease { QuadOut, ExpoOut, Linear };

struct TweenProps {
    std::optional<double> x, y, scaleX, scaleY, alpha;
    std::optional<bool> visible;  // applied at the end
};

class Tween {
  public:
    // Moves target's properties to `to` in `seconds` with `ease`; onComplete runs once at the end.
    // A new tween of the same target stops the properties it shares with older ones.
    static void to(const std::shared_ptr<DisplayObject>& target, double seconds, const TweenProps& to,
                   Ease ease = Ease::QuadOut, rt::Function<void()> onComplete = {});
    static void killTweensOf(const DisplayObject* target);
    static int activeCount();
    static double easeValue(Ease e, double t);  // 0..1 → 0..1
};

}  // namespace rt
