#pragma once
// A game clip on a headless stage, with small views of its own: hotspots in the four walls, a
// target "B" (parts f, f1, B1 to B4) in every view an item rule names and "A" in main1.
#include <memory>
#include <string>
#include <vector>

#include "game/Symbol2_1.h"
#include "game/containermc.h"
#include "rt/Store.h"
#include "support/Headless.h"

namespace gametest {

// Test target: frames 1 to 5, "end" on 3, "ss" on 4; parts are 60 by 60 clips of 3 frames.
inline constexpr const char* kTarget = "TestTarget";

struct GameTest : support::HeadlessTest {
    void SetUp() override;

    game::Symbol2_1& g() { return *game_; }
    rt::SharedObject& slot() { return *rt::SharedObject::getLocal("abcd"); }
    // Builds the game clip and puts it on the stage (the title shows).
    void createGame();
    // The title's play button, then the start delay: the player stands in main1.
    void newGame();
    // A pickup that has landed and given the input back.
    void pickUp(int item, const std::string& flag);
    // Item ids of the filled slots, in slot order.
    std::vector<std::string> itemsInSlots();
    // The slot holding this item id (nullptr when none).
    std::shared_ptr<game::containermc> slotWith(const std::string& itemId);
    std::shared_ptr<rt::MovieClip> clip(const std::string& name) { return g().child<rt::MovieClip>(name); }
    bool tapNamed(const std::string& name);

    std::shared_ptr<game::Symbol2_1> game_;
};

}  // namespace gametest
