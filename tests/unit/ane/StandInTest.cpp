// The stand-in packages the adapters and the prompts use: videos, the Baidu network, share and
// the rate prompt.
#include "AneFixture.h"
#include "ane/adcolony/AdColonyExtension.h"
#include "ane/baidu/BaiduAd.h"
#include "ane/rate/RatePromptExtension.h"
#include "ane/share/ShareExtension.h"
#include "rt/App.h"
#include "rt/Dialogs.h"
#include "rt/Runtime.h"
#include "rt/Store.h"
#include "support/Must.h"

namespace anetest {
namespace {

using StandInTest = AneTest;

struct StatusLog {
    std::vector<std::string> codes;
    void listen(rt::EventDispatcher& d) {
        d.addEventListener(rt::ev::Status, [this](rt::Event& e) {
            EXPECT_EQ(e.level, "AdColony");
            codes.push_back(e.code);
        });
    }
};

TEST_F(StandInTest, VideoIsAnnouncedPlayedAndFinished) {
    struct Case {
        bool skip;
        const char* finished;
    };
    for (const Case& c : {Case{false, "AdFinished|true|zone1"}, Case{true, "AdFinished|false|zone1"}}) {
        SCOPED_TRACE(c.finished);
        ane::AdColonyExtension video;
        StatusLog log;
        log.listen(video);
        ASSERT_TRUE(video.isSupported());
        video.configure("1.0.0", "app1", "zone1");
        EXPECT_FALSE(video.isVideoAvailable("zone1"));
        advance(1000);
        EXPECT_TRUE(video.isVideoAvailable("zone1"));
        EXPECT_FALSE(video.isVideoAvailable("other"));
        video.showVideoAd("zone1");
        advance(10);
        auto view = rt::Runtime::get().overlay().child<rt::Sprite>("testAdVideo");
        ASSERT_NE(view, nullptr);
        if (c.skip) {
            ASSERT_TRUE(support::tap(support::must(view->getChildByName("close"), "close")));
        }
        advance(4000);  // the video's length, then the next one loads
        EXPECT_EQ(log.codes, (std::vector<std::string>{"AdAvailabilityChange|true|zone1", "AdStarted", c.finished,
                                                       "AdAvailabilityChange|true|zone1"}));
        EXPECT_EQ(rt::Runtime::get().overlay().getChildByName("testAdVideo"), nullptr);
    }
}

TEST_F(StandInTest, FailingVideoNetworkReportsNoVideo) {
    useStandIns(platform::extensions::AdMode::Fail);
    ane::AdColonyExtension video;
    StatusLog log;
    log.listen(video);
    video.configure("1.0.0", "app1", "zone1");
    advance(2000);
    EXPECT_EQ(log.codes, (std::vector<std::string>{"AdAvailabilityChange|false|zone1"}));
    EXPECT_FALSE(video.isVideoAvailable("zone1"));
}

TEST_F(StandInTest, BaiduReportsUnderTheBridgeCodesAndDrawsItsBanner) {
    auto baidu = ane::BaiduAd::getInstance();
    std::vector<std::string> events;
    for (const char* code : {"LOGGING", "onBannerReceive", "onInterstitialReceive", "onInterstitialPresent",
                             "onInterstitialDismiss"})
        baidu->addEventListener(code, [&](rt::Event& e) { events.push_back(e.type); });
    baidu->setKeys("app", "ad");
    baidu->showBanner(ane::BaiduAd::IAB_LEADERBOARD, ane::BaiduAd::BOTTOM_CENTER);
    baidu->cacheInterstitial();
    advance(1000);
    EXPECT_TRUE(baidu->isInterstitialReady());
    baidu->showInterstitial();
    advance(10);
    auto ad = rt::Runtime::get().overlay().child<rt::Sprite>("testAdInterstitial");
    ASSERT_NE(ad, nullptr);
    ASSERT_TRUE(support::tap(support::must(ad->getChildByName("close"), "close")));
    advance(10);
    EXPECT_EQ(events, (std::vector<std::string>{"onBannerReceive", "onInterstitialReceive", "onInterstitialPresent",
                                                "onInterstitialDismiss"}));
    EXPECT_EQ(callsTo("com.vex.ane.ad.baidu", "baiduShowBanner")[0].args, (std::vector<rt::Json>{728, 90, 8}));
    ASSERT_NE(rt::Runtime::get().overlay().getChildByName("testAdBanner"), nullptr);
}

TEST_F(StandInTest, SharedTextGoesToTheClipboardWithAToast) {
    ane::ShareExtension::getInstance()->shareText("Ironhold", "Escape with me: https://example.test", "Share");
    EXPECT_EQ(rt::clipboardText(), "Escape with me: https://example.test");
    EXPECT_EQ(rt::Dialogs::lastToast(), "Copied to clipboard");
}

TEST_F(StandInTest, RatePromptAsksAtTheFifthLaunchUntilRated) {
    auto rate = ane::RatePromptExtension::getInstance();
    rate->create("123456", "Ironhold", "Like our game?", "Rate Now", "Ask Me Later", "Don't ask again", 5, 0, 0);
    for (int launch = 1; launch <= 4; ++launch) rate->reportLaunch();
    EXPECT_FALSE(rt::Dialogs::isOpen());
    rate->reportLaunch();
    ASSERT_TRUE(rt::Dialogs::isOpen());
    EXPECT_EQ(rt::Dialogs::current()->buttons,
              (std::vector<std::string>{"Rate Now", "Ask Me Later", "Don't ask again"}));
    EXPECT_FALSE(rate->isRatedCurrentVersion());
    ASSERT_TRUE(rt::Dialogs::press("Rate Now"));
    advance(100);
    EXPECT_TRUE(rate->isRatedCurrentVersion());
    rate->reportLaunch();
    EXPECT_FALSE(rt::Dialogs::isOpen());
}

TEST_F(StandInTest, ModeNamesRoundTripAndUnknownTextsAreRefused) {
    using platform::extensions::AdMode;
    for (AdMode m : {AdMode::Fill, AdMode::Slow, AdMode::Fail, AdMode::None}) {
        AdMode parsed = AdMode::Fill;
        ASSERT_TRUE(platform::extensions::parseAdMode(platform::extensions::adModeName(m), parsed));
        EXPECT_EQ(parsed, m);
    }
    AdMode kept = AdMode::Slow;
    EXPECT_FALSE(platform::extensions::parseAdMode("FILL", kept));
    EXPECT_EQ(kept, AdMode::Slow);
}

}  // namespace
}  // namespace anetest
