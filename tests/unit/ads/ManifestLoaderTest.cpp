// The manifest loader against a real HTTP server on 127.0.0.1: the three layers, the cache,
// the outcome flag, and what starting the ads does with the banner layout and timer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "rt/Log.h"

#include "AdsFixture.h"
#include "ads/AdIosUtil.h"
#include "ads/AdIosUtil_video.h"
#include "ads/ManifestUtil_IOS.h"
#include "app/Launch.h"
#include "app/Root.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "model/promotion/PromotionUtil_IOS.h"
#include "rt/Device.h"
#include "rt/Display.h"
#include "utils/SharedObjectUtil.h"

using ads::AdIosUtil;
using ads::ManifestUtil_IOS;
using model::LibConsts;
using rt::Json;

namespace adstest {
namespace {

// The same store name AdsTest::SetUp puts in LibConsts::SHARED_OBJECT_NAME, so the cache the tests
// write is the one the loader reads.
constexpr const char* STORE = "Ironhold2_kqm_so";
constexpr const char* OFFLINE = "http://127.0.0.1:9/";  // the discard port: nothing listens

// All tests here share one server and its folder; a package name of its own keeps each test from
// finding a manifest that another one served.
class ManifestLoaderTest : public AdsTest {
  protected:
    static void SetUpTestSuite() { server_ = new LoopbackServer(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override {
        AdsTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(server_->running());
        // Static, so the number keeps rising although gtest builds a new fixture object for each
        // test.
        static std::atomic<int> serial{0};
        package_ = "air.test.loader" + std::to_string(++serial);
        model::GameURLs::PLAY_APP_ID = package_;
    }

    // Serves the manifest for this test's package (and language).
    void serve(const std::string& text, bool china = false) {
        // The path has to match what manifestAddress builds for Android; the _china form belongs
        // to the language zh-CN.
        server_->put("android/config/" + package_ + (china ? "_china" : "") + ".manifest.json", text);
        ManifestUtil_IOS::setManifestBaseUrl(server_->baseUrl());
    }
    void offline() { ManifestUtil_IOS::setManifestBaseUrl(OFFLINE); }
    // Has to be called before load() for the loader to find the text as its cached layer.
    void cache(const std::string& text) { utils::SharedObjectUtil::setProperty(STORE, "game_ad_manifest", text); }

    // Starts the loader and runs the loop until the fetch has ended.
    std::shared_ptr<ManifestUtil_IOS> load() {
        // The caller gets the loader back so that its banner timer stays alive and can be
        // examined.
        auto loader = std::make_shared<ManifestUtil_IOS>();
        loader->initialize("");
        waitForFetch(*loader);
        EXPECT_FALSE(loader->fetching()) << "the fetch did not end";
        if (getenv("ADS_DEBUG")) for (const auto& l : rt::recentLog()) fprintf(stderr, "%s\n", l.c_str());
        return loader;
    }

    // Downloads run in real time: turn the loop (20 virtual ms a turn) until the fetch has
    // ended, for at most 10 real seconds.
    void waitForFetch(const ManifestUtil_IOS& loader) {
        // The deadline uses the real clock, since advance() moves only virtual time and would use
        // up a virtual limit long before a real download could finish.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (loader.fetching() && std::chrono::steady_clock::now() < until) {
            host().http().poll();
            advance(20);
            // The short real sleep gives the server process time to answer instead of spinning; it
            // is skipped once the fetch has ended.
            if (loader.fetching()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Keeps the list order, so comparisons also check the order of the networks.
    static std::vector<std::string> names(const std::vector<ads::AdBasePtr>& list) {
        std::vector<std::string> out;
        for (const auto& a : list) out.push_back(a->name());
        return out;
    }
    using Names = std::vector<std::string>;

    static LoopbackServer* server_;
    std::string package_;
};

LoopbackServer* ManifestLoaderTest::server_ = nullptr;

TEST_F(ManifestLoaderTest, FirstRunOfflineTakesTheDefaultsOfTheLanguage) {
    struct Case { const char* lang; Names interstitials, banners; };
    const Case cases[] = {{"zh-CN", {"baidu"}, {"baidu"}}, {"en", {"admob", "chartboost"}, {"admob"}}};
    for (const auto& c : cases) {
        // Each language needs a first run of its own, so the globals are reset and the store name
        // is set again afterwards.
        app::resetGlobals();
        LibConsts::SHARED_OBJECT_NAME = STORE;
        rt::device().language = c.lang;
        offline();
        auto loader = load();
        // The flag stays false after a failed download, yet the managers start with the defaults.
        EXPECT_FALSE(LibConsts::isLoadMinifestOk()) << c.lang;
        EXPECT_TRUE(loader->adManagerStarted());
        EXPECT_EQ(names(AdIosUtil::getInstance().adInterstitialList), c.interstitials) << c.lang;
        EXPECT_EQ(names(AdIosUtil::getInstance().adBannerList), c.banners) << c.lang;
        EXPECT_TRUE(utils::SharedObjectUtil::getProperty(STORE, "game_ad_manifest").is_null());  // nothing cached
        EXPECT_TRUE(logged("Traced Log:\tioErrorHandler: "));
    }
}

TEST_F(ManifestLoaderTest, AFetchedManifestIsAppliedAndCachedExactlyAsSent) {
    // The line break and the uneven spaces are deliberate: a cache holding the parsed and
    // rewritten JSON would not compare equal to this text.
    const std::string text = "{ \"hints_share\": 9,\n  \"ad_interstitial_times_admob\": 4 }";
    serve(text);
    auto loader = load();
    EXPECT_TRUE(LibConsts::isLoadMinifestOk());
    EXPECT_EQ(LibConsts::manifest->hints_share, 9);
    EXPECT_EQ(LibConsts::manifest->ad_interstitial_times_admob, 4);
    EXPECT_EQ(utils::SharedObjectUtil::getProperty(STORE, "game_ad_manifest"), text);
    // Compares pointers: the settings and the loader share one record, not two equal ones.
    EXPECT_EQ(LibConsts::manifest, loader->_manifest);
    EXPECT_TRUE(rt::logContains("manifest cached under game_ad_manifest"));
}

// A cache that cannot be written (its folder lies under a plain file): the fetched manifest is
// still applied, the failure is logged, and nothing claims it was cached.
TEST_F(ManifestLoaderTest, AFailedCacheWriteIsLoggedAndNotTracedAsCached) {
    const std::string dir = support::makeTempDir();
    const std::string blocker = dir + "/plain-file";
    std::FILE* f = std::fopen(blocker.c_str(), "w");
    ASSERT_TRUE(f);
    std::fclose(f);
    // Copies the fixture's host options and changes only the data folder, whose parent is a plain
    // file, so the folder cannot be created.
    platform::headless::HeadlessOptions o = hostOptions;
    o.dataDir = blocker + "/data";
    restart(o);
    serve("{ \"hints_share\": 5 }");
    load();
    EXPECT_TRUE(LibConsts::isLoadMinifestOk());
    EXPECT_EQ(LibConsts::manifest->hints_share, 5);
    EXPECT_TRUE(rt::logContains("SharedObjectUtil.flush Error")) << "the failed write leaves its line";
    EXPECT_FALSE(rt::logContains("manifest cached under"));
    support::removeTree(dir);
}

TEST_F(ManifestLoaderTest, OnlyTheMasterSwitchOffLeavesTheRestAndStartsNoManager) {
    // Three layers show in the result: the values 7 and 6 come from the cache, the master switch
    // from the server, and the interstitial switch from the defaults, as neither text names it.
    cache(R"({"hints_share": 7, "ad_interstitial_times_admob": 6})");
    serve(R"({"ad_enable_all": false})");
    load();
    EXPECT_TRUE(LibConsts::isLoadMinifestOk());
    EXPECT_FALSE(LibConsts::manifest->ad_enable_all);
    EXPECT_EQ(LibConsts::manifest->hints_share, 7);
    EXPECT_EQ(LibConsts::manifest->ad_interstitial_times_admob, 6);
    EXPECT_TRUE(LibConsts::manifest->ad_enable_interstitial_admob);
    auto& m = AdIosUtil::getInstance();
    EXPECT_FALSE(m.enable());
    EXPECT_FALSE(ads::AdIosUtil_video::getInstance().enable());
    EXPECT_TRUE(m.adInterstitialList.empty());
    // With the master switch off these requests must be harmless: no count goes up and the by-type
    // call returns false.
    m.showInterstitialAd();
    m.showBannerAd(true);
    EXPECT_FALSE(m.showInterstitialByAdTypeAndFailTimes(1));
    EXPECT_EQ(m.numInterstitials, 0);
    // The record covers every extension, so this also shows that starting up made no native call.
    EXPECT_TRUE(rt::ExtensionRegistry::instance().calls().empty());
}

TEST_F(ManifestLoaderTest, BannerSwitchAsTheTextFalseTurnsTheBannerOn) {
    // The value is the string "false", not the JSON boolean; a non-empty string counts as true.
    serve(R"({"is_show_banner_on_game_view": "false"})");
    auto loader = load();
    EXPECT_TRUE(LibConsts::manifest->is_show_banner_on_game_view);
    // 70 / 480 is about 0.146, so the view keeps about 0.854 of its height.
    EXPECT_NEAR(LibConsts::SCALE_Y_DEFAULT, 1 - 70.0 / 480.0, 1e-12);
    EXPECT_EQ(LibConsts::SCALE_Y, LibConsts::SCALE_Y_DEFAULT);
    EXPECT_TRUE(ManifestUtil_IOS::is_already_show_banner_at_first);
    // The loader asks for the first banner at once, without waiting for the first tick of the
    // 60000 ms timer.
    EXPECT_EQ(count(ADMOB_ID, "admobShowBanner"), 1);
    ASSERT_TRUE(loader->bannerTimer());
    EXPECT_TRUE(loader->bannerTimer()->running());
    EXPECT_EQ(loader->bannerTimer()->delay(), 60000);
}

TEST_F(ManifestLoaderTest, PromotionByCountryKeepsOnlyEntriesOfTwoPieces) {
    rt::device().language = "ru";
    // Split at "|" and then "~", the entries have two, one and three pieces, so only "ru~x" is
    // kept. The lone "ru" does not disturb the entry before it.
    serve(R"({"promotion_app_by_country": "ru~x|ru|en~y~z"})");
    load();
    ASSERT_TRUE(ManifestUtil_IOS::vector_promotion_app_by_country);
    EXPECT_EQ(*ManifestUtil_IOS::vector_promotion_app_by_country, (std::map<std::string, std::string>{{"ru", "x"}}));
    EXPECT_EQ(ManifestUtil_IOS::cur_promotion_app_by_country, "x");
}

TEST_F(ManifestLoaderTest, ALanguageEntryOfTheCacheStaysWhenTheFetchedTextLacksIt) {
    rt::device().language = "ru";
    cache(R"({"promotion_app_by_country": "ru~air.from.cache"})");
    // The fetched list is merged into the map by language: "en" is added, and "ru" keeps the
    // cached value because the new text has no entry for it.
    serve(R"({"promotion_app_by_country": "en~air.from.server"})");
    load();
    const auto& map = *ManifestUtil_IOS::vector_promotion_app_by_country;
    EXPECT_EQ(map.at("ru"), "air.from.cache");
    EXPECT_EQ(map.at("en"), "air.from.server");
    EXPECT_EQ(ManifestUtil_IOS::cur_promotion_app_by_country, "air.from.cache");
}

TEST_F(ManifestLoaderTest, ACachedTextThatIsNoJsonLeavesTheRecordDefaultsEvenInChina) {
    rt::device().language = "zh-CN";
    // The cache exists, though it cannot be parsed, and that alone rules out the first-run
    // defaults; with no cache at all, zh-CN would get baidu.
    cache("this is { not json");
    offline();
    load();
    EXPECT_TRUE(logged("Error Log:\tupdateAdManifest "));
    // No built-in China defaults: the record's own defaults stand.
    EXPECT_TRUE(LibConsts::manifest->ad_enable_interstitial_admob);
    EXPECT_FALSE(LibConsts::manifest->ad_enable_banner_baidu);
    EXPECT_EQ(names(AdIosUtil::getInstance().adInterstitialList), (Names{"admob", "chartboost"}));
}

TEST_F(ManifestLoaderTest, AFetchedTextThatIsNoJsonChangesNothingButIsCached) {
    cache(R"({"hints_share": 3})");
    serve("<html>oops</html>");
    load();
    // The flag reports the download, not the parsing, so a page that is no JSON still counts as
    // success.
    EXPECT_TRUE(LibConsts::isLoadMinifestOk());
    EXPECT_EQ(LibConsts::manifest->hints_share, 3);
    // The raw text replaces the good cache, while the record in memory keeps the 3 read from the
    // old one.
    EXPECT_EQ(utils::SharedObjectUtil::getProperty(STORE, "game_ad_manifest"), "<html>oops</html>");
}

TEST_F(ManifestLoaderTest, AMissingFileCountsAsAFailureAndKeepsTheCache) {
    cache(R"({"hints_share": 4})");
    ManifestUtil_IOS::setManifestBaseUrl(server_->baseUrl());  // nothing served for this package
    load();
    // The server answers here, unlike in the offline tests, but a missing file is an HTTP error
    // and counts as a failed fetch.
    EXPECT_FALSE(LibConsts::isLoadMinifestOk());
    EXPECT_EQ(LibConsts::manifest->hints_share, 4);
    EXPECT_EQ(utils::SharedObjectUtil::getProperty(STORE, "game_ad_manifest"), R"({"hints_share": 4})");
    // The managers still start, working from the cached manifest.
    EXPECT_TRUE(AdIosUtil::getInstance().enable());
}

TEST_F(ManifestLoaderTest, FirstBannerAskedBeforeTheFetchEndedComesWithTheFirstTick) {
    serve(R"({"is_show_banner_on_game_view": true})");
    auto loader = std::make_shared<ManifestUtil_IOS>();
    // The fetch needs loop turns to finish, so the manager is still not started when this returns.
    loader->initialize("");
    // The splash removal asks for the first banner while the ad manager is not started yet.
    ManifestUtil_IOS::is_already_show_banner_at_first = true;
    AdIosUtil::getInstance().showBannerAd(true);
    waitForFetch(*loader);
    ASSERT_FALSE(loader->fetching());
    // The early request is dropped rather than queued, and the flag set above keeps the loader
    // from asking for a first banner itself.
    EXPECT_EQ(count(ADMOB_ID, "admobShowBanner"), 0);
    // The fetch ended within the last loop turn of 20 ms.
    advance(59970);
    EXPECT_EQ(count(ADMOB_ID, "admobShowBanner"), 0);
    // At most 20 ms of the timer had passed before the waits, so the check above falls at 59990 ms
    // at the latest, before the tick. Together the waits make 60010 ms, which is past the first
    // tick but far from the second.
    advance(40);
    EXPECT_EQ(count(ADMOB_ID, "admobShowBanner"), 1);
}

TEST_F(ManifestLoaderTest, TimerTicksInTheBackgroundRequestNothing) {
    serve(R"({"is_show_banner_on_game_view": true})");
    auto loader = load();
    ASSERT_EQ(count(ADMOB_ID, "admobShowBanner"), 1);
    // The timer keeps ticking while the app is inactive, but a tick then asks for nothing.
    LibConsts::isActvated = false;
    advance(60000);
    advance(60000);
    EXPECT_EQ(count(ADMOB_ID, "admobShowBanner"), 1);
    LibConsts::isActvated = true;
    advance(60000);
    // The two missed ticks are not made up for: the count goes from 1 to 2, not to 4.
    EXPECT_EQ(count(ADMOB_ID, "admobShowBanner"), 2);
}

TEST_F(ManifestLoaderTest, BothScaleFlagsFalseKeepTheViewUnshrunk) {
    // Both flags have to be sent as false, since the banner alone shrinks the view under the
    // defaults.
    serve(R"({"is_show_banner_on_game_view": true, "is_scale_y_small_banner": false, "is_scale_y_large_banner": false})");
    load();
    EXPECT_EQ(LibConsts::SCALE_Y_DEFAULT, 1);
    EXPECT_EQ(LibConsts::SCALE_Y, 1);
    // The flags affect only the layout; the banner is requested all the same.
    EXPECT_EQ(count(ADMOB_ID, "admobShowBanner"), 1);
}

TEST_F(ManifestLoaderTest, WhileTheSplashIsUpTheLoaderLeavesTheFirstBannerToTheSplashRemoval) {
    auto root = std::make_shared<app::Root>();
    // A splash that is still set on the root is what makes the loader hold back the first banner
    // and the scaling.
    root->splash = std::make_shared<rt::Sprite>();
    LibConsts::root = root.get();
    serve(R"({"is_show_banner_on_game_view": true})");
    auto loader = load();
    EXPECT_FALSE(ManifestUtil_IOS::is_already_show_banner_at_first);
    EXPECT_EQ(count(ADMOB_ID, "admobShowBanner"), 0);
    EXPECT_EQ(root->scaleY(), 1);
    ASSERT_TRUE(loader->bannerTimer());  // the timer runs all the same
    EXPECT_TRUE(loader->bannerTimer()->running());
    // LibConsts::root is a plain pointer, and the local root it points to goes at the end of the
    // test.
    LibConsts::root = nullptr;
}

// The cached manifest kept a banner under the game view; the fetched one switches every ad off
// before the splash goes: no band is laid out, as no banner can come.
TEST_F(ManifestLoaderTest, WithTheAdsSwitchedOffNoBannerBandIsKept) {
    struct Case { bool adsOn; double scale; };
    for (const Case& c : {Case{true, 1 - 70.0 / 480.0}, Case{false, 1}}) {
        SCOPED_TRACE(c.adsOn ? "ads on" : "ads off");
        // Both cases run in one fixture, so the managers, the banner flag and the scale have to be
        // put back by hand.
        AdIosUtil::resetForTest();
        ads::AdIosUtil_video::resetForTest();
        ManifestUtil_IOS::is_already_show_banner_at_first = false;
        LibConsts::SCALE_Y = 1;
        // A longer name for each case keeps the second from fetching the manifest served for the
        // first.
        package_ += c.adsOn ? "n" : "f";
        model::GameURLs::PLAY_APP_ID = package_;
        auto root = std::make_shared<app::Root>();
        root->splash = std::make_shared<rt::Sprite>();
        LibConsts::root = root.get();
        // The banner switch is only in the cached text and the served text holds just the master
        // switch, so the two layers disagree only in the second case.
        cache(R"({"ad_enable_all": true, "is_show_banner_on_game_view": true})");
        serve(Json{{"ad_enable_all", c.adsOn}}.dump());
        load();
        ASSERT_TRUE(LibConsts::manifest->is_show_banner_on_game_view) << "kept from the cache";
        // Removing the splash lays out the view, after the fetched manifest has been applied:
        // about 0.854 with ads on, 1 with them off.
        root->removeSplash();
        EXPECT_DOUBLE_EQ(root->scaleY(), c.scale);
        EXPECT_DOUBLE_EQ(LibConsts::SCALE_Y, c.scale);
        LibConsts::root = nullptr;
    }
}

TEST_F(ManifestLoaderTest, ThePromotionBarIsMadeOnlyAfterASuccessfulFetchThatAsksForIt) {
    struct Case { bool served; bool enabled; bool made; };
    // In the last case the cache enables the promotion but the fetch fails, so the cached switch
    // alone is not enough.
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        LibConsts::promotion.reset();
        // The suffixes add up, so each case has a new address: "se" first, then "sesd", then
        // "sesdme".
        model::GameURLs::PLAY_APP_ID = package_ + (c.served ? "s" : "m") + (c.enabled ? "e" : "d");
        package_ = model::GameURLs::PLAY_APP_ID;
        if (c.served) serve(Json{{"promotion_enable", c.enabled}}.dump());
        else {
            cache(Json{{"promotion_enable", c.enabled}}.dump());
            offline();
        }
        load();
        EXPECT_EQ(LibConsts::promotion != nullptr, c.made) << c.served << c.enabled;
        // The managers are singletons, and without a reset the next case would meet them already
        // started.
        AdIosUtil::resetForTest();
        ads::AdIosUtil_video::resetForTest();
    }
    LibConsts::promotion.reset();
}

// The promotion list comes from the base the manifest was asked from: the cached manifest's
// base, or the option's, never a second setting of its own.
TEST_F(ManifestLoaderTest, ThePromotionListComesFromTheBaseOfTheManifestFetch) {
    for (const bool byOption : {false, true}) {
        SCOPED_TRACE(byOption ? "option" : "cached base");
        LibConsts::promotion.reset();
        package_ += byOption ? "o" : "c";
        model::GameURLs::PLAY_APP_ID = package_;
        // Placed under this package's name on the same server, so the list can load only if the
        // loader passes the right base on.
        server_->put("android/promotion/" + package_ + ".json", R"({"apps":[{"index":1,"id":"x","name_en":"X"}]})");
        serve(Json{{"promotion_enable", true}}.dump());
        if (!byOption) {
            // serve() has just set the option; emptying it leaves the manifest_url of the cached
            // text to name the server.
            ManifestUtil_IOS::setManifestBaseUrl("");
            cache(Json{{"manifest_url", server_->baseUrl()}}.dump());
        }
        load();
        ASSERT_TRUE(LibConsts::promotion);
        EXPECT_EQ(ManifestUtil_IOS::promotionBaseUrl(), server_->baseUrl());
        // The list is a second download that starts after the manifest's, and load() does not wait
        // for it, hence this loop with its own limit of 10 real seconds.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!LibConsts::promotion->loadJsonComplete && std::chrono::steady_clock::now() < until) {
            host().http().poll();
            advance(20);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(LibConsts::promotion->loadJsonComplete);
        AdIosUtil::resetForTest();
        ads::AdIosUtil_video::resetForTest();
    }
    LibConsts::promotion.reset();
}

TEST_F(ManifestLoaderTest, AddressByPlatformAndLanguage) {
    struct Case { bool ios; const char* lang; const char* tail; };
    // The platform picks both the folder and the app id, 1234 or air.pkg. Of the languages here
    // only zh-CN adds _china; zh-TW takes the plain name.
    const Case cases[] = {
        {true, "zh-CN", "ios/config/1234_china.manifest.json"},
        {true, "en", "ios/config/1234.manifest.json"},
        {false, "zh-CN", "android/config/air.pkg_china.manifest.json"},
        {false, "zh-TW", "android/config/air.pkg.manifest.json"},
    };
    model::GameURLs::APPLE_APP_ID = "1234";
    model::GameURLs::PLAY_APP_ID = "air.pkg";
    ManifestUtil_IOS loader;
    // The address is built straight from this record, so the test needs no fetch and no server.
    loader._manifest = manifest({{"manifest_url", "http://host/public/project/"}});
    for (const auto& c : cases) {
        LibConsts::isIOS = c.ios;
        rt::device().language = c.lang;
        EXPECT_EQ(loader.manifestAddress(), std::string("http://host/public/project/") + c.tail);
    }
    ManifestUtil_IOS::setManifestBaseUrl("http://127.0.0.1:8377/");
    // A base set by option wins over the record's manifest_url. The path follows the last case of
    // the loop, Android with zh-TW, whose settings are still in force.
    EXPECT_EQ(loader.manifestAddress(), "http://127.0.0.1:8377/android/config/air.pkg.manifest.json");
}

}  // namespace
}  // namespace adstest
