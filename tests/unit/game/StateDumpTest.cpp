// The state dump the driver prints and the web page hands to its browser test: the game's part
// (view, flags, inventory) over the runtime's (stores, dialog, log).
#include <algorithm>

#include "GameFixture.h"
#include "debug/StateDump.h"
#include "rt/Dialogs.h"
#include "rt/Log.h"

namespace gametest {
namespace {

struct StateDumpTest : GameTest {};

TEST_F(StateDumpTest, HoldsTheViewTheFlagsTheInventoryAndTheRuntimesState) {
    newGame();
    pickUp(10, "key_taken");
    rt::logLine("state dump: a recent line");
    rt::Json s = debug::stateJson();
    EXPECT_EQ(s["label"], "main1");
    EXPECT_EQ(s["frame"], g().currentFrame());
    const rt::Json& flags = s["flags"];
    EXPECT_NE(std::find(flags.begin(), flags.end(), "key_taken"), flags.end()) << flags.dump();
    ASSERT_EQ(s["inventory"].size(), 1u) << s["inventory"].dump();
    EXPECT_EQ(s["inventory"][0]["slot"], 1);
    EXPECT_EQ(s["inventory"][0]["item"], 10);
    EXPECT_EQ(s["inventory"][0]["id"], g().slot(1)->strName);
    EXPECT_EQ(s["stores"]["abcd"], slot().data());
    EXPECT_EQ(s["stage"], rt::Json::array({"gameMc"}));
    EXPECT_TRUE(s["dialog"].is_null());
    EXPECT_EQ(s["log"].back(), "state dump: a recent line");

    rt::DialogSpec quit;
    quit.title = "Quit Game";
    quit.buttons = {"Yes", "No"};
    rt::Dialogs::show(std::move(quit));
    advance(10);
    EXPECT_EQ(debug::stateJson()["dialog"]["title"], "Quit Game");
}

}  // namespace
}  // namespace gametest
