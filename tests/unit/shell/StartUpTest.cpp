// Start-up of the document object on every device profile, the splash and what its removal does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "ShellAppFixture.h"
#include "ads/AdIosUtil.h"
#include "ads/ManifestUtil_IOS.h"
#include "ads/model/AdManifest.h"
#include "app/Launch.h"
#include "debug/MovieMonitor.h"
#include "game/Symbol2_1.h"
#include "model/BuildConfig.h"
#include "model/LibConsts.h"
#include "model/ane/MyStatistics.h"
#include "rt/Device.h"
#include "rt/Stage.h"

namespace {

using model::LibConsts;

struct ProfileCase {
    const char* profile;
    bool ios;
    bool tablet;
    const char* osVersion;
    bool ios7;
    rt::StageQuality quality;
};

class StartUpOnProfile : public shelltest::ShellApp, public ::testing::WithParamInterface<ProfileCase> {
  protected:
    StartUpOnProfile() : ShellApp(GetParam().profile) {}
};

TEST_P(StartUpOnProfile, SplashCoversTheGameFor5000msThenGoes) {
    const ProfileCase& c = GetParam();
    ASSERT_TRUE(launchApp());
    ASSERT_EQ(app::gameApp(), doc.get());

    // Settings written before the base start-up, and what the base start-up detected.
    EXPECT_EQ(LibConsts::SHARED_OBJECT_NAME, "Ironhold2_kqm_so");
    EXPECT_EQ(LibConsts::targetAppStore, "google");
    EXPECT_EQ(LibConsts::stage, &stage());
    EXPECT_EQ(LibConsts::root, doc.get());
    EXPECT_TRUE(LibConsts::statistics);
    EXPECT_EQ(LibConsts::WIDTH_FLA, 800);
    EXPECT_EQ(LibConsts::HEIGHT_FLA, 480);
    EXPECT_EQ(LibConsts::SPLASH_TIME, 5000);
    EXPECT_FALSE(LibConsts::isDebug);
    EXPECT_EQ(LibConsts::APP_NAME_EN, "Ironhold: Cell Block Escape");
    EXPECT_EQ(LibConsts::APP_NAME_RU, LibConsts::APP_NAME_EN);
    EXPECT_EQ(LibConsts::APP_NAME_IT, LibConsts::APP_NAME_EN);
    EXPECT_FALSE(LibConsts::APP_NAME_CN.empty());
    EXPECT_FALSE(LibConsts::APP_NAME_TW.empty());
    EXPECT_EQ(LibConsts::FLURRY_API_KEY_ANDROID.size(), 20u);
    EXPECT_EQ(LibConsts::FLURRY_API_KEY_IOS, "");
    EXPECT_EQ(LibConsts::isIOS, c.ios);
    EXPECT_EQ(LibConsts::isTablet, c.tablet);
    EXPECT_EQ(LibConsts::os_version, c.osVersion);
    EXPECT_EQ(LibConsts::isIOS7, c.ios7);
    EXPECT_EQ(stage().quality, c.quality);
    EXPECT_TRUE(doc->manifest);

    // The first frame: the game clip stands there, the texts are empty, the timeline stopped.
    EXPECT_TRUE(doc->gameMc);
    EXPECT_EQ(doc->gameMc.get(), game::gameClip());
    EXPECT_EQ(doc->Game_Name, "");
    EXPECT_EQ(doc->WalkThrough_url, "");
    EXPECT_FALSE(doc->isPlaying());

    // The document is beneath the splash, which is stretched over the whole stage.
    ASSERT_TRUE(doc->splash);
    EXPECT_EQ(stage().getChildIndex(doc.get()), 0);
    EXPECT_EQ(stage().getChildIndex(doc->splash.get()), stage().numChildren() - 1);
    rt::Rect b = doc->splash->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(b.x, 0);
    EXPECT_DOUBLE_EQ(b.y, 0);
    EXPECT_DOUBLE_EQ(b.width, 800);
    EXPECT_DOUBLE_EQ(b.height, 480);
    EXPECT_EQ(stage().pointerTarget({400, 240}), doc->splash.get());

    advance(4999);
    ASSERT_TRUE(doc->splash);
    EXPECT_EQ(doc->splash->stage(), &stage());
    auto shown = doc->splash;
    advance(1);
    EXPECT_FALSE(doc->splash);
    EXPECT_EQ(shown->parent(), nullptr);
    // The performance monitor stays away in this build.
    EXPECT_FALSE(doc->m);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, StartUpOnProfile,
    ::testing::Values(ProfileCase{"android-phone", false, false, "", false, rt::StageQuality::Low},
                      ProfileCase{"ios-phone", true, false, "7.0.4", true, rt::StageQuality::High},
                      ProfileCase{"ipad", true, true, "7.0.4", true, rt::StageQuality::High},
                      ProfileCase{"desktop", false, false, "", false, rt::StageQuality::High}),
    [](const auto& info) {
        std::string n = info.param.profile;
        for (char& ch : n)
            if (ch == '-') ch = '_';
        return n;
    });

struct DetectCase {
    const char* manufacturer;
    const char* version;
    const char* os;
    int w, h;
    bool tablet;
    const char* osVersion;
    bool ios7;
    rt::StageQuality quality;
};

class IosDetection : public shelltest::ShellApp {
  protected:
    IosDetection() : ShellApp("ios-phone") {}
};

TEST_F(IosDetection, VersionAndTabletFromTheDeviceTexts) {
    const DetectCase cases[] = {
        // The first character of the version decides: "10" reads as 1.
        {"Apple iOS", "IOS 1.0", "iPhone OS 10.0.2 iPhone9,1", 1334, 750, false, "10.0.2", false, rt::StageQuality::High},
        {"Apple iOS", "IOS 1.0", "iPhone OS 6.1.3 iPad2,5", 1024, 768, true, "6.1.3", false, rt::StageQuality::Low},
        {"Apple iOS", "IOS 1.0", "iPhone OS 8.1 iPad3,4", 2048, 1536, true, "8.1", true, rt::StageQuality::High},
        // Close to, but not exactly, 0.75.
        {"Apple iOS", "IOS 1.0", "iPhone OS 7.0.4 iPad3,4", 1024, 769, false, "7.0.4", true, rt::StageQuality::High},
        // No iOS: tablet, version and iOS 7 keep their start values whatever the screen.
        {"Android Linux", "AND 1.0", "Linux 3.4.0", 1024, 768, false, "", false, rt::StageQuality::Low},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.os);
        rt::device().manufacturer = c.manufacturer;
        rt::device().version = c.version;
        rt::device().os = c.os;
        rt::device().screenWidth = c.w;
        rt::device().screenHeight = c.h;
        ASSERT_TRUE(launchApp());
        EXPECT_EQ(LibConsts::isTablet, c.tablet);
        EXPECT_EQ(LibConsts::os_version, c.osVersion);
        EXPECT_EQ(LibConsts::isIOS7, c.ios7);
        EXPECT_EQ(stage().quality, c.quality);
        // A fresh process for the next case.
        doc.reset();
        restart(hostOptions);
        app::resetGlobals();
    }
}

struct BannerCase {
    bool bannerOnGameView;
    double scaleDefault;
    double expectScale;
    bool expectFirstBanner;
};

class SplashRemoval : public shelltest::ShellApp {};

TEST_F(SplashRemoval, BannerStepFollowsTheManifestSwitch) {
    const double room = 1 - 70.0 / 480;
    const BannerCase cases[] = {
        {false, room, 1, false},
        {true, room, room, true},
        // Room for the banner never asked for: the default scale stays 1.
        {true, 1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bannerOnGameView);
        ASSERT_TRUE(launchApp());
        advance(100);  // the manifest load ends (no server), the splash is still up
        ASSERT_TRUE(doc->splash);
        ASSERT_TRUE(LibConsts::manifest);
        EXPECT_FALSE(ads::ManifestUtil_IOS::is_already_show_banner_at_first);
        LibConsts::manifest->is_show_banner_on_game_view = c.bannerOnGameView;
        LibConsts::manifest->is_show_promotion_on_start = false;
        LibConsts::SCALE_Y_DEFAULT = c.scaleDefault;
        LibConsts::SCALE_Y = 1;
        advance(4900);
        ASSERT_FALSE(doc->splash);
        EXPECT_DOUBLE_EQ(doc->scaleY(), c.expectScale);
        EXPECT_DOUBLE_EQ(doc->scaleX(), 1);
        EXPECT_EQ(ads::ManifestUtil_IOS::is_already_show_banner_at_first, c.expectFirstBanner);
        EXPECT_EQ(static_cast<bool>(ads::AdIosUtil::getInstance().curBanner), c.expectFirstBanner);
        doc.reset();
        restart(hostOptions);
        app::resetGlobals();
    }
}

}  // namespace

namespace {

class SplashPicture : public shelltest::ShellApp {};

// The splash is drawn over the whole stage: no bare corner, and more than one colour.
TEST_F(SplashPicture, CoversTheStageWithArt) {
    ASSERT_TRUE(launchApp());
    auto img = host().render(400, 240);
    if (!img) GTEST_SKIP() << "no drawing backend";
    if (const char* out = std::getenv("IRONHOLD_SPLASH_PNG")) host().screenshot(out);
    auto px = [&](int x, int y) { return img->pixels[static_cast<std::size_t>(y) * img->width + x]; };
    int distinct = 0;
    std::uint32_t first = px(0, 0);
    for (int y = 0; y < img->height; y += 7)
        for (int x = 0; x < img->width; x += 7) distinct += px(x, y) != first;
    EXPECT_GT(distinct, 100);
    for (auto [x, y] : {std::pair{0, 0}, {399, 0}, {0, 239}, {399, 239}}) EXPECT_EQ(px(x, y) >> 24, 0xFFu) << x << "," << y;
}

}  // namespace

namespace {

class LaunchOptionsTest : public shelltest::ShellApp {};

// The manifest address option replaces the configured base for the whole run.
TEST_F(LaunchOptionsTest, ManifestUrlOverridesTheConfiguredBase) {
    boot::GameOptions o;
    o.configPath = std::string(IRONHOLD_SOURCE_DIR) + "/config/build.json";
    o.manifestUrl = "http://127.0.0.1:9/other/";
    doc = boot::launchGame(o);
    ASSERT_TRUE(doc);
    EXPECT_EQ(model::BuildConfig::text("manifest.manifest_url"), o.manifestUrl);
    const auto& asked = host().scriptedHttp().requested();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front().rfind(o.manifestUrl, 0), 0u) << asked.front();
}

class DebugOnIos : public shelltest::ShellApp {
  protected:
    DebugOnIos() : ShellApp("ios-phone") {}
};

// A debug build on iOS puts the monitor up when the splash goes; the record says this build is not.
TEST_F(DebugOnIos, MonitorArrivesWithTheSplashRemoval) {
    ASSERT_TRUE(launchApp());
    LibConsts::isDebug = true;
    advance(4999);
    EXPECT_FALSE(doc->m);
    advance(1);
    ASSERT_TRUE(doc->m);
    EXPECT_EQ(doc->m->stage(), &stage());
}

}  // namespace
