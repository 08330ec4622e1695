// The desktop pieces that run without a window: command line, data folder, and the SDL2_mixer
// sound output on SDL's dummy, disk and missing audio drivers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "rt/Log.h"
#include "sdl/DataDir.h"
#include "sdl/DesktopOptions.h"
#include "sdl/MixerAudio.h"

using namespace platform::sdl;

namespace {

// Drives command-line parsing, the data folder helpers and the mixer output through their public
// calls. The first two tests work on plain strings, scratch files and environment variables; the
// environment belongs to the whole process, so the folder test puts back what it changes. The
// audio tests share a fixture that names the SDL driver in the environment, which has to happen
// before a MixerAudio is constructed. They play square waves of known height and length, so that
// playing times and mixed peaks can be worked out beforehand.
TEST(DesktopOptions, ParsesEveryOptionAndRefusesBadOnes) {
    DesktopOptions o;
    std::string err;
    ASSERT_TRUE(parseOptions({"--screenshot-after", "7000", "shot.png", "--size", "1920x1080"}, o, err)) << err;
    EXPECT_EQ(o.screenshotAfterMs, 7000);
    EXPECT_EQ(o.screenshotPath, "shot.png");
    EXPECT_EQ(o.width, 1920);
    EXPECT_EQ(o.height, 1080);

    const std::vector<std::vector<std::string>> bad = {
        {"--screenshot-after", "7000"}, {"--screenshot-after", "x", "f"}, {"--screenshot-after", "-5", "f"},
        {"--size", "big"},              {"--frobnicate"},                 {"--device", "ipad"},
    };
    // Options and message are new for each row, so an error text left by one row cannot satisfy
    // the check of the next.
    for (const auto& args : bad) {
        DesktopOptions d;
        std::string e;
        EXPECT_FALSE(parseOptions(args, d, e)) << args[0];
        EXPECT_FALSE(e.empty()) << args[0];
    }
}

TEST(DataDir, FromTheEnvironmentAndSafePackageIds) {
    std::string dir = ::testing::TempDir() + "gfx_datadir_test";
    std::string cfg = dir + "/build.json";
    ASSERT_TRUE(ensureDir(dir + "/a/b"));
    struct Case {
        const char* json;
        const char* id;
    } cases[] = {
        {R"({"packageId":"com.example.ironhold"})", "com.example.ironhold"},
        {R"({"packageId":"../../etc"})", "ironhold"},
        {R"({"packageId":".hidden"})", "ironhold"},
        {"not json", "ironhold"},
    };
    for (const auto& c : cases) {
        // The temporary stream is destroyed at the end of this statement, so the text is written
        // and the file closed before packageIdFrom reads it. Opening it also empties the file of
        // the previous case.
        std::ofstream(cfg) << c.json;
        EXPECT_EQ(packageIdFrom(cfg), c.id) << c.json;
    }
    EXPECT_EQ(packageIdFrom(dir + "/missing.json"), "ironhold");

    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The value is copied because a later setenv may invalidate the pointer from getenv. After
    // that the pointer serves only to tell a variable that was set from one that was missing.
    std::string keepXdg = oldXdg ? oldXdg : "";
    const char* oldHome = std::getenv("HOME");
    std::string keepHome = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(defaultDataDir("pkg"), "/data/home/pkg");
    setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored, as XDG says
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(defaultDataDir("pkg"), "/home/player/.local/share/pkg");
    if (oldXdg)
        setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    if (oldHome)
        setenv("HOME", keepHome.c_str(), 1);
    else
        unsetenv("HOME");
    // Nobody can create folders under /proc, not even root, so this fails whichever user runs the
    // tests.
    EXPECT_FALSE(ensureDir("/proc/no/such/place"));
}

// Builds a square wave that is the same on every channel and reaches exactly amp. The sign changes
// every 20 frames, starting at -amp, so at 44100 Hz a period of 40 frames gives about 1100 Hz. The
// frame count is cut to a whole number: 22050 Hz for 400 ms gives 8820 frames.
std::shared_ptr<rt::PcmBuffer> tone(int rate, int channels, double ms, std::int16_t amp) {
    auto b = std::make_shared<rt::PcmBuffer>();
    b->sampleRate = rate;
    b->channels = channels;
    size_t frames = static_cast<size_t>(rate * ms / 1000);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) b->samples.push_back((i / 20) % 2 ? amp : static_cast<std::int16_t>(-amp));
    return b;
}

class Audio : public ::testing::Test {
  protected:
    void useDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    // Without this the driver name would stay set for whatever test runs next in the process.
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(Audio, VoicesPlayLoopAndStopOnTheDummyDevice) {
    useDriver("dummy");
    MixerAudio out;
    ASSERT_TRUE(out.opened());
    // Long enough to be still playing when asked at once on a loaded machine (the dummy device
    // consumes in real time), short enough for the wait below.
    auto once = out.play(tone(22050, 1, 400, 8000), 1, 1.0);  // converted to the device format
    ASSERT_GT(once, 0);
    EXPECT_TRUE(out.isPlaying(once));
    auto forever = out.play(tone(44100, 2, 60, 8000), 0, 0.5);
    auto twice = out.play(tone(44100, 2, 60, 8000), 2, 0.5);
    ASSERT_GT(forever, 0);
    EXPECT_NE(once, forever);
    // The wait outlasts both finite voices, 400 ms for the first and 2 x 60 = 120 ms for the
    // second, while the endless one has repeated many times.
    SDL_Delay(1200);
    EXPECT_FALSE(out.isPlaying(once));
    EXPECT_FALSE(out.isPlaying(twice));
    EXPECT_TRUE(out.isPlaying(forever)) << "loops 0 means for ever";
    out.stop(forever);
    EXPECT_FALSE(out.isPlaying(forever));
    EXPECT_EQ(out.play(std::make_shared<rt::PcmBuffer>(), 1, 1), 0) << "an empty buffer plays nothing";
    EXPECT_FALSE(out.isPlaying(0));
    EXPECT_FALSE(out.isPlaying(12345));
}

TEST_F(Audio, MasterAndVoiceVolumeScaleWhatIsMixed) {
    std::string file = ::testing::TempDir() + "gfx_sdlaudio.raw";
    std::remove(file.c_str());
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    useDriver("disk");
    {
        MixerAudio out;
        ASSERT_TRUE(out.opened());
        out.setMasterVolume(0.5);
        int v = out.play(tone(44100, 2, 300, 16000), 1, 0.5);
        ASSERT_GT(v, 0);
        // The disk device mixes in real time; on a loaded machine that takes longer, so wait
        // for the voice to end rather than a fixed time.
        for (int waited = 0; out.isPlaying(v) && waited < 5000; waited += 20) SDL_Delay(20);
        SDL_Delay(50);
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 4000u);
    int peak = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Joins two bytes, low byte first. Going through unsigned char keeps a byte of 0x80 or
        // more from being sign-extended over the other one; the last cast restores the sign. Bytes
        // 60 F0 give 0xF060 = 61536, which becomes -4000.
        int s = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                         static_cast<unsigned>(static_cast<unsigned char>(bytes[i + 1])) << 8);
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_NEAR(peak, 4000, 300) << "16000 at voice volume 0.5 and master volume 0.5";
    std::remove(file.c_str());
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
}

TEST_F(Audio, NoDeviceMeansSilentWithOneLogLine) {
    useDriver("no-such-driver");
    rt::clearRecentLog();
    // Keeps the expected line out of the test's own output. The setting is global, so it is
    // switched back on at the end.
    rt::setLogToStderr(false);
    MixerAudio out;
    EXPECT_FALSE(out.opened());
    EXPECT_TRUE(rt::logContains("runs silently"));
    EXPECT_EQ(out.play(tone(44100, 2, 50, 1000), 1, 1), 0);
    // Neither this call nor stop has a result to check: they only have to return when no device
    // was opened.
    out.setMasterVolume(0);
    out.stop(1);
    rt::setLogToStderr(true);
}

}  // namespace
