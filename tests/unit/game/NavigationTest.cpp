// Moving between views by the name of the tapped object, and the close buttons.
#include "GameFixture.h"
#include "game/Data.h"
#include "support/Must.h"

namespace gametest {
namespace {

using game::Data;

// Taps objects by name and compares the label of the view the game then shows. The tests begin
// with newGame(), which leaves the game at main1; g().currentLabel() then tells where a tap led.
// Some views are entered with gotoAndStop() instead, to test the way out without the way in.
struct NavigationTest : GameTest {};

TEST_F(NavigationTest, TappedNamesLeadToTheirViews) {
    newGame();
    // The steps form one chain, each tapped in the view the step before reached. "downbtn" occurs
    // twice: from zoom17 it leads to main2, from zoom7 to main1.
    struct Step {
        const char* tap;
        const char* arrive;
    } walk[] = {{"bmain2", "main2"}, {"bmain3", "main3"}, {"bmain4", "main4"}, {"main1", "main1"},
                {"bmain4", "main4"}, {"bmain3", "main3"}, {"bmain2", "main2"}, {"zoom17", "zoom17"},
                {"downbtn", "main2"}, {"main1", "main1"}, {"zoom7", "zoom7"},   {"downbtn", "main1"}};
    for (const auto& s : walk) {
        ASSERT_TRUE(tapNamed(s.tap)) << "in " << g().currentLabel();
        EXPECT_EQ(g().currentLabel(), s.arrive) << "after " << s.tap;
    }
    EXPECT_EQ(Data::currentlabel, "main1");
}

TEST_F(NavigationTest, OtherNamesAndDisabledInputDoNothing) {
    newGame();
    stage().pointerDown({20, 470});  // bare strip
    stage().pointerUp({20, 470});
    EXPECT_EQ(g().currentLabel(), "main1");
    game::Data::enablefalse();
    auto spot = g().getChildByName("bmain2");
    support::tap(*spot);
    EXPECT_EQ(g().currentLabel(), "main1");
    game::Data::enabletrue();
    ASSERT_TRUE(tapNamed("bmain2"));
    EXPECT_EQ(g().currentLabel(), "main2");
}

TEST_F(NavigationTest, ArrowEffectOnlyWithEffectsOn) {
    newGame();
    for (bool on : {true, false}) {
        Data::effctsound = on;
        auto& audio = host().nullAudio();
        int before = audio.playCount();
        // The first pass goes from main1 to main2 and the second back again, so both taps change
        // the view and the effects switch alone decides the count.
        ASSERT_TRUE(tapNamed(g().currentLabel() == "main1" ? "bmain2" : "main1"));
        EXPECT_EQ(audio.playCount() - before, on ? 1 : 0);
    }
}

TEST_F(NavigationTest, CloseButtonsWithoutAnEarlierItemPressLeadToTheFirstWall) {
    // A close-up entered another way (no item pressed in this play-through) must still let the
    // player out.
    newGame();
    g().gotoAndStop("zoom41");  // a test view holding "closeBtn"
    ASSERT_TRUE(tapNamed("closeBtn"));
    EXPECT_EQ(g().currentLabel(), "main1");
    g().gotoAndStop("iner4");
    ASSERT_TRUE(tapNamed("closeBtn1"));
    EXPECT_EQ(g().currentLabel(), "main1");
}

TEST_F(NavigationTest, PhoneScreenAndBack) {
    newGame();
    pickUp(23, "mobile_taken");
    ASSERT_TRUE(support::tap(support::must(slotWith("i23"), "the slot of i23")));
    EXPECT_EQ(g().currentLabel(), "iner4");
    ASSERT_TRUE(tapNamed("iner8"));
    EXPECT_EQ(g().currentLabel(), "iner8");
    ASSERT_TRUE(tapNamed("closeBtn1"));
    // Closing iner8 leads to main1, where the slot was pressed, not to iner4, the view just before
    // it.
    EXPECT_EQ(g().currentLabel(), "main1");
    EXPECT_TRUE(support::must(slotWith("i23"), "the slot of i23").visible());
}

}  // namespace
}  // namespace gametest
