#pragma once
// The hotspot reveal: while the player holds it (Runtime::setReveal), the renderer outlines
// every object that answers a tap in the current view, above everything else. Nothing of the
// tree changes for it; the outlines are drawn after the stage and the overlay.
//
// An object answers a tap when a tap somewhere on it would reach it: it is visible, mouse
// enabled, not inside a container that takes its children's hits (mouseChildren false), and
// it shows the hand cursor or listens for presses itself (a container whose children take
// their own hits listens for them as they bubble, so only its hand cursor counts). Whether a
// tap reaches it is asked of the real hit testing at points spread over it, so what is
// covered (a panel over the stage, passive art on top) and what is outside the stage is left
// out, and what lets taps through (mouseEnabled false) is never outlined.
#include <vector>

#include "rt/Display.h"
#include "rt/Geometry.h"

namespace rt {

struct RevealMark {
    const DisplayObject* object = nullptr;
    Rect bounds;  // stage space
    // The hit shape's outlines in stage space where the object has finer ones than its
    // bounds (a hotspot's polygon); empty: the bounds are outlined.
    std::vector<std::vector<Point>> outlines;
};

// What the reveal outlines now, in drawing order (lowest first): the stage, then the overlay.
std::vector<RevealMark> revealMarks();

}  // namespace rt
