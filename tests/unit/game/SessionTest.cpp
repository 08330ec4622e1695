// A play-through: the play timer, pause and resume, removel, the end view and playing again.
#include "GameFixture.h"
#include "game/Data.h"
#include "game/pauseMc.h"
#include "game/soundMc.h"
#include "rt/Inspect.h"
#include "rt/Sound.h"
#include "support/Must.h"

namespace gametest {
namespace {

using game::Data;

// Follows a play-through from newGame() to its end and into the next one, moving the clock with
// advance(), which takes milliseconds. The play time is read from Data::timeCount and, once a
// second has been counted, from the save slot as well; pausing, removel() and the "cong" view are
// judged by whether that count goes on. Music counts as playing while the mixer lists "soundBg".
struct SessionTest : GameTest {
    bool musicPlaying() {
        for (const auto& n : rt::SoundMixer::playingNames())
            if (n == "soundBg") return true;
        return false;
    }
    std::string scoreText() {
        auto t = g().child<rt::TextField>("score");
        // A missing field gives a text that matches no score, so the comparison fails with a
        // readable message instead of going through a null pointer.
        return t ? t->text() : "<no score field>";
    }
};

TEST_F(SessionTest, TimerCountsAndSavesEverySecond) {
    newGame();
    EXPECT_TRUE(musicPlaying());
    advance(3000);
    EXPECT_EQ(Data::timeCount, 3);
    EXPECT_EQ(slot().get("timeCount"), 3);
    EXPECT_EQ(slot().get("saved"), "saved");
}

TEST_F(SessionTest, PauseHaltsTimeAndSoundUntilResumed) {
    newGame();
    advance(2000);
    auto pausebut = g().getChildByName("pausebut");
    stage().pointerDown(rt::centreOf(*pausebut));  // reacts on press
    EXPECT_TRUE(g().pausevar);
    EXPECT_EQ(g().pauseOverlay()->currentFrame(), 2);
    EXPECT_FALSE(musicPlaying());
    // Letting go must not resume: the five seconds that follow leave the count at 2.
    stage().pointerUp(rt::centreOf(*pausebut));
    advance(5000);
    EXPECT_EQ(Data::timeCount, 2);
    // The overlay covers the view: the wall's arrows cannot be reached.
    std::string why;
    EXPECT_FALSE(rt::reachable(support::must(g().getChildByName("bmain2"), "bmain2"), &why));

    auto resume = g().pauseOverlay()->getChildByName("MC");
    ASSERT_TRUE(resume);
    ASSERT_TRUE(support::tap(*resume));
    EXPECT_EQ(g().pauseOverlay()->currentFrame(), 1);
    EXPECT_FALSE(g().pausevar);
    EXPECT_TRUE(musicPlaying());
    advance(1000);
    // 2 seconds before the pause plus 1 after it; the 5 paused seconds are not made up later.
    EXPECT_EQ(Data::timeCount, 3);
}

TEST_F(SessionTest, ResumeRestartsMusicOnlyWhenItIsOn) {
    newGame();
    // soundreset() takes the paused state from the overlay's frame: frame 1 means running, frame 2
    // paused. Music needs both frame 1 and the music switch on, so the third case stays silent
    // although the switch is on.
    struct Case {
        bool musicOn;
        int overlayFrame;
        bool wantMusic, wantPaused;
    } cases[] = {{true, 1, true, false}, {false, 1, false, false}, {true, 2, false, true}};
    for (const auto& c : cases) {
        // Music left from the case before would otherwise pass for restarted music.
        rt::SoundMixer::stopAll();
        Data::bgsoundon = c.musicOn;
        g().pauseOverlay()->gotoAndStop(c.overlayFrame);
        g().soundreset();
        EXPECT_EQ(musicPlaying(), c.wantMusic) << c.musicOn << " " << c.overlayFrame;
        EXPECT_EQ(g().pausevar, c.wantPaused) << c.musicOn << " " << c.overlayFrame;
    }
}

TEST_F(SessionTest, MuteButtonOnlyShowsThePanel) {
    newGame();
    auto panel = g().soundPanel();
    EXPECT_FALSE(panel->visible());
    ASSERT_TRUE(tapNamed("btnMute"));
    EXPECT_TRUE(panel->visible());
    // The open panel covers the button; a tap that still reaches it keeps the panel open.
    rt::Event again(rt::ev::Click, true);
    support::must(g().getChildByName("btnMute"), "btnMute").dispatchEvent(again);
    EXPECT_TRUE(panel->visible());
    ASSERT_TRUE(support::tap(support::must(panel->getChildByName("_closeBtn"), "_closeBtn")));
    EXPECT_FALSE(panel->visible());
}

TEST_F(SessionTest, EndViewScore) {
    newGame();
    // The score is 1000000 divided by the seconds, rounded to the nearest whole number: 1000000 /
    // 600 = 1666.67 gives 1667, and 1000000 / 7 = 142857.14 gives 142857. Zero seconds score the
    // same as one.
    struct Case {
        int seconds;
        const char* score;
    } cases[] = {{600, "1667"}, {3600, "278"}, {1, "1000000"}, {0, "1000000"}, {7, "142857"}};
    for (const auto& c : cases) {
        // Leaving "cong" first makes the next jump enter it anew with this case's time.
        g().gotoAndStop(30);
        Data::timeCount = c.seconds;
        g().gotoAndStop("cong");
        EXPECT_EQ(scoreText(), c.score) << c.seconds << " s";
    }
}

TEST_F(SessionTest, FinishingLeavesNoSaveAndPlayAgainStartsFresh) {
    newGame();
    pickUp(10, "key_taken1");
    Data::bgsoundon = false;
    advance(2000);
    // The escape sequence ends the play-through, clears the slot and shows the end view.
    g().removel();
    slot().clear();
    g().gotoAndStop("cong");
    EXPECT_FALSE(g().sount);
    EXPECT_TRUE(slot().data().empty());
    EXPECT_FALSE(Data::key_taken1);
    // Long enough for five ticks: a timer still running would write to the emptied slot.
    advance(5000);
    EXPECT_TRUE(slot().data().empty()) << slot().data().dump();
    EXPECT_FALSE(musicPlaying());

    ASSERT_TRUE(tapNamed("playagnbtn"));
    EXPECT_EQ(g().currentFrame(), 11);
    EXPECT_FALSE(support::must(g().getChildByName("continuebtn"), "continuebtn").visible());
    ASSERT_TRUE(tapNamed("playbtn"));
    advance(10);
    EXPECT_EQ(g().currentLabel(), "main1");
    EXPECT_EQ(Data::timeCount, 0);
    // The music was switched off in the first play-through, yet a new game starts with both
    // switches on.
    EXPECT_TRUE(Data::bgsoundon);
    EXPECT_TRUE(Data::effctsound);
    EXPECT_TRUE(musicPlaying());
    EXPECT_TRUE(itemsInSlots().empty());
    advance(1000);
    // Exactly 1 also shows that a single timer runs; a second one left from the first play-through
    // would count this second twice.
    EXPECT_EQ(Data::timeCount, 1);
}

TEST_F(SessionTest, EndViewReachedWithoutRemovelStopsTheTimer) {
    newGame();
    advance(1000);
    g().gotoAndStop("cong");
    advance(3000);
    EXPECT_FALSE(slot().has("saved"));
    EXPECT_EQ(Data::timeCount, 0);
}

TEST_F(SessionTest, RemovelEndsInputHandlersAndTimer) {
    newGame();
    pickUp(10, "key_taken1");
    g().removel();
    advance(3000);
    EXPECT_EQ(Data::timeCount, 0);
    ASSERT_TRUE(tapNamed("bmain2"));  // the tap reaches the hotspot, but nobody navigates
    EXPECT_EQ(g().currentLabel(), "main1");
    stage().pointerDown(rt::centreOf(support::must(g().getChildByName("pausebut"), "pausebut")));
    EXPECT_FALSE(g().pausevar);
    // The press on "pausebut" is ended away from it before the slot gets a press of its own.
    stage().pointerUp({0, 0});
    stage().pointerDown(rt::centreOf(*g().slot(1)));
    EXPECT_FALSE(g().clicked);
}

}  // namespace
}  // namespace gametest
