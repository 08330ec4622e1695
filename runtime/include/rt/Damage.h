#pragma once
// Which parts of the stage may look different since the last frame, so a backend redraws
// (and the desktop uploads) only those over the previous picture (the static rest stays as it
// was). The desktop window and the web page both use it.
//
// It keeps, per display object, the revision and the stage-space bounds seen last time. A
// subtree whose revision did not move is skipped whole. For a container whose children are
// the same objects, the revisions tell whether the container itself changed: every touch adds
// one to the object and to each ancestor, so when its increase equals the sum of its
// children's increases only descendants changed, and we look inside; otherwise (own
// transform, alpha, art, children added or removed) its old and new bounds are damaged.
// While the hotspot reveal shows, and in the frame after it, every frame is full.
#include <cstdint>
#include <map>
#include <vector>

#include "rt/Display.h"

namespace rt {

struct Damage {
    bool full = false;             // redraw everything (first frame, after reset)
    std::vector<Rect> rects;   // stage units, padded, merged; empty: nothing changed
};

class DamageTracker {
  public:
    // Drawn art may reach past an object's bounds (stroke halves, shadows): rectangles are
    // grown by this many stage units, except an object's whose paint extent is exact (its
    // symbol's paintExtent, with no child adding bounds).
    static constexpr double kPad = 12;

    // Compares the trees with the last call and remembers them for the next one.
    Damage collect(const DisplayObject& stage, const DisplayObject& overlay);
    // The next collect reports a full redraw (new frame buffer).
    void reset();

  private:
    struct Node {
        std::uint64_t rev = 0;
        Rect bounds;  // as drawn, stage space, padded; empty when hidden
        std::vector<std::uint64_t> kids;
    };
    void visit(const DisplayObject& o, const Matrix& m, std::vector<Rect>& out);
    void record(const DisplayObject& o, const Matrix& m);
    void erase(std::uint64_t uid);

    std::map<std::uint64_t, Node> nodes_;
    bool full_ = true;
    bool revealShown_ = false;  // the last frame carried the hotspot reveal
};

}  // namespace rt
