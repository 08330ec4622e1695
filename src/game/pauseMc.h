#pragma once
// The pause overlay: frame 1 is idle, frame 2 the pause screen whose resume button `MC` sends the
// overlay back to frame 1 and resumes the game clip.
#include "rt/MovieClip.h"

namespace game {

class pauseMc : public rt::MovieClip {
  public:
    RT_KIND(pauseMc, rt::MovieClip)
    pauseMc();
};

}  // namespace game
