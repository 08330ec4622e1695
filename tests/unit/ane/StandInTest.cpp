// The stand-in packages the adapters and the prompts use: videos, the Baidu network, share and
// the rate prompt.
#include "AneFixture.h"
#include "ane/adcolony/AdColonyExtension.h"
#include "ane/baidu/BaiduAd.h"
#include "ane/rate/RatePromptExtension.h"
#include "ane/share/ShareExtension.h"
#include "rt/App.h"
#include "rt/Dialogs.h"
#include "rt/Inspect.h"
#include "rt/Runtime.h"
#include "rt/Store.h"
#include "support/Must.h"

namespace anetest {
namespace {

using StandInTest = AneTest;

// Collects the codes of status events in the order they arrive. The listener keeps a plain pointer
// to this object, so the log must stay in place while the dispatcher can still send such events.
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
    // The middle field of the finishing code tells whether the video ran to its end: true when it
    // is left alone, false when it is closed early. The last field is the zone.
    for (const Case& c : {Case{false, "AdFinished|true|zone1"}, Case{true, "AdFinished|false|zone1"}}) {
        SCOPED_TRACE(c.finished);
        ane::AdColonyExtension video;
        StatusLog log;
        // Listening starts before configure, so the first availability report cannot be missed.
        log.listen(video);
        ASSERT_TRUE(video.isSupported());
        video.configure("1.0.0", "app1", "zone1");
        // Configuring only starts the loading: the zone is not ready at once, but it is after time
        // has advanced. Readiness is kept per zone, so "other" stays unavailable.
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
        // The whole list is compared, so a repeated or misplaced report fails too. The second
        // availability report at the end shows that another video has loaded without a new
        // configure call.
        EXPECT_EQ(log.codes, (std::vector<std::string>{"AdAvailabilityChange|true|zone1", "AdStarted", c.finished,
                                                       "AdAvailabilityChange|true|zone1"}));
        EXPECT_EQ(rt::Runtime::get().overlay().getChildByName("testAdVideo"), nullptr);
    }
}

TEST_F(StandInTest, FailingVideoNetworkReportsNoVideo) {
    // The failing mode is set before the extension is created and configured, so its first load
    // already meets it.
    useStandIns(platform::extensions::AdMode::Fail);
    ane::AdColonyExtension video;
    StatusLog log;
    log.listen(video);
    video.configure("1.0.0", "app1", "zone1");
    advance(2000);
    // A failed load is still announced, with false in the middle field, and just once within the
    // advanced time.
    EXPECT_EQ(log.codes, (std::vector<std::string>{"AdAvailabilityChange|false|zone1"}));
    EXPECT_FALSE(video.isVideoAvailable("zone1"));
}

TEST_F(StandInTest, BaiduReportsUnderTheBridgeCodesAndDrawsItsBanner) {
    auto baidu = ane::BaiduAd::getInstance();
    std::vector<std::string> events;
    // "LOGGING" is listened to although the expected list lacks it, so a logging event during this
    // run would break the comparison.
    for (const char* code : {"LOGGING", "onBannerReceive", "onInterstitialReceive", "onInterstitialPresent",
                             "onInterstitialDismiss"})
        baidu->addEventListener(code, [&](rt::Event& e) { events.push_back(e.type); });
    baidu->setKeys("app", "ad");
    baidu->showBanner(ane::BaiduAd::IAB_LEADERBOARD, ane::BaiduAd::BOTTOM_CENTER);
    // An interstitial has to be cached and given time to load before it can be shown;
    // isInterstitialReady marks the point between the two steps.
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
    // The size constant reaches the native call as two numbers, width 728 and height 90, followed
    // by the position, 8 for BOTTOM_CENTER.
    EXPECT_EQ(callsTo("com.vex.ane.ad.baidu", "baiduShowBanner")[0].args, (std::vector<rt::Json>{728, 90, 8}));
    // Closing the interstitial must leave the banner, shown earlier, on the overlay.
    ASSERT_NE(rt::Runtime::get().overlay().getChildByName("testAdBanner"), nullptr);
}

namespace {
// Gives null when no panel is open, which the tests use to check that it has closed. The pointer
// owns nothing: the overlay keeps the panel alive, so it must not be used once the panel is
// removed.
rt::Container* sharePanel() {
    return dynamic_cast<rt::Container*>(rt::Runtime::get().overlay().getChildByName("sharePanel").get());
}
// A missing or differently typed message field gives an empty text, so the caller's comparison
// fails instead of the test crashing.
std::string shareText(rt::Container& panel) {
    auto t = std::dynamic_pointer_cast<rt::TextField>(panel.getChildByName("message"));
    return t ? t->text() : "";
}
const char* const kShared = "Escape with me: https://example.test";
}  // namespace

// A shared text opens a panel, as a phone's share sheet: nothing reaches the clipboard or the
// system's sheet until the player taps a choice, and the panel then closes.
TEST_F(StandInTest, SharedTextWaitsInAPanelForThePlayersChoice) {
    // systemSheet sets whether the host offers a share sheet, which decides whether the panel has
    // a "share" button. sheetShares is the number of shares expected to reach that sheet.
    struct Case {
        const char* choice;  // instance name in the panel, or "" for a tap beside it
        bool systemSheet;
        const char* clipboard;
        const char* toast;
        size_t sheetShares;
    };
    const Case cases[] = {
        {"copy", false, kShared, "Copied to clipboard", 0},
        {"cancel", false, "", "", 0},
        {"", false, "", "", 0},
        {"share", true, "", "", 1},
        {"copy", true, kShared, "Copied to clipboard", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.choice[0] ? c.choice : "beside the panel") + (c.systemSheet ? ", system sheet" : ""));
        // Each row starts from an empty clipboard, toast and sheet record. Otherwise the text
        // copied by the first row would still be there in the "cancel" row and look like a copy
        // made before any tap.
        rt::setClipboardText("");
        rt::Dialogs::reset();
        host().shareSheet = c.systemSheet;
        host().sheetShares.clear();
        ane::ShareExtension::getInstance()->shareText("Ironhold", kShared, "Share");
        // A long wait on purpose: the panel must neither close nor choose by itself during it.
        advance(3000);
        auto* panel = sharePanel();
        ASSERT_NE(panel, nullptr) << "no share panel";
        EXPECT_EQ(shareText(*panel), kShared);
        EXPECT_EQ(panel->getChildByName("share") != nullptr, c.systemSheet);
        EXPECT_EQ(rt::clipboardText(), "") << "copied before any tap";
        EXPECT_EQ(rt::Dialogs::lastToast(), "");
        if (c.choice[0]) {
            auto btn = panel->getChildByName(c.choice);
            ASSERT_NE(btn, nullptr);
            ASSERT_TRUE(support::tap(*btn));
        } else {
            // This point lies beside the panel; a tap there must act like "cancel", closing it
            // with nothing copied or shared.
            support::tapAt(20, 20);
        }
        advance(10);
        EXPECT_EQ(sharePanel(), nullptr) << "the panel stays after the choice";
        EXPECT_EQ(rt::clipboardText(), c.clipboard);
        // The runtime's clipboard and the host's must agree, so a copy has to reach the host as
        // well.
        EXPECT_EQ(host().clipboard, c.clipboard);
        EXPECT_EQ(rt::Dialogs::lastToast(), c.toast);
        // Stops the test on a wrong count, because the next check reads the first entry. The last
        // row expects 0 even with a sheet on offer: "copy" must not use it.
        ASSERT_EQ(host().sheetShares.size(), c.sheetShares);
        if (c.sheetShares) {
            EXPECT_EQ(host().sheetShares[0], (std::pair<std::string, std::string>{"Ironhold", kShared}));
        }
    }
}

// A full-screen ad lies over the share panel, whether it came first or later: the panel cannot
// be tapped until the ad is closed, then it waits as before.
TEST_F(StandInTest, TheSharePanelWaitsBeneathAFullScreenAd) {
    for (bool adFirst : {true, false}) {
        SCOPED_TRACE(adFirst ? "ad, then share" : "share, then ad");
        rt::setClipboardText("");
        rt::Dialogs::reset();
        auto baidu = ane::BaiduAd::getInstance();
        baidu->setKeys("app", "ad");
        baidu->cacheInterstitial();
        advance(1000);
        ASSERT_TRUE(baidu->isInterstitialReady());
        // One call placed on either side of showInterstitial, so the two passes differ in nothing
        // but the order.
        auto share = [] { ane::ShareExtension::getInstance()->shareText("Ironhold", kShared, "Share"); };
        if (!adFirst) share();
        baidu->showInterstitial();
        if (adFirst) share();
        advance(10);
        auto ad = rt::Runtime::get().overlay().child<rt::Sprite>("testAdInterstitial");
        ASSERT_NE(ad, nullptr);
        auto* panel = sharePanel();
        ASSERT_NE(panel, nullptr);
        auto copy = panel->getChildByName("copy");
        std::string why;
        EXPECT_FALSE(rt::reachable(*copy, &why)) << "the panel is over the ad";
        // Taps the button's position rather than the button itself, so the tap goes to whatever
        // lies on top there, which must be the ad.
        support::tapAt(rt::centreOf(*copy).x, rt::centreOf(*copy).y);
        advance(10);
        EXPECT_EQ(rt::clipboardText(), "") << "a tap on the ad reached the panel beneath";
        ASSERT_TRUE(support::tap(*ad->getChildByName("close")));
        advance(10);
        // Compares pointers: the very same panel must still be there, not a new one, so the button
        // fetched earlier can now be tapped.
        ASSERT_EQ(sharePanel(), panel) << "the panel went with the ad";
        ASSERT_TRUE(support::tap(*copy, &why)) << why;
        advance(10);
        EXPECT_EQ(rt::clipboardText(), kShared);
        EXPECT_EQ(sharePanel(), nullptr);
    }
}

TEST_F(StandInTest, RatePromptAsksAtTheFifthLaunchUntilRated) {
    auto rate = ane::RatePromptExtension::getInstance();
    // The 5 is the launch count that triggers the prompt: four reported launches stay silent and
    // the fifth opens it.
    rate->create("123456", "Ironhold", "Like our game?", "Rate", "Later", "Never", 5, 0, 0);
    for (int launch = 1; launch <= 4; ++launch) rate->reportLaunch();
    EXPECT_FALSE(rt::Dialogs::isOpen());
    rate->reportLaunch();
    ASSERT_TRUE(rt::Dialogs::isOpen());
    EXPECT_EQ(rt::Dialogs::current()->title, "Ironhold");
    EXPECT_EQ(rt::Dialogs::current()->message, "Like our game?");
    EXPECT_EQ(rt::Dialogs::current()->buttons, (std::vector<std::string>{"Rate", "Later", "Never"}));
    // Showing the prompt does not count as rating, and neither does "Later", as the same check
    // after the second prompt confirms. Only the first button, "R" there, marks the version as
    // rated.
    EXPECT_FALSE(rate->isRatedCurrentVersion());
    // Asked for by the game: its own texts, in the same order.
    ASSERT_TRUE(rt::Dialogs::press("Later"));
    advance(100);
    // Opens at once, without another reported launch, and uses the texts given here instead of
    // those from create.
    rate->showRatingPrompt("Title", "Message", "R", "L", "N");
    ASSERT_TRUE(rt::Dialogs::isOpen());
    EXPECT_EQ(rt::Dialogs::current()->title, "Title");
    EXPECT_EQ(rt::Dialogs::current()->message, "Message");
    EXPECT_EQ(rt::Dialogs::current()->buttons, (std::vector<std::string>{"R", "L", "N"}));
    EXPECT_FALSE(rate->isRatedCurrentVersion());
    ASSERT_TRUE(rt::Dialogs::press("R"));
    advance(100);
    EXPECT_TRUE(rate->isRatedCurrentVersion());
    // Once the version is rated, a further launch must not bring the prompt back.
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
    // Starts at a value other than Fill, so the test can tell an untouched output from one set by
    // accepting "FILL". The match is case-sensitive, and a refused text leaves the caller's mode
    // as it was.
    AdMode kept = AdMode::Slow;
    EXPECT_FALSE(platform::extensions::parseAdMode("FILL", kept));
    EXPECT_EQ(kept, AdMode::Slow);
}

}  // namespace
}  // namespace anetest
