#pragma once
// The hint button of the play views: opens the walkthrough (or first asks for a rating), then
// stays unresponsive and faded for a second.
#include "rt/MovieClip.h"

namespace component_buttons {

class HintBtn : public rt::MovieClip {
  public:
    static constexpr double PAUSE_MS = 1000;
    static constexpr double PRESSED_ALPHA = 0.25;
    HintBtn();
    void onClick();
};

}  // namespace component_buttons
