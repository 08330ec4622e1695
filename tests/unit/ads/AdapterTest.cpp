// The network adapters: what they hand their networks, banner sizes per device, the quota, the
// immediate show of the game-start platform, give-up after failures, and AdColony's codes.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdAdcolony.h"
#include "ads/AdIosUtil.h"
#include "ads/AdIosUtil_video.h"
#include "ane/ad/Admob.h"
#include "ane/ad/Chartboost.h"
#include "ane/ad/Inmobi.h"
#include "ane/baidu/BaiduAd.h"
#include "model/LibConsts.h"
#include "rt/Device.h"

using ads::AdIosUtil;
using rt::Json;

namespace adstest {
namespace {

class AdapterTest : public AdsTest {
  protected:
    // Answers null once the manager has dropped AdMob (quota used up, or given up after failures),
    // so a test that looks at the adapter afterwards must fetch the pointer first.
    ads::AdBasePtr admob() { return AdIosUtil::getInstance().getAdPlatformByName("admob"); }
};

// AdMob's banner switch is on, yet a ration of 0 keeps it out of the banner list. The adapter
// itself is still there for its interstitials, which is why admob() can be asked here.
TEST_F(AdapterTest, BannerRationZeroNeverShowsABanner) {
    startManagers(manifest({{"ad_enable_banner_admob", true}, {"ad_banner_ration_admob", 0}}));
    auto& m = AdIosUtil::getInstance();
    EXPECT_TRUE(m.adBannerList.empty());
    m.showBannerAd(true);
    admob()->showBanner();  // asked directly too
    EXPECT_EQ(count(ADMOB_ID, "admobInitBanner"), 0);
    EXPECT_EQ(count(ADMOB_ID, "admobShowBanner"), 0);
}

TEST_F(AdapterTest, BothSwitchesOffReadsTheSliceButDoesNotStart) {
    startManagers(manifest({{"ad_enable_banner_admob", false}, {"ad_enable_interstitial_admob", false}}));
    auto& m = AdIosUtil::getInstance();
    EXPECT_EQ(m.getAdPlatformByName("admob"), nullptr);
    EXPECT_TRUE(logged("[admob]\tupdateManifest "));
    EXPECT_FALSE(logged("[admob]\tinit "));
    EXPECT_FALSE(ane::Admob::getInstance()->hasEventListener("onInterstitialReceive"));
    // Chartboost serves as the control: its listener shows that the managers did start, so AdMob's
    // missing one comes from its own two switches.
    EXPECT_TRUE(ane::Chartboost::getInstance()->hasEventListener("onInterstitialReceive"));
}

TEST_F(AdapterTest, DismissLoadsTheNextOnlyWhenTheCacheSwitchIsOn) {
    for (bool cache : {true, false}) {
        AdIosUtil::resetForTest();
        ane::Admob::resetForTest();
        rt::ExtensionRegistry::instance().clearCalls();
        startManagers(manifest({{"ad_cache_interstitial_admob", cache}}));
        // The request brings the first load, as nothing is ready. The dismiss then adds a second
        // only with the switch on, so the counts are 2 and 1.
        AdIosUtil::getInstance().showInterstitialAd();
        ASSERT_EQ(count(ADMOB_ID, "admobCacheInterstitial"), 1);
        net(ADMOB_ID).send("onInterstitialDismiss");
        deliver();
        EXPECT_EQ(count(ADMOB_ID, "admobCacheInterstitial"), cache ? 2 : 1) << cache;
    }
}

TEST_F(AdapterTest, LeaveApplicationOnlyLogs) {
    startManagers(manifest());
    auto& m = AdIosUtil::getInstance();
    const auto before = rt::ExtensionRegistry::instance().calls().size();
    net(ADMOB_ID).send("onInterstitialLeaveApplication");
    deliver();
    EXPECT_TRUE(logged("[admob]\tonAdEvent admob onInterstitialLeaveApplication"));
    EXPECT_EQ(rt::ExtensionRegistry::instance().calls().size(), before);
    EXPECT_EQ(m.curRation, 1);
    EXPECT_EQ(admob()->interstitial_present_times(), 0);
}

TEST_F(AdapterTest, BannerSizesPerDevice) {
    struct Case { const char* profile; bool small; const char* id; const char* fn; int w, h; };
    // On the iPad the form makes no difference for AdMob (1024 x 90 both times), while InMobi and
    // Baidu get 728 x 90 in the full form. On the phone the form decides: 468 x 60 full, 320 x 50
    // small.
    const Case cases[] = {
        {"ipad", false, ADMOB_ID, "admobInitBanner", 1024, 90},
        {"ipad", true, ADMOB_ID, "admobInitBanner", 1024, 90},
        {"ipad", false, INMOBI_ID, "inmobiInitBanner", 728, 90},
        {"ipad", false, BAIDU_ID, "baiduShowBanner", 728, 90},
        {"android-phone", false, ADMOB_ID, "admobInitBanner", 468, 60},
        {"android-phone", true, ADMOB_ID, "admobInitBanner", 320, 50},
        {"android-phone", false, INMOBI_ID, "inmobiInitBanner", 468, 60},
        {"android-phone", true, BAIDU_ID, "baiduShowBanner", 320, 50},
    };
    for (const auto& c : cases) {
        AdIosUtil::resetForTest();
        ane::Admob::resetForTest();
        ane::Inmobi::resetForTest();
        ane::BaiduAd::resetForTest();
        rt::ExtensionRegistry::instance().clearCalls();
        rt::device() = rt::deviceProfile(c.profile);
        // A std::string, so that the comparisons with the ids below compare text and not pointers.
        const std::string id = c.id;
        // Only the network under test serves banners; the form is the caller's.
        Json members = {{"ad_enable_banner_admob", id == ADMOB_ID},
                        {"ad_enable_banner_inmobi", id == INMOBI_ID},
                        {"ad_enable_banner_baidu", id == BAIDU_ID},
                        {"is_scale_y_large_banner", false}};
        // The large switch is off in the members, as it would force the full form over the
        // caller's flag (468 instead of 320).
        startManagers(manifest(members));
        AdIosUtil::getInstance().showBannerAd(c.small);
        const auto sent = calls(c.id, c.fn);
        ASSERT_EQ(sent.size(), 1u) << c.profile << " " << c.fn;
        EXPECT_EQ(sent[0][0], c.w) << c.profile << " " << c.fn << " small " << c.small;
        EXPECT_EQ(sent[0][1], c.h) << c.profile << " " << c.fn << " small " << c.small;
        if (id == BAIDU_ID) {
            ASSERT_EQ(sent[0].size(), 3u);
            EXPECT_EQ(sent[0][2], ane::BaiduAd::BOTTOM_CENTER) << "the Baidu banner sits at the package's bottom centre";
        }
    }
}

TEST_F(AdapterTest, AdmobWithAnEmptyFirstIdUsesTheSecondForBanners) {
    // The second id steps in for both kinds of ad. The banner init carries it as third argument,
    // after width and height, the interstitial init as the first.
    startManagers(manifest({{"ad_id1_admob", ""}, {"ad_id2_admob", "ca-app-pub-1/2"}}));
    AdIosUtil::getInstance().showBannerAd(true);
    AdIosUtil::getInstance().showInterstitialAd();
    const auto banner = calls(ADMOB_ID, "admobInitBanner");
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_EQ(banner[0][2], "ca-app-pub-1/2");
    const auto inter = calls(ADMOB_ID, "admobInitInterstitial");
    ASSERT_EQ(inter.size(), 1u);
    EXPECT_EQ(inter[0][0], "ca-app-pub-1/2");
}

TEST_F(AdapterTest, ChartboostIdsByStore) {
    struct Case { const char* store; const char* app; const char* signature; };
    // Only amazon has ids of its own here; google and samsung both get the ids without a store in
    // their name.
    const Case cases[] = {{"amazon", "amz-app", "amz-sig"}, {"google", "cb-app", "cb-sig"}, {"samsung", "cb-app", "cb-sig"}};
    for (const auto& c : cases) {
        AdIosUtil::resetForTest();
        ane::Chartboost::resetForTest();
        rt::ExtensionRegistry::instance().clearCalls();
        model::LibConsts::targetAppStore = c.store;
        startManagers(manifest({{"ad_id1_chartboost", "cb-app"}, {"ad_id2_chartboost", "cb-sig"},
                                {"ad_id1_amazon_chartboost", "amz-app"}, {"ad_id2_amazon_chartboost", "amz-sig"}}));
        // Named directly, because in the rotation AdMob would come first and Chartboost would see
        // no request.
        AdIosUtil::getInstance().showInterstitialByAdType("chartboost");
        const auto sent = calls(CHARTBOOST_ID, "initInterstitial");
        ASSERT_EQ(sent.size(), 1u) << c.store;
        EXPECT_EQ(sent[0], (std::vector<Json>{c.app, c.signature})) << c.store;
    }
}

// With one request the first load is shown as soon as it arrives. With a second, ordinary request
// made before the load arrives, nothing is shown by itself, so the expected shows are 1 and 0.
TEST_F(AdapterTest, GameStartPlatformShowsItsFirstLoadAtOnceUnlessAskedTwice) {
    for (int requests : {1, 2}) {
        AdIosUtil::resetForTest();
        ane::Admob::resetForTest();
        rt::ExtensionRegistry::instance().clearCalls();
        // The pass before leaves ready at true, and with a ready ad the request would show it
        // instead of loading.
        net(ADMOB_ID).ready = false;
        startManagers(manifest({{"is_show_interstitial_on_start", true}}));
        auto& m = AdIosUtil::getInstance();
        m.showGameStartInterstitial();
        if (requests == 2) m.showInterstitialAd();
        EXPECT_EQ(count(ADMOB_ID, "admobShowInterstitial"), 0);
        net(ADMOB_ID).ready = true;
        net(ADMOB_ID).send("onInterstitialReceive");
        deliver();
        EXPECT_EQ(count(ADMOB_ID, "admobShowInterstitial"), requests == 1 ? 1 : 0) << requests;
        // A later load is never shown by itself.
        net(ADMOB_ID).send("onInterstitialReceive");
        deliver();
        EXPECT_EQ(count(ADMOB_ID, "admobShowInterstitial"), requests == 1 ? 1 : 0) << requests;
    }
}

TEST_F(AdapterTest, ARequestShowsAReadyAdOrLoadsAndEachCountsAgainstTheQuota) {
    startManagers(manifest());
    auto& m = AdIosUtil::getInstance();
    auto a = admob();
    m.showInterstitialAd();  // nothing ready: a load, no show
    EXPECT_EQ(count(ADMOB_ID, "admobCacheInterstitial"), 1);
    EXPECT_EQ(count(ADMOB_ID, "admobShowInterstitial"), 0);
    EXPECT_EQ(a->interstitial_request_times(), 1);
    net(ADMOB_ID).ready = true;
    m.showInterstitialAd();  // ready: shown
    EXPECT_EQ(count(ADMOB_ID, "admobShowInterstitial"), 1);
    EXPECT_EQ(count(ADMOB_ID, "admobCacheInterstitial"), 1);
    EXPECT_TRUE(logged("[admob]\tshowInterstitial success (interstitial already cached) "));
    EXPECT_EQ(a->interstitial_request_times(), 2);
    EXPECT_EQ(m.getAdPlatformByName("admob"), nullptr);  // quota 2 reached
}

TEST_F(AdapterTest, FailuresMoveTheRotationAndFiveInARowGiveUp) {
    // The failures in a row have to reach both five and the quota. A quota of 3 lies below five,
    // so here the fifth failure decides.
    startManagers(manifest({{"ad_interstitial_times_admob", 3}}));
    auto& m = AdIosUtil::getInstance();
    auto a = admob();
    for (int i = 1; i <= 4; ++i) {
        net(ADMOB_ID).send("onInterstitialFailedReceive", "no fill");
        deliver();
        EXPECT_TRUE(a->ad_enable_interstitial()) << i;
    }
    // Each failure moved the rotation on (two platforms): 1 -> 2 -> 1 -> 2 -> 1.
    EXPECT_EQ(m.curRation, 1);
    net(ADMOB_ID).send("onInterstitialReceive");  // a load resets the count of failures in a row
    deliver();
    for (int i = 1; i <= 4; ++i) {
        net(ADMOB_ID).send("onInterstitialFailedReceive");
        deliver();
    }
    // Eight failures so far, but only four since the load, so AdMob must still be on; the ninth is
    // the fifth in a row and switches it off.
    EXPECT_TRUE(a->ad_enable_interstitial());
    net(ADMOB_ID).send("onInterstitialFailedReceive");
    deliver();
    EXPECT_FALSE(a->ad_enable_interstitial());
    EXPECT_EQ(m.getAdPlatformByName("admob"), nullptr);
    EXPECT_TRUE(logged("[Ios AdManager]\tRemove InterstitialAdPlatform admob "));
}

// Five failures in a row are not enough while the quota is higher: the count must reach both.
TEST_F(AdapterTest, AQuotaAboveFiveDelaysTheGiveUpToTheQuota) {
    startManagers(manifest({{"ad_interstitial_times_admob", 7}}));
    auto a = admob();
    // The fifth and sixth failures satisfy the limit of five but not the quota of 7, so AdMob
    // stays; the seventh reaches both numbers.
    for (int i = 1; i <= 6; ++i) {
        net(ADMOB_ID).send("onInterstitialFailedReceive");
        deliver();
        EXPECT_TRUE(a->ad_enable_interstitial()) << i << " failures";
    }
    EXPECT_NE(AdIosUtil::getInstance().getAdPlatformByName("admob"), nullptr);
    net(ADMOB_ID).send("onInterstitialFailedReceive");
    deliver();
    EXPECT_FALSE(a->ad_enable_interstitial());
    EXPECT_EQ(AdIosUtil::getInstance().getAdPlatformByName("admob"), nullptr);
}

// With Chartboost off, AdMob is the only interstitial platform; its failure has no other to move
// to, so curRation stays 1 and no new load is started.
TEST_F(AdapterTest, TheLastPlatformLeftDoesNotMoveTheRotationOnFailure) {
    startManagers(manifest({{"ad_enable_interstitial_chartboost", false}}));
    auto& m = AdIosUtil::getInstance();
    ASSERT_EQ(m.adInterstitialList.size(), 1u);
    net(ADMOB_ID).send("onInterstitialFailedReceive");
    deliver();
    EXPECT_EQ(m.curRation, 1);
    EXPECT_EQ(count(ADMOB_ID, "admobCacheInterstitial"), 0);
}

// The video adapter.
class AdcolonyTest : public AdsTest {
  protected:
    // Starts the managers with the video network on and a quota of 3; the members of a case are
    // laid over these, so a case can replace them. Each call adds the listeners again, so the test
    // that reads announced calls it once.
    void start(Json members = Json::object()) {
        Json base = {{"ad_enable_interstitial_adcolony", true}, {"ad_interstitial_times_adcolony", 3}};
        for (auto it = members.begin(); it != members.end(); ++it) base[it.key()] = it.value();
        startManagers(manifest(base));
        // The dispatcher is reached through a static method and can outlive the fixture, while the
        // listener holds a bare this. The weak pointer expires with the fixture, so a late event
        // is dropped rather than written into a dead object.
        std::weak_ptr<int> alive = alive_;
        for (const char* type : {ads::AdAdcolony::INTERSTITIAL_CACHE_READY, ads::AdAdcolony::INTERSTITIAL_PLAY_START,
                                 ads::AdAdcolony::INTERSTITIAL_PLAY_FINISHED, ads::AdAdcolony::FINISH_ALL_PLAYABLE_TIMES})
            ads::AdAdcolony::eventDispatcher().addEventListener(type, [this, alive](rt::Event& e) {
                if (!alive.expired()) announced.push_back(e.type);
            });
    }
    ads::AdBasePtr video() { return ads::AdIosUtil_video::getInstance().getAdPlatformByName("adcolony"); }
    std::vector<std::string> announced;
    // Its value is unused; only its lifetime matters. As the last member it is destroyed first,
    // before announced.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

TEST_F(AdcolonyTest, StatusCodes) {
    // A finish is announced only with true, but banners come back on any finish. Availability
    // needs true and a third part: without that part nothing is announced. The reward code holds
    // the availability text further in and announces nothing, so the first part decides. A level
    // other than AdColony is ignored.
    struct Case { const char* code; const char* level; std::vector<std::string> events; bool bannersBack; };
    const Case cases[] = {
        {"AdStarted", "AdColony", {"INTERSTITIAL_PLAY_START"}, false},
        {"AdFinished|true|vz1", "AdColony", {"INTERSTITIAL_PLAY_FINISHED"}, true},
        {"AdFinished|false|vz1", "AdColony", {}, true},
        {"AdFinished", "AdColony", {}, true},
        {"AdAvailabilityChange|true|vz1", "AdColony", {"INTERSTITIAL_CACHE_READY"}, false},
        {"AdAvailabilityChange|true", "AdColony", {}, false},
        {"AdAvailabilityChange|false|vz1", "AdColony", {}, false},
        {"V4VCReward|AdAvailabilityChange|true|x", "AdColony", {}, false},
        {"AdStarted", "Other", {}, false},
        {"Unknown", "AdColony", {}, false},
    };
    start();
    for (const auto& c : cases) {
        announced.clear();
        // Set again for each case, as a finish clears it; otherwise the cases after the first
        // finish could not show whether they left it alone.
        AdIosUtil::is_banner_hide_when_show_video_ad = true;
        net(ADCOLONY_ID).send(c.code, c.level);
        deliver();
        EXPECT_EQ(announced, c.events) << c.code << " " << c.level;
        EXPECT_EQ(AdIosUtil::is_banner_hide_when_show_video_ad, !c.bannersBack) << c.code;
    }
    EXPECT_TRUE(logged("Traced Log:\tAdFinished: Ad Play Fail "));
}

TEST_F(AdcolonyTest, OffWifiTheVideoPlatformNeverStarts) {
    struct Case { bool wifi, onlyWifi, listed; };
    // Only one of the three is kept out: no wifi while the manifest asks for wifi only. Without
    // that switch the connection does not matter.
    const Case cases[] = {{false, true, false}, {true, true, true}, {false, false, true}};
    for (const auto& c : cases) {
        ads::AdIosUtil_video::resetForTest();
        rt::device().wifi = c.wifi;
        start({{"is_show_adcolony_video_only_in_wifi", c.onlyWifi}});
        EXPECT_EQ(video() != nullptr, c.listed) << c.wifi << c.onlyWifi;
    }
}

TEST_F(AdcolonyTest, NotSupportedIsLoggedAndNothingIsConfigured) {
    net(ADCOLONY_ID).supported = false;
    start();
    EXPECT_TRUE(logged("[adcolony]\tAdColony is not supported "));
    EXPECT_EQ(count(ADCOLONY_ID, "configure"), 0);
}

TEST_F(AdcolonyTest, ConfiguredWithTheIdsOfTheStore) {
    struct Case { const char* store; const char* app; const char* zone; };
    // The ids run the other way round than for Chartboost: the names without a store hold
    // amazon's, and google has names of its own.
    const Case cases[] = {{"amazon", "amz-app", "amz-zone"}, {"google", "g-app", "g-zone"}};
    for (const auto& c : cases) {
        ads::AdIosUtil_video::resetForTest();
        rt::ExtensionRegistry::instance().clearCalls();
        model::LibConsts::targetAppStore = c.store;
        // The version goes out as the first argument of configure, a call made during start(), so
        // version and store are set before it.
        model::LibConsts::app_version = "1.2.3";
        start({{"ad_id1_adcolony", "amz-app"}, {"ad_id2_adcolony", "amz-zone"},
               {"ad_id1_google_adcolony", "g-app"}, {"ad_id2_google_adcolony", "g-zone"}});
        const auto sent = calls(ADCOLONY_ID, "configure");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], (std::vector<Json>{"1.2.3", c.app, c.zone})) << c.store;
    }
}

}  // namespace
}  // namespace adstest
