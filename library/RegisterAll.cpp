/*
 * Registers sounds first and last the document clip, which places the game clip by name.
 */
#include "library/Library.h"

namespace library {

void registerAll() {
    registerSounds();
    registerItems();
    registerViews();
    registerGame();
    registerDocument();
}

}  // namespace library
