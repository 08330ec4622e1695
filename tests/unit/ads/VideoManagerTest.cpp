// The video ad manager and the video button's path through it.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdAdcolony.h"
#include "ads/AdEvent.h"
#include "ane/adcolony/AdColonyExtension.h"
#include "ads/AdIosUtil.h"
#include "ads/AdIosUtil_video.h"

using ads::AdIosUtil;
using ads::AdIosUtil_video;
using rt::Json;

namespace adstest {
namespace {

class VideoManagerTest : public AdsTest {
  protected:
    void start(int quota) {
        // The quota is the manifest's ad_interstitial_times_adcolony, the number of requests after
        // which the adapter is dropped.
        startManagers(manifest({{"ad_enable_interstitial_adcolony", true}, {"ad_interstitial_times_adcolony", quota}}));
        // The dispatcher is static and these listeners are not removed, so they can outlive the
        // fixture. Each one checks this weak pointer before it touches the fixture through this.
        std::weak_ptr<int> alive = alive_;
        for (const char* type : {ads::AdAdcolony::INTERSTITIAL_PLAY_START, ads::AdAdcolony::INTERSTITIAL_PLAY_FINISHED,
                                 ads::AdAdcolony::FINISH_ALL_PLAYABLE_TIMES})
            ads::AdAdcolony::eventDispatcher().addEventListener(type, [this, alive](rt::Event& e) {
                if (!alive.expired()) announced.push_back(e.type);
            });
    }
    // What the video button does on a tap.
    bool tap() {
        auto a = AdIosUtil_video::getInstance().getAdPlatformByName("adcolony");
        // The null check has to come first, because the lookup finds nothing once the quota is
        // used up.
        if (!a || !a->isInterstitialAvariable() || !a->isInterstitialReady()) return false;
        AdIosUtil_video::getInstance().showInterstitialByAdType("adcolony");
        return true;
    }
    std::vector<std::string> announced;
    // Only its lifetime matters, not its value: it expires together with the fixture and so
    // silences the listeners added by start.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

TEST_F(VideoManagerTest, DefaultManifestListsNoVideoPlatform) {
    startManagers(manifest());
    auto& v = AdIosUtil_video::getInstance();
    // The manager counts as enabled even though its platform list is empty, so enable() alone does
    // not mean that a video can be shown.
    EXPECT_TRUE(v.enable());
    EXPECT_TRUE(v.adInterstitialList.empty());
    EXPECT_EQ(v.getAdPlatformByName("adcolony"), nullptr);
    EXPECT_TRUE(logged("[Ios Video AdManager]\tinitAdPlatforms adInterstitialList  "));
}

TEST_F(VideoManagerTest, QuotaOfOnePlaysOneVideoThenDisposesAndReleasesTenSecondsLater) {
    start(1);
    net(ADMOB_ID).ready = false;
    AdIosUtil::getInstance().showBannerAd(true);  // a banner is up
    net(ADCOLONY_ID).ready = true;
    // Held here because the manager is about to let go of the adapter, and its extension is still
    // examined after the release.
    auto colony = AdIosUtil_video::getInstance().getAdPlatformByName("adcolony");
    ASSERT_TRUE(tap());
    EXPECT_EQ(count(ADCOLONY_ID, "showVideoAd"), 1);
    EXPECT_TRUE(AdIosUtil::is_banner_hide_when_show_video_ad);
    EXPECT_EQ(count(ADMOB_ID, "admobHideBanner"), 1);
    // The request reached the quota: dropped and disposed at once.
    EXPECT_EQ(announced, (std::vector<std::string>{"FINISH_ALL_PLAYABLE_TIMES"}));
    EXPECT_EQ(AdIosUtil_video::getInstance().getAdPlatformByName("adcolony"), nullptr);
    EXPECT_TRUE(logged("[Ios Video AdManager]\tRemove InterstitialAdPlatform adcolony "));

    // Banners are held back while the video plays.
    AdIosUtil::getInstance().showBannerAd(true);
    // The count stays at 1 from the first banner: a request made while the hold is on sends no
    // show.
    EXPECT_EQ(count(ADMOB_ID, "admobShowBanner"), 1);
    // The adapter is off the list by now but still listens to its extension, so the start of the
    // video is announced.
    net(ADCOLONY_ID).send("AdStarted", "AdColony");
    deliver();
    EXPECT_EQ(announced.back(), "INTERSTITIAL_PLAY_START");

    // The release is due after 10000 ms. Stopping at 9999 and then adding 1 pins the moment from
    // both sides.
    advance(9999);
    EXPECT_EQ(count(ADCOLONY_ID, "cancelAd"), 0);
    advance(1);
    EXPECT_EQ(count(ADCOLONY_ID, "cancelAd"), 1);
    EXPECT_EQ(std::static_pointer_cast<ads::AdAdcolony>(colony)->extension(), nullptr);
    // Released: the cancel ended the video, so banners come back with the next request, and
    // a late end of the video is no longer heard.
    EXPECT_FALSE(AdIosUtil::is_banner_hide_when_show_video_ad);
    AdIosUtil::getInstance().showBannerAd(true);
    EXPECT_EQ(count(ADMOB_ID, "admobShowBanner"), 2);
    // Were the adapter still listening, this would announce INTERSTITIAL_PLAY_FINISHED. The last
    // entry staying at the start event shows that it is not.
    net(ADCOLONY_ID).send("AdFinished|true|z", "AdColony");
    deliver();
    EXPECT_EQ(announced.back(), "INTERSTITIAL_PLAY_START");
}

TEST_F(VideoManagerTest, QuotaIsCountedPerRequest) {
    start(3);
    net(ADCOLONY_ID).ready = true;
    int played = 0;
    // No video is reported as finished between the taps, so the quota is used up by requests, not
    // by completed plays. The fourth and fifth taps show nothing.
    for (int i = 0; i < 5; ++i) played += tap() ? 1 : 0;
    EXPECT_EQ(played, 3);
    EXPECT_EQ(count(ADCOLONY_ID, "showVideoAd"), 3);
    EXPECT_EQ(AdIosUtil_video::getInstance().numInterstitials, 3);
}

TEST_F(VideoManagerTest, AfterFiveFailedLoadsTheAdapterIsFoundButNotAvailable) {
    start(3);
    // The video package reports plays by status codes; a failed load comes as an ad event on
    // the extension object, the way the adapter listens for it.
    auto colony = std::static_pointer_cast<ads::AdAdcolony>(AdIosUtil_video::getInstance().getAdPlatformByName("adcolony"));
    ASSERT_TRUE(colony && colony->extension());
    // The events are dispatched on the extension itself. Five of them use up the adapter's tries.
    for (int i = 0; i < 5; ++i) {
        ads::AdEvent failed(ads::AdEvent::onInterstitialFailedReceive);
        colony->extension()->dispatchEvent(failed);
    }
    // The network is ready again, so it is the adapter's own giving up that keeps it unavailable.
    net(ADCOLONY_ID).ready = true;
    auto a = AdIosUtil_video::getInstance().getAdPlatformByName("adcolony");
    ASSERT_NE(a, nullptr);  // still listed: giving up sends nothing
    EXPECT_FALSE(a->isInterstitialAvariable());
    EXPECT_FALSE(tap());
    // Skips the checks that tap makes, to show that the manager itself refuses an unavailable
    // adapter and logs it.
    AdIosUtil_video::getInstance().showInterstitialByAdType("adcolony");
    EXPECT_EQ(count(ADCOLONY_ID, "showVideoAd"), 0);
    EXPECT_TRUE(logged("[Ios Video AdManager]\tshowInterstitialByAdType 指定的 adcolony 无法显示插屏广告 "));
}

TEST_F(VideoManagerTest, AnotherWordIsRefusedAndEveryRequestIsLogged) {
    start(3);
    auto& v = AdIosUtil_video::getInstance();
    v.showInterstitialByAdType("admob");
    EXPECT_TRUE(logged("[Ios Video AdManager]\tshowInterstitialByAdType 指定的 admob 无法显示插屏广告 "));
    net(ADCOLONY_ID).ready = true;
    // Without a type the manager looks for an adapter with an ad ready, here the one just made
    // ready.
    v.showInterstitialAd();
    EXPECT_TRUE(logged("[Ios Video AdManager]\tshowInterstitialAd 发现有广告 "));
    EXPECT_EQ(count(ADCOLONY_ID, "showVideoAd"), 1);
}

TEST_F(VideoManagerTest, DisabledManagerLogsTheRequestAndDoesNothing) {
    // The managers have not been started in this test. The request leaves its first log line but
    // must not go on to look for an ad or count one.
    AdIosUtil_video::getInstance().showInterstitialAd();
    EXPECT_TRUE(logged("[Ios Video AdManager]\tshowInterstitialAd "));
    EXPECT_EQ(AdIosUtil_video::getInstance().numInterstitials, 0);
    EXPECT_FALSE(logged("发现有广告"));
}

}  // namespace
}  // namespace adstest
