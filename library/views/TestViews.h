#pragma once
// Stand-in views for the game core's tests and driver scripts, until the prison's own views
// replace them: a few hotspots, pickups and targets in the four walls and two close-ups.
#include "rt/Library.h"

namespace library {

// Registers the stand-in symbols and puts their children at the front of the game clip's
// children (beneath everything placed before).
void appendTestViews(rt::SymbolDef& gameClip);

}  // namespace library
