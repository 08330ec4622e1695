#include "library/clips/Glint.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

#include "library/kit/Kit.h"
#include "rt/Time.h"
#include "rt/Tween.h"

namespace library::views {
namespace {

using namespace library::kit;

constexpr double kPi = 3.14159265358979;
constexpr double kRiseS = 0.45;  // fade in (and grow) to the peak
constexpr double kFallS = 0.8;   // fade out

void paintStar(rt::Canvas& c, double r) {
    fillCircle(c, 0, 0, r, radial(0, 0, r, 0xfff4d6, 0.55, pal::kWarm, 0));
    // Four long rays and four short ones between them.
    for (auto [len, w, a] : {std::tuple{r, 1.8, 0.95}, std::tuple{r * 0.5, 1.2, 0.7}}) {
        c.save();
        if (len < r) c.rotate(kPi / 4);
        c.beginPath();
        c.moveTo(0, -len);
        c.lineTo(w, -w);
        c.lineTo(len, 0);
        c.lineTo(w, w);
        c.lineTo(0, len);
        c.lineTo(-w, w);
        c.lineTo(-len, 0);
        c.lineTo(-w, -w);
        c.closePath();
        fillPath(c, 0xfffbef, a);
        c.restore();
    }
    fillCircle(c, 0, 0, 2.2, 0xffffff);
}

class Glint : public rt::Shape {
  public:
    Glint(int item, double radius, double smallerSide)
        // Items spread over the period by the golden ratio: any few of them apart.
        : offsetMs_(std::fmod(item * 0.6180339887, 1.0) * kGlintPeriodMs), smallerSide_(smallerSide) {
        mouseEnabled = false;
        setAlpha(0);
        setPainter([radius](rt::Canvas& c) { paintStar(c, radius); }, {-radius, -radius, 2 * radius, 2 * radius});
        addEventListener(rt::ev::Added, [this](rt::Event&) { start(); });
    }

  private:
    // Waits for this item's next moment of the cycle (the same moment of every period).
    void start() {
        if (running_) return;
        running_ = true;
        double into = std::fmod(rt::nowMs() + offsetMs_, kGlintPeriodMs);
        double wait = kGlintPeriodMs - into;
        rt::delay(wait, [this] { shine(); }, weak_from_this());
    }

    void shine() {
        // Taken (its object hidden) or drawn big enough: nothing more to show. A view entered
        // again builds its objects, and their glints, anew.
        if (!parent() || !parent()->visible() || (stage() && bigEnough())) {
            running_ = false;
            setAlpha(0);
            return;
        }
        // Off the screen for now (an object that outlives its view is dropped, and the wait
        // with it): looks again at the next moment.
        if (!stage()) {
            running_ = false;
            start();
            return;
        }
        auto self = shared_from_this();
        setScale(0.55);
        rt::TweenProps up;
        up.alpha = 1;
        up.scaleX = up.scaleY = 1;
        rt::Tween::to(self, kRiseS, up, rt::Ease::QuadOut, [this] {
            rt::TweenProps down;
            down.alpha = 0;
            down.scaleX = down.scaleY = 0.8;
            rt::Tween::to(shared_from_this(), kFallS, down, rt::Ease::Linear, [this] {
                running_ = false;
                start();
            });
        });
    }

    // Whether the object is drawn at least the findable size on the stage.
    bool bigEnough() const {
        rt::Matrix m = parent()->globalMatrix();
        double scale = smaller(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
        return smallerSide_ * scale >= kFindableSize;
    }

    double offsetMs_;
    double smallerSide_;
    bool running_ = false;
};

}  // namespace

rt::ChildPlacement glintPlacement(int item, double x, double y, double radius, double smallerSide) {
    rt::ChildPlacement cp;
    cp.instanceName = kGlintName;
    cp.x = x;
    cp.y = y;
    cp.alpha = 0;  // unseen until its first moment
    cp.make = [item, radius, smallerSide] { return std::make_shared<Glint>(item, radius, smallerSide); };
    return cp;
}

}  // namespace library::views
