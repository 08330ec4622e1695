#pragma once
// The ending in the door wall view: plays once the exit is taken, stops the play-through,
// clears the save slot and shows the end view 500 ms later.
#include "scenes/SceneClip.h"

namespace scenes {

class sdkccopy3_313 : public SceneClip { public: sdkccopy3_313(); };

}  // namespace scenes
