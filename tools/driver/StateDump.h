#pragma once
// The whole state of the running game as one JSON object.
#include "rt/Json.h"

namespace driver {

// Current label, the game state's true flags and fields, the inventory, every opened store,
// the open dialog, the ad managers, the addresses opened so far and the last 50 log lines.
rt::Json stateJson();

}  // namespace driver
