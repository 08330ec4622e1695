// The sound panel: the music and effects switches, the volume slider, and playsound.
#include "GameFixture.h"
#include "game/Data.h"
#include "game/soundMc.h"
#include "rt/Inspect.h"
#include "rt/Sound.h"
#include "support/Must.h"

namespace gametest {
namespace {

using game::Data;

// Works the sound panel as a player would and compares the shared switches and volume in Data with
// what the null audio device and the mixer report. SetUp() starts a game and opens the panel
// through "btnMute", so the tests begin with the panel open and the music playing. The volume
// takes the path from the knob's position, read on a frame, to Data::volumse, then to the music's
// channel and to effects started afterwards.
struct SoundPanelTest : GameTest {
    void SetUp() override {
        GameTest::SetUp();
        newGame();
        ASSERT_TRUE(tapNamed("btnMute"));
    }
    game::soundMc& panel() { return *g().soundPanel(); }
    // A part of the panel, which must be there (the test stops when it is not).
    std::shared_ptr<rt::MovieClip> part(const char* name) {
        // The cast lookup can come back null when the child is absent or of another type; must()
        // reports it under the name asked for.
        auto p = panel().child<rt::MovieClip>(name);
        support::must(p, name);
        return p;
    }
    std::shared_ptr<rt::MovieClip> knob() {
        auto k = part("volumeslider")->child<rt::MovieClip>("mc");
        support::must(k, "the slider's knob");
        return k;
    }
    bool playing(const std::string& name) {
        for (const auto& n : rt::SoundMixer::playingNames())
            if (n == name) return true;
        return false;
    }
    // The volume of the sound started last.
    double lastVolume() { return host().nullAudio().voice(host().nullAudio().playCount())->volume; }
};

TEST_F(SoundPanelTest, SliderSetsTheVolumeOfMusicAndLaterEffects) {
    // The track is 200 long, so the volume is the position divided by 200. Positions count in
    // whole units: 57.4 is taken as 57, and 57 / 200 = 0.285 rather than 0.287.
    struct Case {
        double knobX, volume;
    } cases[] = {{0, 0}, {200, 1}, {100, 0.5}, {57.4, 0.285}};
    for (const auto& c : cases) {
        knob()->setX(c.knobX);
        advance(50);  // read on the next frame
        EXPECT_DOUBLE_EQ(Data::volumse, c.volume) << c.knobX;
        // The music is already sounding, so its channel must be changed in place; an effect gets
        // the volume when it starts.
        EXPECT_DOUBLE_EQ(panel().mySoundChanel->soundTransform().volume, c.volume);
        g().playsound("itemcollect");
        EXPECT_DOUBLE_EQ(lastVolume(), c.volume) << "effects started later use it";
    }
}

TEST_F(SoundPanelTest, KnobIsDraggedAlongItsTrackOnly) {
    auto k = knob();
    rt::Point p = rt::centreOf(*k);
    stage().pointerDown(p);
    // Far past the right end and off the line: x stops at 200 and y stays 0.
    stage().pointerMove({p.x + 500, p.y + 80});
    advance(50);
    EXPECT_EQ(k->x(), 200);
    EXPECT_EQ(k->y(), 0);
    EXPECT_DOUBLE_EQ(Data::volumse, 1);
    stage().pointerMove({p.x - 900, p.y});
    // The drag moves the knob at once, but the volume needs a frame to follow.
    advance(50);
    EXPECT_EQ(k->x(), 0);
    EXPECT_DOUBLE_EQ(Data::volumse, 0);
    stage().pointerUp({p.x - 900, p.y});
    stage().pointerMove({p.x + 100, p.y});
    EXPECT_EQ(k->x(), 0);  // released: no longer dragged
}

TEST_F(SoundPanelTest, MusicSwitchStopsEverythingAndRestartsFromTheBeginning) {
    ASSERT_TRUE(playing("soundBg"));
    g().playsound("itemcollect");
    ASSERT_TRUE(playing("itemcollect"));
    ASSERT_TRUE(support::tap(*part("bgsoundBtn")));
    EXPECT_FALSE(Data::bgsoundon);
    EXPECT_FALSE(playing("soundBg"));
    EXPECT_FALSE(playing("itemcollect"));  // a sounding effect is cut too
    EXPECT_EQ(part("bgsoundBtn")->currentFrame(), 2);
    EXPECT_EQ(part("musicMc")->currentFrame(), 2);

    advance(1000);
    // Counted after the second of silence, so the difference covers the switching on alone.
    int before = host().nullAudio().playCount();
    ASSERT_TRUE(support::tap(*part("bgsoundBtn")));
    EXPECT_TRUE(Data::bgsoundon);
    EXPECT_TRUE(playing("soundBg"));
    EXPECT_EQ(host().nullAudio().playCount(), before + 1);  // a new start, not a resume
    EXPECT_EQ(part("bgsoundBtn")->currentFrame(), 1);
    EXPECT_EQ(part("musicMc")->currentFrame(), 1);
}

TEST_F(SoundPanelTest, EffectsSwitchLeavesTheMusicAlone) {
    // Taken before the switch is tapped, so the later comparison also shows that the tap itself
    // makes no sound.
    int before = host().nullAudio().playCount();
    ASSERT_TRUE(support::tap(*part("effectsoundBtn")));
    EXPECT_FALSE(Data::effctsound);
    EXPECT_TRUE(playing("soundBg"));
    EXPECT_EQ(part("effectsoundBtn")->currentFrame(), 2);
    EXPECT_EQ(part("effectMc")->currentFrame(), 2);
    g().playsound("itemcollect");
    EXPECT_EQ(host().nullAudio().playCount(), before);  // effects off: nothing plays
    ASSERT_TRUE(support::tap(*part("effectsoundBtn")));
    EXPECT_TRUE(Data::effctsound);
    EXPECT_EQ(part("effectMc")->currentFrame(), 1);
    g().playsound("itemcollect");
}

TEST_F(SoundPanelTest, SwitchesStayOnTheirStateAndAClosedPanelNeedsNoFrames) {
    // Time for several frames: a switch clip left playing would have moved off frame 1, which
    // stands for "on"; frame 2 is "off".
    advance(500);
    for (const char* name : {"bgsoundBtn", "musicMc", "effectsoundBtn", "effectMc"}) {
        EXPECT_EQ(part(name)->currentFrame(), 1) << name;
        EXPECT_FALSE(part(name)->isPlaying()) << name;
    }
    EXPECT_FALSE(rt::Runtime::get().timelineIdle()) << "the open panel reads its slider every frame";
    ASSERT_TRUE(support::tap(*panel().getChildByName("_closeBtn")));
    // Closing must end the reading of the slider each frame, or the runtime could not go idle;
    // opening the panel must start it again.
    EXPECT_TRUE(rt::Runtime::get().timelineIdle());
    ASSERT_TRUE(tapNamed("btnMute"));
    // Position 100 of 200 gives 0.5, which differs from the volume before, so the change proves a
    // new reading.
    knob()->setX(100);
    advance(50);
    EXPECT_DOUBLE_EQ(Data::volumse, 0.5) << "shown again, the slider is read again";
}

TEST_F(SoundPanelTest, ThePanelCoversTheViewUntilClosed) {
    std::string why;
    EXPECT_FALSE(rt::reachable(*g().getChildByName("bmain2"), &why));
    ASSERT_TRUE(support::tap(*panel().getChildByName("_closeBtn")));
    EXPECT_TRUE(tapNamed("bmain2"));
}

}  // namespace
}  // namespace gametest
