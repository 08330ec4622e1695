// The AdMob, InMobi and Chartboost bridges against their stand-in extensions.
#include <functional>
#include <memory>

#include "AneFixture.h"
#include "ane/ad/Admob.h"
#include "ane/ad/AdmobEvent.h"
#include "ane/ad/AdmobPosition.h"
#include "ane/ad/InmobiPosition.h"
#include "ane/ad/Chartboost.h"
#include "ane/ad/Inmobi.h"
#include "rt/Log.h"
#include "rt/Runtime.h"

namespace anetest {
namespace {

using ane::AdKeys;
using ane::Admob;
using ane::Chartboost;
using ane::Inmobi;

constexpr const char* ADMOB = "com.vex.ane.ad.admob";
constexpr const char* INMOBI = "com.vex.ane.ad.inmobi";
constexpr const char* CHARTBOOST = "com.vex.ane.ad.chartboost";

using BridgeTest = AneTest;

// Collects every app event of the given types a bridge sends.
struct Recorder {
    // Filled in step with data: the same index in both belongs to one event.
    std::vector<std::string> types;
    std::vector<rt::Json> data;
    // The listeners hold a pointer to this recorder, so it has to stay alive for as long as the
    // bridge may send.
    void listen(rt::EventDispatcher& bridge, std::initializer_list<const char*> codes) {
        for (const char* c : codes)
            bridge.addEventListener(c, [this](rt::Event& e) {
                types.push_back(e.type);
                // The cast is unchecked and relies on the listed codes arriving as BridgeEvent.
                // Listening here for a plain event type would read data that does not exist.
                data.push_back(static_cast<ane::BridgeEvent&>(e).data);
            });
    }
};

// Includes "LOGGING" so that a logging line leaking through to listeners would show up in the
// recorded types.
const std::initializer_list<const char*> kAllCodes = {
    "LOGGING", "onBannerReceive", "onBannerFailedReceive", "onBannerPresent", "onBannerDismiss",
    "onInterstitialReceive", "onInterstitialFailedReceive", "onInterstitialPresent", "onInterstitialDismiss",
    "onMoreAppReceive", "onMoreAppFailedReceive", "onMoreAppPresent", "onMoreAppDismiss"};

TEST_F(BridgeTest, OneInstanceUntilDisposedThenAFreshBridgeWithAFreshExtension) {
    struct Case {
        const char* id;
        std::function<std::shared_ptr<ane::BridgeCore>()> get;
        std::function<void()> dispose;
    };
    const Case cases[] = {
        {ADMOB, [] { return Admob::getInstance(); }, [] { Admob::getInstance()->dispose(); }},
        {INMOBI, [] { return Inmobi::getInstance(); }, [] { Inmobi::getInstance()->dispose(); }},
        {CHARTBOOST, [] { return Chartboost::getInstance(); }, [] { Chartboost::getInstance()->dispose(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto first = c.get();
        EXPECT_EQ(first, c.get());
        // Kept separately because dispose clears the bridge's own pointer, and the context itself
        // must still be asked whether it was disposed.
        auto firstContext = first->extContext();
        ASSERT_NE(firstContext, nullptr);
        EXPECT_EQ(firstContext->id(), c.id);
        c.dispose();
        EXPECT_EQ(first->extContext(), nullptr);
        EXPECT_TRUE(firstContext->disposed());
        auto second = c.get();
        // first is still held, so its address cannot have been reused and different pointers do
        // mean different bridges.
        EXPECT_NE(second, first);
        ASSERT_NE(second->extContext(), nullptr);
        EXPECT_FALSE(second->extContext()->disposed());
    }
}

TEST_F(BridgeTest, FirstKeysFillEveryMissingPairAndLaterKeysChangeOnlyTheirOwn) {
    auto admob = Admob::getInstance();
    // No keys exist yet, so this one call fills the banner, interstitial and more-apps pairs
    // alike.
    admob->setBannerKeys("A");
    for (auto* pair : {&admob->bannerKeys, &admob->interstitialKeys, &admob->moreAppKeys}) {
        ASSERT_TRUE(pair->has_value());
        EXPECT_EQ(**pair, (AdKeys{"A", std::nullopt}));
    }
    // The pairs are already filled, so only the interstitial pair changes.
    admob->setInterstitialKeys("B", std::string("k"));
    EXPECT_EQ(*admob->interstitialKeys, (AdKeys{"B", std::string("k")}));
    EXPECT_EQ(*admob->bannerKeys, (AdKeys{"A", std::nullopt}));
    EXPECT_EQ(*admob->moreAppKeys, (AdKeys{"A", std::nullopt}));

    auto cb = Chartboost::getInstance();
    // The filling does not depend on which pair is set first: here the more-apps keys supply the
    // other two.
    cb->setMoreAppKeys("app", std::string("sig"));
    EXPECT_EQ(*cb->interstitialKeys, (AdKeys{"app", std::string("sig")}));
    EXPECT_EQ(*cb->bannerKeys, (AdKeys{"app", std::string("sig")}));
}

TEST_F(BridgeTest, EqualBannerSizesSendOneInitAndEveryShow) {
    struct Case {
        const char* id;
        const char* init;
        const char* show;
        std::function<void(int w, int h, int pos)> showBanner;
        std::function<void()> keys;
    };
    const Case cases[] = {
        {ADMOB, "admobInitBanner", "admobShowBanner",
         [](int w, int h, int pos) { Admob::getInstance()->showBanner(ane::AdmobSize(w, h), pos); },
         [] { Admob::getInstance()->setBannerKeys("bannerApp"); }},
        {INMOBI, "inmobiInitBanner", "inmobiShowBanner",
         [](int w, int h, int pos) { Inmobi::getInstance()->showBanner(ane::InmobiSize(w, h), pos); },
         [] { Inmobi::getInstance()->setBannerKeys("bannerApp", std::string("key")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        c.keys();
        c.showBanner(320, 50, 8);
        // Same size at another position: the show is sent again, the init is not.
        c.showBanner(320, 50, 2);
        EXPECT_EQ(callsTo(c.id, c.init).size(), 1u);
        // A new size needs a new init, which must come before its show.
        c.showBanner(468, 60, 8);
        auto inits = callsTo(c.id, c.init);
        auto shows = callsTo(c.id, c.show);
        ASSERT_EQ(inits.size(), 2u);
        ASSERT_EQ(shows.size(), 3u);
        // The init carries the width, the height and the first key. InMobi's second key is not
        // part of the call.
        EXPECT_EQ(inits[0].args, (std::vector<rt::Json>{320, 50, "bannerApp"}));
        EXPECT_EQ(inits[1].args, (std::vector<rt::Json>{468, 60, "bannerApp"}));
        EXPECT_EQ(shows[1].args, (std::vector<rt::Json>{2, ""}));
        EXPECT_EQ(functions(c.id), (std::vector<std::string>{c.init, c.show, c.show, c.init, c.show}));
    }
}

TEST_F(BridgeTest, BannerBeforeKeysSendsTheShowButNoInitAndNoHide) {
    auto admob = Admob::getInstance();
    // With no keys there is nothing to init, but the show is sent regardless.
    admob->showBanner(Admob::BANNER, 8);
    // Sends nothing, because hideBanner depends on hasBannerInited, which is still false.
    admob->hideBanner();
    EXPECT_EQ(functions(ADMOB), (std::vector<std::string>{"admobShowBanner"}));
    EXPECT_FALSE(admob->hasBannerInited);
    admob->setBannerKeys("A");
    // With keys present the init that was left out is sent first, and from then on the hide goes
    // through.
    admob->showBannerAbsolute(Admob::IAB_BANNER, 10, 20);
    admob->hideBanner();
    EXPECT_EQ(functions(ADMOB), (std::vector<std::string>{"admobShowBanner", "admobInitBanner",
                                                          "admobShowBannerAbsolute", "admobHideBanner"}));
    EXPECT_EQ(callsTo(ADMOB, "admobShowBannerAbsolute")[0].args, (std::vector<rt::Json>{10.0, 20.0, ""}));
}

TEST_F(BridgeTest, ReadinessBeforeAnyRequestIsFalseWithoutANativeCall) {
    EXPECT_FALSE(Admob::getInstance()->isInterstitialReady());
    EXPECT_FALSE(Inmobi::getInstance()->isInterstitialReady());
    EXPECT_FALSE(Chartboost::getInstance()->isInterstitialReady());
    EXPECT_FALSE(Chartboost::getInstance()->isMoreAppReady());
    EXPECT_TRUE(rt::ExtensionRegistry::instance().calls().empty());
    // An interstitial request sends the init, and from then on readiness asks the extension.
    Chartboost::getInstance()->setInterstitialKeys("app", std::string("sig"));
    Chartboost::getInstance()->cacheInterstitial();
    // The answer is still false, but now it comes from the extension: the interstitial's init
    // serves the more-apps page as well.
    EXPECT_FALSE(Chartboost::getInstance()->isMoreAppReady());
    EXPECT_EQ(callsTo(CHARTBOOST, "isMoreAppReady").size(), 1u);
}

TEST_F(BridgeTest, InterstitialInitIsSentOnceWithTheFirstKeys) {
    struct Case {
        const char* id;
        // The first name is the init and the second the cache call; the checks below index the
        // list by these places.
        std::vector<std::string> expected;
        std::vector<rt::Json> initArgs;
        std::function<void(const std::string&)> keys;
        std::function<void()> cache, show;
    };
    const Case cases[] = {
        {ADMOB,
         {"admobInitInterstitial", "admobCacheInterstitial", "admobShowInterstitial", "admobCacheInterstitial"},
         {"first"},
         [](const std::string& k) { Admob::getInstance()->setInterstitialKeys(k); },
         [] { Admob::getInstance()->cacheInterstitial(); },
         [] { Admob::getInstance()->showInterstitial(); }},
        {INMOBI,
         {"inmobiInitInterstitial", "inmobiCacheInterstitial", "inmobiShowInterstitial", "inmobiCacheInterstitial"},
         {"first"},
         [](const std::string& k) { Inmobi::getInstance()->setInterstitialKeys(k, std::string("key")); },
         [] { Inmobi::getInstance()->cacheInterstitial(); },
         [] { Inmobi::getInstance()->showInterstitial(); }},
        {CHARTBOOST,
         {"initInterstitial", "cacheInterstitial", "showInterstitial", "cacheInterstitial"},
         {"first", "sig"},
         [](const std::string& k) { Chartboost::getInstance()->setInterstitialKeys(k, std::string("sig")); },
         [] { Chartboost::getInstance()->cacheInterstitial(); },
         [] { Chartboost::getInstance()->showInterstitial(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        c.keys("first");
        c.cache();
        // Changed after the init was sent. The new key is stored, but it brings no second init, so
        // the extension goes on with "first".
        c.keys("second");
        c.show();
        c.cache();
        EXPECT_EQ(functions(c.id), c.expected);
        // Chartboost's init takes both keys, while AdMob and InMobi send the first one only.
        EXPECT_EQ(callsTo(c.id, c.expected[0])[0].args, c.initArgs);
        EXPECT_EQ(callsTo(c.id, c.expected[1])[0].args, (std::vector<rt::Json>{""}));
    }
}

TEST_F(BridgeTest, ChartboostMoreAppsShareTheOneInitAndPassNoArguments) {
    auto cb = Chartboost::getInstance();
    cb->setInterstitialKeys("app", std::string("sig"));
    // A more-apps request sends initInterstitial when it comes first, and the later interstitial
    // request does not repeat it.
    cb->cacheMoreApp();
    cb->showMoreApp();
    cb->cacheInterstitial();
    EXPECT_EQ(functions(CHARTBOOST), (std::vector<std::string>{"initInterstitial", "cacheMoreApp", "showMoreApp",
                                                               "cacheInterstitial"}));
    // Unlike cacheInterstitial, which passes one empty text.
    EXPECT_TRUE(callsTo(CHARTBOOST, "cacheMoreApp")[0].args.empty());
}

TEST(ChartboostVersion, TheNumberAfterTheFirstOsAndABlankInAnyCase) {
    // The first "os" that is followed by a blank and a number decides. In "ios5 os 7" the first
    // one has no blank, so the answer is 7, while "iOS 5os 7" gives 5 from its first. Reading
    // stops after one fraction, so "10.2.1" is 10.2, and an exponent is left out: "5.9e3" is 5.9.
    // The number must start with a digit, so ".5" gives nothing.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"iPhone OS 5.1 iPhone4,1", 5.1}, {"iphone os 10.2.1", 10.2}, {"iOS 6.", 6.0},      {"x Os 5.9e3", 5.9},
        {"iOS 5os 7", 5.0},              {"ios5 os 7", 7.0},         {"iPhone OS", std::nullopt}, {"os x", std::nullopt},
        {"OS .5", std::nullopt},         {"", std::nullopt},
    };
    for (const auto& [os, version] : cases) EXPECT_EQ(Chartboost::iosVersionFrom(os), version) << os;
}

TEST_F(BridgeTest, ChartboostIsUnsupportedBelowIos6WithItsLogLine) {
    struct Case {
        const char* os;
        bool chartboost;
    };
    // Version 6.0 is the first one supported. A text without a readable version also counts as
    // supported.
    const Case cases[] = {
        {"iPhone OS 5.1 iPhone4,1", false},
        {"iPhone OS 5.1.1", false},
        {"iPhone OS 6.0 iPhone5,1", true},
        {"iPhone OS 7.0.4 iPad3,4", true},
        {"iPhone OS", true},          // no number after "os ": the guard does not apply
        {"something else", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.os);
        useIos(c.os);
        rt::clearRecentLog();
        // The same bridge answers differently as the device text changes, so the version has to be
        // read on each call and not kept from its creation.
        EXPECT_EQ(Chartboost::getInstance()->supportDevice(), c.chartboost);
        // The log line must appear exactly when support is refused, hence the comparison with the
        // negated flag.
        EXPECT_EQ(rt::logContains("chartboost crash on ios low than ios 6,so return false"), !c.chartboost);
        // The version limit belongs to Chartboost alone: the other two stay supported on iOS 5.1.
        EXPECT_TRUE(Admob::getInstance()->supportedInterstitial());
        EXPECT_TRUE(Inmobi::getInstance()->supportedBanner());
    }
    useIos("iPhone OS 5.1");
    rt::ExtensionRegistry::instance().clearCalls();
    Chartboost::getInstance()->setInterstitialKeys("app", std::string("sig"));
    // The keys are set, so it is the device check that refuses the request, before even an init
    // goes out.
    EXPECT_FALSE(Chartboost::getInstance()->cacheInterstitial());
    EXPECT_FALSE(Chartboost::getInstance()->showMoreApp());
    EXPECT_TRUE(functions(CHARTBOOST).empty());
}

TEST_F(BridgeTest, BannerReceiveLevelsGiveSizesAndNeverCrash) {
    struct Case {
        const char* level;
        int w, h;
    };
    // The level is width, underscore, height. A missing or unreadable part is 0 and a third part
    // is ignored. Blanks around a part are dropped, but one inside it, as in "3 3", spoils it.
    // Fractions are cut, so "12.7_50.9" gives 12 and 50. 99999999999 stops at the 32-bit maximum,
    // while 1e400 gives 0.
    const Case cases[] = {
        {"728_90", 728, 90}, {"728", 728, 0},     {"", 0, 0},          {"_90", 0, 90},
        {"abc_def", 0, 0},   {"12.7_50.9", 12, 50}, {"320_50_7", 320, 50}, {"99999999999_-5", 2147483647, -5},
        {"1e400_x", 0, 0},   {" 468 _ 60 ", 468, 60}, {"\t7\r_+8.9\n", 7, 8}, {"3 3_-", 0, 0},
    };
    auto admob = Admob::getInstance();
    Recorder rec;
    rec.listen(*admob, {"onBannerReceive"});
    for (const Case& c : cases) {
        rt::Event status(rt::ev::Status);
        status.code = "onBannerReceive";
        status.level = c.level;
        admob->onAdHandler(status);
    }
    // One event per status, bad levels included, which also keeps the indexing below in range.
    ASSERT_EQ(rec.data.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].level);
        EXPECT_EQ(rec.data[i], (rt::Json{{"width", cases[i].w}, {"height", cases[i].h}}));
    }
    // Chartboost passes the same code on with the level text.
    Recorder cbRec;
    // Chartboost does not split the level, so its listeners receive plain text where AdMob's
    // receive an object with width and height.
    cbRec.listen(*Chartboost::getInstance(), {"onBannerReceive"});
    rt::Event status(rt::ev::Status);
    status.code = "onBannerReceive";
    status.level = "728_90";
    Chartboost::getInstance()->onAdHandler(status);
    ASSERT_EQ(cbRec.data.size(), 1u);
    EXPECT_EQ(cbRec.data[0], "728_90");
}

TEST_F(BridgeTest, WholeFullScreenProtocolWithTheStandInsAndNoLoggingEvents) {
    struct Case {
        const char* name;
        // The lambdas wrap the bridge in std::ref because a plain return would try to copy it. The
        // wrapper converts to the reference this function type promises.
        std::function<rt::EventDispatcher&()> bridge;
        std::function<void()> keys;
        std::function<bool()> cache, ready, show;
        const char* kind;  // which test ad covers the stage
        std::vector<std::string> events;
        const char* logged;
    };
    // Shared by the AdMob and InMobi rows; the more-apps page has its own three events.
    const std::vector<std::string> interstitial = {"onInterstitialReceive", "onInterstitialPresent",
                                                   "onInterstitialDismiss"};
    const Case cases[] = {
        {"AdMob", [] { return std::ref(*Admob::getInstance()); }, [] { Admob::getInstance()->setInterstitialKeys("a"); },
         [] { return Admob::getInstance()->cacheInterstitial(); },
         [] { return Admob::getInstance()->isInterstitialReady(); },
         [] { return Admob::getInstance()->showInterstitial(); }, "testAdInterstitial", interstitial,
         "AdMob: loading Interstitial"},
        {"InMobi", [] { return std::ref(*Inmobi::getInstance()); },
         [] { Inmobi::getInstance()->setInterstitialKeys("a", std::string("k")); },
         [] { return Inmobi::getInstance()->cacheInterstitial(); },
         [] { return Inmobi::getInstance()->isInterstitialReady(); },
         [] { return Inmobi::getInstance()->showInterstitial(); }, "testAdInterstitial", interstitial,
         "InMobi: loading Interstitial"},
        {"Chartboost more apps", [] { return std::ref(*Chartboost::getInstance()); },
         [] { Chartboost::getInstance()->setMoreAppKeys("a", std::string("sig")); },
         [] { return Chartboost::getInstance()->cacheMoreApp(); },
         [] { return Chartboost::getInstance()->isMoreAppReady(); },
         [] { return Chartboost::getInstance()->showMoreApp(); }, "testAdMore games",
         {"onMoreAppReceive", "onMoreAppPresent", "onMoreAppDismiss"}, "Chartboost: loading More games"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::clearRecentLog();
        Recorder rec;
        rec.listen(c.bridge(), kAllCodes);
        c.keys();
        ASSERT_TRUE(c.cache());
        // A request only starts the loading: the ad is not ready until time has passed.
        EXPECT_FALSE(c.ready());
        advance(2000);
        EXPECT_TRUE(c.ready());
        ASSERT_TRUE(c.show());
        advance(100);
        auto view = rt::Runtime::get().overlay().child<rt::Sprite>(c.kind);
        ASSERT_NE(view, nullptr);
        // The ad covers the stage: a press in its middle reaches it, not the stage.
        EXPECT_TRUE(view->contains(stage().pointerTarget({400, 240})));
        auto close = view->getChildByName("close");
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(support::tap(*close));
        advance(100);
        EXPECT_EQ(rt::Runtime::get().overlay().getChildByName(c.kind), nullptr);
        // Showing uses the ad up. Closing it does not make another one ready.
        EXPECT_FALSE(c.ready());
        // The whole list is compared, so a "LOGGING" entry among the events would fail here.
        EXPECT_EQ(rec.types, c.events);
        // The stand-in's "LOGGING" lines went to the debug log only.
        EXPECT_TRUE(rt::logContains(c.logged));
    }
}

TEST_F(BridgeTest, LoggingWithTraceOffReachesNeitherListenersNorTheLog) {
    auto inmobi = Inmobi::getInstance();
    // Set before the first request, so that the loading lines are held back too.
    inmobi->enableTrace = false;
    Recorder rec;
    rec.listen(*inmobi, kAllCodes);
    inmobi->setBannerKeys("app");
    inmobi->showBanner(Inmobi::BANNER, ane::InmobiPosition::BOTTOM_CENTER);
    advance(2000);
    EXPECT_FALSE(rt::logContains("InMobi: banner"));
    // The ordinary event still arrives: turning the trace off affects logging and nothing else.
    ASSERT_EQ(rec.types, (std::vector<std::string>{"onBannerReceive"}));
    // InMobi also turns the level into numbers, here the size of its BANNER constant.
    EXPECT_EQ(rec.data[0], (rt::Json{{"width", 320}, {"height", 50}}));
}

TEST_F(BridgeTest, ShownBannerStandsInTheBottomBandAndHides) {
    auto admob = Admob::getInstance();
    admob->setBannerKeys("app");
    admob->showBanner(Admob::BANNER, ane::AdmobPosition::BOTTOM_CENTER);
    advance(2000);
    auto banner = rt::Runtime::get().overlay().getChildByName("testAdBanner");
    ASSERT_NE(banner, nullptr);
    const rt::Rect b = banner->getBounds(nullptr);
    // The bottom edge lies on 480 and the centre on 400, the middle of an 800 by 480 stage.
    EXPECT_NEAR(b.bottom(), 480, 0.01);
    EXPECT_NEAR(b.x + b.width / 2, 400, 0.01);
    // Drawn: the pixel in the middle of the band is the banner's dark blue, not the white stage.
    auto picture = host().render(800, 480);
    ASSERT_TRUE(picture.has_value());
    // Pixels are stored row by row, so row 475, column 400 is at 475 * 800 + 400 = 380400. That is
    // five rows above the bottom edge, inside the banner.
    const std::uint32_t px = picture->pixels[static_cast<size_t>(480 - 5) * 800 + 400];
    // Red is in bits 16 to 23 and blue in the lowest eight. White has both at 255 and would fail
    // this check as well as the next.
    EXPECT_LT((px >> 16) & 0xFF, 0x60u);
    EXPECT_GT(px & 0xFF, (px >> 16) & 0xFF);
    admob->hideBanner();
    // Checked without advancing the clock, so the banner must be gone as soon as hideBanner
    // returns.
    EXPECT_EQ(rt::Runtime::get().overlay().getChildByName("testAdBanner"), nullptr);
}

TEST_F(BridgeTest, FailingAndSilentNetworksAnswerAsTheModeSays) {
    struct Case {
        platform::extensions::AdMode mode;
        std::vector<std::string> events;
        bool ready;
    };
    const Case cases[] = {
        {platform::extensions::AdMode::Fill, {"onInterstitialReceive"}, true},
        {platform::extensions::AdMode::Fail, {"onInterstitialFailedReceive"}, false},
        {platform::extensions::AdMode::None, {}, false},
        {platform::extensions::AdMode::Slow, {}, false},  // still loading after two seconds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::extensions::adModeName(c.mode));
        Chartboost::resetForTest();
        useStandIns(c.mode);
        auto cb = Chartboost::getInstance();
        Recorder rec;
        rec.listen(*cb, kAllCodes);
        cb->setInterstitialKeys("app", std::string("sig"));
        cb->cacheInterstitial();
        advance(2000);
        // In the None and Slow modes the list stays empty: no answer within two seconds is not
        // reported as a failure.
        EXPECT_EQ(rec.types, c.events);
        EXPECT_EQ(cb->isInterstitialReady(), c.ready);
    }
}

TEST_F(BridgeTest, NoExtensionOnTheDesktopProfile) {
    rt::device() = rt::deviceProfile("desktop");
    // Registered again now that the device is a desktop, so that the bridge below meets the
    // extensions as that profile offers them.
    useStandIns(platform::extensions::AdMode::Fill);
    auto admob = Admob::getInstance();
    EXPECT_EQ(admob->extContext(), nullptr);
    EXPECT_FALSE(admob->supportDevice());
    admob->setInterstitialKeys("app");
    // The keys are set, so the missing extension is what makes the request return false. It must
    // do so without a crash or a recorded call.
    EXPECT_FALSE(admob->cacheInterstitial());
    EXPECT_FALSE(admob->isInterstitialReady());
    EXPECT_TRUE(rt::ExtensionRegistry::instance().calls().empty());
}

}  // namespace
}  // namespace anetest
