// The title view and the save slot: what a save restores, and when the slot is cleared.
#include "GameFixture.h"
#include "game/Data.h"
#include "rt/Time.h"
#include "support/Must.h"

namespace gametest {
namespace {

using game::Data;

// Fills the save slot by hand, creates the game and checks what the title view makes of it.
// createGame() stops at the title, frame 11, where the flags have already been restored or reset;
// "continuebtn" or "playbtn" then starts the play. Most of the order matters: slot contents have
// to be in place before createGame(), as that is when they are read. Later tests use newGame() to
// check what the views themselves write back to Data and the slot.
struct TitleAndSaveTest : GameTest {};

TEST_F(TitleAndSaveTest, WithoutSavedOnlyANewGameIsOffered) {
    slot().set("labelname", "zoom7");  // no "saved": no save, whatever else it holds
    slot().set("key_taken", true);
    // True in memory and in the slot alike, so it can come out false just by an actual reset.
    Data::key_taken = true;
    createGame();
    EXPECT_EQ(g().currentFrame(), 11);
    EXPECT_FALSE(support::must(g().getChildByName("continuebtn"), "continuebtn").visible());
    EXPECT_FALSE(Data::key_taken);
    EXPECT_EQ(Data::langvar, 1);
}

TEST_F(TitleAndSaveTest, ContinueRestoresFlagsViewAndTime) {
    slot().set("saved", "saved");
    slot().set("labelname", "zoom10");
    slot().set("timeCount", 125);
    slot().set("key_taken1", true);
    slot().set("Ghit7", true);  // no clip writes it, but the restore reads it
    Data::key_taken = true;     // left over in memory: its key is absent, so it comes back false
    createGame();
    ASSERT_TRUE(support::must(g().getChildByName("continuebtn"), "continuebtn").visible());
    // Checked before Continue is tapped: the flags are restored with the title view, not by the
    // button.
    EXPECT_TRUE(Data::key_taken1);
    EXPECT_TRUE(Data::Ghit7);
    EXPECT_FALSE(Data::key_taken);
    ASSERT_TRUE(tapNamed("continuebtn"));
    advance(10);
    EXPECT_EQ(g().currentLabel(), "zoom10");
    EXPECT_EQ(Data::timeCount, 125);
    EXPECT_TRUE(Data::bgsoundon);
    EXPECT_TRUE(Data::effctsound);
    advance(1000);
    // Counting goes on from the saved 125 rather than from 0.
    EXPECT_EQ(Data::timeCount, 126);
    EXPECT_EQ(slot().get("timeCount"), 126);
}

// A play time saved at the largest value stops there instead of overflowing.
TEST_F(TitleAndSaveTest, APlayTimeAtTheLargestValueStopsThere) {
    slot().set("saved", "saved");
    slot().set("labelname", "main2");
    // The largest 32-bit signed int. Three more ticks would each go past it, and signed overflow
    // is undefined in C++.
    slot().set("timeCount", 2147483647);
    createGame();
    ASSERT_TRUE(tapNamed("continuebtn"));
    advance(3000);
    EXPECT_EQ(Data::timeCount, 2147483647);
    EXPECT_EQ(slot().get("timeCount"), 2147483647);
}

TEST_F(TitleAndSaveTest, RestoreOfOddValues) {
    // A null label or time means the key is left out of the slot. Label and time fall back
    // separately: a bad label gives main1 but keeps the time 4, and a bad time gives 0 but keeps
    // main3.
    struct Case {
        const char* what;
        rt::Json label, time;
        std::string wantLabel;
        int wantTime;
    } cases[] = {
        {"no label (time counted before a view showed)", nullptr, 4, "main1", 4},
        {"a label of no view", "zoom999", 4, "main1", 4},
        {"a label that is no text", 31, 4, "main1", 4},
        {"no time", "main3", nullptr, "main3", 0},
        {"a time that is no number", "main3", "ten", "main3", 0},
        {"a negative time", "main3", -5, "main3", 0},
    };
    createGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slot().clear();
        slot().set("saved", "saved");
        if (!c.label.is_null()) slot().set("labelname", c.label);
        if (!c.time.is_null()) slot().set("timeCount", c.time);
        // Opens the slot again after it was refilled, then runs the restore directly, so one game
        // object serves all the cases.
        g().sharedobj = rt::SharedObject::getLocal("abcd");
        g().sharedfun();
        EXPECT_EQ(Data::currentlabel, c.wantLabel);
        EXPECT_EQ(Data::timeCount, c.wantTime);
    }
}

TEST_F(TitleAndSaveTest, LanguageIndexFromTheSave) {
    // With a save, "Dummy" comes first and "langvar" is used when "Dummy" is absent. A "Dummy" of
    // the wrong type still blocks "langvar": "x" with 2 gives 0, the start value. Without a save
    // the result is 1, even with a "Dummy" of 3.
    struct Case {
        const char* what;
        rt::Json dummy, langvar;
        bool saved;
        int want;
    } cases[] = {
        {"Dummy wins over langvar", 3, 2, true, 3},
        {"langvar without Dummy", nullptr, 2, true, 2},
        {"neither: the start value 0 stays (pictures fall back to their first frame)", nullptr, nullptr, true, 0},
        {"a Dummy that is no number is ignored", "x", 2, true, 0},
        {"without a save the new game's reset wins", 3, nullptr, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        slot().clear();
        // Data is static and outlives the game object, so the index from the case before has to be
        // cleared here.
        Data::resetForTest();
        if (c.saved) slot().set("saved", "saved");
        if (!c.dummy.is_null()) slot().set("Dummy", c.dummy);
        if (!c.langvar.is_null()) slot().set("langvar", c.langvar);
        game_.reset();
        // Dropping the test's own pointer is not enough to start over; the stage is emptied too
        // before another game is created.
        stage().removeAllChildren();
        createGame();
        if (c.saved) {  // and on through Continue, which leaves it as the title set it
            ASSERT_TRUE(tapNamed("continuebtn"));
            advance(10);
        }
        EXPECT_EQ(Data::langvar, c.want);
    }
}

TEST_F(TitleAndSaveTest, NewGameDiscardsTheSave) {
    slot().set("saved", "saved");
    slot().set("labelname", "zoom10");
    slot().set("key_taken1", true);
    slot().set("inven1", rt::Json::array({true, true, 10, "i10"}));
    createGame();
    ASSERT_TRUE(tapNamed("playbtn"));
    advance(10);
    EXPECT_EQ(g().currentLabel(), "main1");
    EXPECT_FALSE(Data::key_taken1);
    EXPECT_FALSE(slot().has("key_taken1"));
    // The slot's inventory entry is overwritten with an empty array, while the flag's key is
    // removed altogether.
    EXPECT_EQ(slot().get("inven1"), rt::Json::array());
    EXPECT_TRUE(itemsInSlots().empty());
    // Frame 30 records the view but does not mark a save; the timer does.
    EXPECT_EQ(slot().get("labelname"), "main1");
    EXPECT_FALSE(slot().has("saved"));
    advance(1000);
    EXPECT_EQ(slot().get("saved"), "saved");
}

TEST_F(TitleAndSaveTest, SceneFramesRecordThemselves) {
    newGame();
    g().gotoAndStop("zoom62");
    EXPECT_EQ(Data::currentlabel, "zoom62");
    EXPECT_EQ(slot().get("labelname"), "zoom62");
    EXPECT_EQ(slot().get("saved"), "saved");
    // The way back from a close-up can be another close-up, not just one of the main views.
    EXPECT_EQ(g().backFrame, "zoom33");
    // Frames 84 to 90 do not become the resume point.
    for (const char* label : {"zoom85", "zoom86", "zoom87", "zoom90"}) {
        g().gotoAndStop(label);
        EXPECT_EQ(Data::currentlabel, "zoom62") << label;
    }
    EXPECT_EQ(g().backFrame, "main4");  // set by 85, kept by 86, 87, 90
}

TEST_F(TitleAndSaveTest, BackTargetOfEveryScreenFrame) {
    newGame();
    // The expected way back by frame number; frames not named in a condition lead to main1. For
    // example, 61 is in the range 50 to 61 and gives main2, while 62 gives zoom33.
    auto expected = [](int f) -> std::string {
        if (f == 62) return "zoom33";
        if (f == 82 || f == 83) return "main3";
        if (f == 65 || f == 67 || f == 68 || f == 72 || f == 73 || f == 85) return "main4";
        if ((f >= 50 && f <= 61) || f == 75 || f == 77 || f == 80 || f == 81 || f == 84) return "main2";
        return "main1";
    };
    // Ends at 85 because later frames such as 86 keep the value they find, so they have no target
    // of their own to check.
    for (int f = 31; f <= 85; ++f) {
        // Emptied so that the target of the frame before cannot pass for this one's.
        g().backFrame = "";
        g().gotoAndStop(30);
        g().gotoAndStop(f);
        EXPECT_EQ(g().backFrame, expected(f)) << "frame " << f;
    }
}

TEST_F(TitleAndSaveTest, SeenFlagsOfSceneFrames) {
    newGame();
    // D_Seen is listed twice because both zoom61 and zoom90 set it. The loop therefore clears the
    // flag and its key before each visit, or the second visit would pass on the first one's
    // result.
    struct Case {
        const char* view;
        bool* flag;
        const char* key;
    } cases[] = {{"zoom41", &Data::num_Seen, "num_Seen"}, {"zoom61", &Data::D_Seen, "D_Seen"},
                 {"zoom86", &Data::W_Seen, "W_Seen"},     {"zoom87", &Data::C_Seen, "C_Seen"},
                 {"zoom90", &Data::D_Seen, "D_Seen"}};
    for (const auto& c : cases) {
        *c.flag = false;
        slot().erase(c.key);
        g().gotoAndStop(c.view);
        EXPECT_TRUE(*c.flag) << c.view;
        EXPECT_EQ(slot().get(c.key), true) << c.view;
    }
}

TEST_F(TitleAndSaveTest, IntroPassesOnInTheIndianZone) {
    // Offsets are in minutes, positive to the east: 330 is 5 hours 30 minutes. The case -330
    // catches a swapped sign, and 345, a quarter of an hour further, shows that a near match does
    // not count.
    struct Case {
        int offsetMinutes;
        bool passes;
    } cases[] = {{330, true}, {-330, false}, {0, false}, {345, false}};
    for (const auto& c : cases) {
        // Set before the game is created, so its date text and the intro's check both see this
        // zone.
        rt::setTimeZoneOffsetMinutesForTest(c.offsetMinutes);
        game_.reset();
        stage().removeAllChildren();
        createGame();
        EXPECT_EQ(g().datastr.find("GMT") != std::string::npos, true) << g().datastr;
        g().gotoAndStop("intro");
        EXPECT_EQ(g().currentLabel(), c.passes ? "game" : "intro") << c.offsetMinutes;
        if (!c.passes) {
            // Where the intro stays, the player goes on by hand and reaches the same view.
            ASSERT_TRUE(tapNamed("nextbtn"));
            EXPECT_EQ(g().currentLabel(), "game");
        }
    }
    rt::setTimeZoneOffsetMinutesForTest(INT32_MIN);
}

TEST_F(TitleAndSaveTest, AboutAndStoryFromTheTitle) {
    createGame();
    ASSERT_TRUE(tapNamed("aboutbtn"));
    EXPECT_EQ(g().currentLabel(), "about");
    ASSERT_TRUE(tapNamed("backbtn"));
    EXPECT_EQ(g().currentFrame(), 11);
    ASSERT_TRUE(tapNamed("storybtn"));
    // The intro stays in view here as long as the zone offset is not 330; with that offset it
    // passes straight on to "game".
    EXPECT_EQ(g().currentLabel(), "intro");
}

}  // namespace
}  // namespace gametest
