#pragma once
// What the browser test reads from the page: the current view, the inventory, and where an
// object stands on the stage (so a test taps it as a player would).
#include <string>

#include "rt/Display.h"
#include "rt/Json.h"

namespace platform::web {

// The object PATH names: instance names separated by dots, starting below the document object
// ("gameMc.playbtn"), or below the overlay when it starts with "overlay"; nullptr when a
// segment is missing.
rt::DisplayObject* findByPath(const std::string& path);
// {"device", "language", "stage" and "overlay": [names], "dialog", "reveal", "drawn"}, with
// "label": null and "inventory": [] for the web main to fill in from the game (its view's label
// and frame, and [{"slot", "id", "item"}...]).
rt::Json pageState(long long framesDrawn);
// {"x","y","width","height","visible"} in stage units, or {} when PATH names nothing.
rt::Json stageRect(const std::string& path);

}  // namespace platform::web
