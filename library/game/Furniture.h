#pragma once
// The screen furniture of the game clip: the symbols of its buttons and panels, and where they
// stand on its timeline.
#include <vector>

#include "rt/Library.h"

namespace library::game {

// Registers the furniture's symbols (buttons, the inventory panel and column, pause overlay,
// sound panel and their parts).
void registerFurnitureSymbols();
// The furniture's placements on the game clip, bottom to top.
std::vector<rt::ChildPlacement> furniturePlacements();

}  // namespace library::game
