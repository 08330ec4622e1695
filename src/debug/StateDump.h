#pragma once
// The whole state of the running game as one JSON object: what the driver prints, the unit
// tests read and the web page hands to its browser test.
#include "rt/Json.h"

namespace debug {

// The runtime's part (rt::runtimeState: stage and overlay names, dialog, reveal, stores, opened
// addresses, device, recent log) plus the game's: the current label and frame, the game state's
// true flags and fields, the filled inventory slots and the ad managers.
rt::Json stateJson();

}  // namespace debug
