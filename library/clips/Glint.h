#pragma once
// The glint of a small object waiting to be taken: a soft star over the object that fades in
// and out every few seconds (each item at its own moment of the cycle), so the object catches
// the eye. It shines only while the object is drawn smaller than the findable size on the
// stage, takes no taps, stays inside its object's box and stops for good once its object is
// hidden (taken). Its time is the runtime's clock.
#include "rt/Library.h"

namespace library::views {

inline constexpr const char* kGlintName = "glint";
inline constexpr double kGlintPeriodMs = 3200;  // from one peak to the next
inline constexpr double kGlintRadius = 12;      // the star's largest reach from its centre
// Objects at least this big both ways on the stage are found without a glint.
inline constexpr double kFindableSize = 36;

// The child that places the glint of item `item`, centred on (x, y) of its object's space,
// reaching `radius` from there. `smallerSide` is the smaller side of the object's picture in its
// own space: scaled onto the stage to at least the findable size, the glint stays dark.
rt::ChildPlacement glintPlacement(int item, double x, double y, double radius, double smallerSide);

}  // namespace library::views
