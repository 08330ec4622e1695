/*
 * Checks sounds and the mixer against RecordingAudio, which plays nothing and notes each voice it
 * is asked for. SetUp registers two short tones by name; a test plays them through rt::Sound and
 * then reads the recorded voices to see which samples, loop count and volume got there. Voice
 * numbers rise from 1 on a new host, so voices.rbegin() is the latest voice.
 */
#include <cmath>

#include "ServicesFixture.h"
#include "rt/Sound.h"

namespace svc_test {
namespace {

// Builds a stereo buffer whose samples show their own position: frame i holds i and -i. At 1000
// frames a second one frame lasts one millisecond.
std::shared_ptr<rt::PcmBuffer> tone(int frames) {
    auto b = std::make_shared<rt::PcmBuffer>();
    b->sampleRate = 1000;
    b->channels = 2;
    for (int i = 0; i < frames; ++i) b->samples.insert(b->samples.end(), {std::int16_t(i), std::int16_t(-i)});
    return b;
}

class SoundTest : public ServicesTest {
  protected:
    SoundTest() : ServicesTest(false) {}
    void SetUp() override {
        ServicesTest::SetUp();
        rt::Sound::registerSound("arrowsnd", tone(100));
        rt::Sound::registerSound("music", tone(1000));
        // The mixer is used through static calls, so the volume is set to a known value for each
        // test.
        rt::SoundMixer::setVolume(1);
    }
    void TearDown() override {
        // Stops the channels while the host and its audio output still exist.
        rt::SoundMixer::stopAll();
        ServicesTest::TearDown();
    }
    RecordingAudio& audio() { return host_->audio_; }
};

TEST_F(SoundTest, LoopCountsAndVolumeReachTheOutput) {
    // Host convention: 0 or 1 once, N times N, a huge count for ever (0 on the output).
    const std::pair<int, int> loops[] = {{0, 1}, {1, 1}, {3, 3}, {999, 0}, {2147483647, 0}};
    for (auto& [asked, given] : loops) {
        auto ch = rt::Sound("arrowsnd").play(0, asked, {0.4});
        ASSERT_TRUE(ch->playing());
        EXPECT_EQ(audio().voices.rbegin()->second.loops, given) << asked;
        EXPECT_DOUBLE_EQ(audio().voices.rbegin()->second.volume, 0.4);
    }
    auto ch = rt::Sound("music").play();
    // Changes a voice that is already playing, so the new volume must reach the output as well as
    // the channel.
    ch->setSoundTransform({0.25});
    EXPECT_DOUBLE_EQ(audio().voices.rbegin()->second.volume, 0.25);
    EXPECT_DOUBLE_EQ(ch->soundTransform().volume, 0.25);
}

TEST_F(SoundTest, StartingPartWayPlaysTheTail) {
    rt::Sound("arrowsnd").play(40);  // 40 ms at 1000 frames a second: 60 frames remain
    auto& buf = *audio().voices.rbegin()->second.buf;
    // 60 frames of 2 channels make 120 samples, and the first one carries its old frame number,
    // 40.
    ASSERT_EQ(buf.samples.size(), 120u);
    EXPECT_EQ(buf.samples[0], 40);
    // A start past the end still opens a voice, with an empty buffer.
    rt::Sound("arrowsnd").play(5000);
    EXPECT_TRUE(audio().voices.rbegin()->second.buf->samples.empty());
}

TEST_F(SoundTest, PlayingNamesStopAndStopAll) {
    auto a = rt::Sound("arrowsnd").play();
    // This is voice 2, the one ended by hand further down.
    auto m = rt::Sound("music").play(0, 999);
    EXPECT_EQ(rt::SoundMixer::playingNames(), (std::vector<std::string>{"arrowsnd", "music"}));
    a->stop();
    EXPECT_FALSE(a->playing());
    EXPECT_EQ(rt::SoundMixer::playingNames(), std::vector<std::string>{"music"});
    // A voice that ended by itself leaves the list too.
    audio().voices[2].playing = false;
    EXPECT_TRUE(rt::SoundMixer::playingNames().empty());

    auto x = rt::Sound("music").play();
    auto y = rt::Sound("arrowsnd").play();
    rt::SoundMixer::stopAll();
    EXPECT_FALSE(x->playing());
    EXPECT_FALSE(y->playing());
    EXPECT_TRUE(rt::SoundMixer::playingNames().empty());
}

TEST_F(SoundTest, GlobalVolumeIsClampedAndSentToTheOutput) {
    // Values are held to 0 through 1, so 7 becomes 1 and -1 becomes 0. NaN fails ordinary
    // comparisons and must come out as 0.
    for (auto [set, got] : {std::pair{0.5, 0.5}, {0.0, 0.0}, {-1.0, 0.0}, {7.0, 1.0}, {std::nan(""), 0.0}}) {
        rt::SoundMixer::setVolume(set);
        EXPECT_DOUBLE_EQ(rt::SoundMixer::volume(), got);
        EXPECT_DOUBLE_EQ(audio().master, got);
    }
}

// A reset restores full volume and drops the playing channels, but the registered sounds stay.
TEST_F(SoundTest, ResetStartsAFreshMixer) {
    rt::Sound("music").play();
    rt::SoundMixer::setVolume(0.2);
    rt::SoundMixer::reset();
    EXPECT_DOUBLE_EQ(rt::SoundMixer::volume(), 1.0);
    EXPECT_TRUE(rt::SoundMixer::playingNames().empty());
    EXPECT_TRUE(rt::Sound::exists("music"));
}

TEST_F(SoundTest, UnknownNamesLogOnceAndPlayNothing) {
    rt::clearRecentLog();
    auto ch = rt::Sound("nosuchsound").play();
    rt::Sound("nosuchsound").play();
    // An unknown name still gives a channel, one that is not playing, so callers can use the
    // result without a null check.
    ASSERT_NE(ch, nullptr);
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(logCount("nosuchsound"), 1);
    EXPECT_TRUE(audio().voices.empty());
    EXPECT_FALSE(rt::Sound::exists("nosuchsound"));
}

TEST_F(SoundTest, AMadeSoundIsBuiltOnItsFirstPlayOnly) {
    int made = 0;
    rt::Sound::registerSoundMaker("lazy", [&made] {
        ++made;
        return tone(50);
    });
    EXPECT_TRUE(rt::Sound::exists("lazy"));
    // The object is made before the name gets its new buffer below, yet plays that buffer: the
    // name is looked up at each play.
    rt::Sound lazy("lazy");
    EXPECT_EQ(made, 0) << "made before anything played it";
    lazy.play();
    lazy.play();
    EXPECT_EQ(made, 1);
    // 50 frames of 2 channels.
    EXPECT_EQ(audio().voices.rbegin()->second.buf->samples.size(), 100u);
    // A buffer registered later replaces a maker that never ran.
    rt::Sound::registerSoundMaker("lazy", [&made] {
        ++made;
        return tone(50);
    });
    rt::Sound::registerSound("lazy", tone(10));
    lazy.play();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(audio().voices.rbegin()->second.buf->samples.size(), 20u);
}

}  // namespace
}  // namespace svc_test
