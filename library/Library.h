#pragma once
// Registers every symbol of the art library (and the synthesised sounds) with the runtime.
namespace library {
void registerAll();
// Each family registers its own symbols; registerAll calls them in this order.
void registerDocument();  // the document clip that holds the game clip (library/app)
void registerGame();      // the game clip's frame map and screen furniture (library/game)
void registerViews();     // the views of the prison (library/views) and their clips (library/clips)
void registerItems();     // item pictures, flying item (library/items)
void registerSounds();    // synthesised music and effects (library/sound)
}  // namespace library
