#pragma once
// What a play-through installs on the stage, the buttons and the slots, removed together.
#include "game/StageListeners.h"
#include "game/Symbol2_1.h"
#include "rt/Time.h"

namespace game {

struct Symbol2_1::Handlers {
    StageListeners play;          // navigation, drag release, mute, pause, slot presses
    rt::CancelHandle startDelay = 0;
};

}  // namespace game
