#pragma once
// Shapes that a clip's layout (where its parts answer) and its picture (what is painted there)
// share, so the two cannot drift apart. In the owner clip's own space.
#include "rt/Geometry.h"

namespace library::kit {

// The loose pieces of the brick wall (Symbol8copy4_320): the brick `mc` hides item 4, the block
// `mc1` hides the niche lock.
inline constexpr rt::Rect kLooseBrick{10, 78, 120, 90};
inline constexpr rt::Rect kLooseBlock{190, 10, 330, 270};
// Where the bricks stand in their close-up (zoom73), whose wall shows the holes behind them.
inline constexpr rt::Point kBricksAt{200, 60};
// The same two pieces in the brick patch of the sink wall (main4, stage space): the brick on the
// left, the block on the right, as the close-up has them.
inline constexpr rt::Rect kWallLooseBrick{209, 101, 26, 20};
inline constexpr rt::Rect kWallLooseBlock{242, 86, 66, 54};

}  // namespace library::kit
