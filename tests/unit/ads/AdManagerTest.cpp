// The ad manager: platform lists, the weighted banner draw, the interstitial rotation with its
// fallback walk, quotas, the named-platform request of a pause, and the master switch.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdIosUtil.h"
#include "ane/ad/Admob.h"
#include "ane/ad/Chartboost.h"
#include "model/LibConsts.h"
#include "rt/Device.h"
#include "rt/Log.h"

using ads::AdIosUtil;
using rt::Json;

namespace adstest {
namespace {

// Keeps the order of the list, so the comparisons below check the order of the platforms as well
// as which ones are there.
std::vector<std::string> names(const std::vector<ads::AdBasePtr>& list) {
    std::vector<std::string> out;
    for (const auto& a : list) out.push_back(a->name());
    return out;
}

using Names = std::vector<std::string>;

class AdManagerTest : public AdsTest {};

// Chartboost is in the interstitial list but not in the banner list, and adList holds both. The
// rotation begins at 1, AdMob's place.
TEST_F(AdManagerTest, DefaultManifestOnAndroidInEnglish) {
    startManagers(manifest());
    auto& m = AdIosUtil::getInstance();
    EXPECT_TRUE(m.enable());
    EXPECT_EQ(names(m.adInterstitialList), (Names{"admob", "chartboost"}));
    EXPECT_EQ(names(m.adBannerList), (Names{"admob"}));
    EXPECT_EQ(names(m.adList), (Names{"admob", "chartboost"}));
    EXPECT_EQ(m.curRation, 1);
    EXPECT_TRUE(logged("[Ios AdManager]\tinitAdPlatforms adInterstitialList admob,chartboost "));
}

TEST_F(AdManagerTest, RotationMovesWhenAnAdIsOnScreenAndWraps) {
    startManagers(manifest());
    auto& m = AdIosUtil::getInstance();
    m.showInterstitialAd();
    EXPECT_EQ(m.curInterstitial->name(), "admob");
    EXPECT_EQ(count(ADMOB_ID, "admobCacheInterstitial"), 1);  // nothing ready: a load
    EXPECT_EQ(m.curRation, 1);                                 // the request does not move it

    net(ADMOB_ID).send("onInterstitialPresent");
    deliver();
    EXPECT_EQ(m.curRation, 2);
    EXPECT_EQ(m.curCacheInterstitialRation, 2);
    EXPECT_EQ(count(CHARTBOOST_ID, "cacheInterstitial"), 1);  // loading ahead at the new place

    net(CHARTBOOST_ID).send("onInterstitialPresent");
    deliver();
    EXPECT_EQ(m.curRation, 1);
}

TEST_F(AdManagerTest, QuotaOfTwoTakesAdmobOutOfTheRotationButNotOutOfBanners) {
    startManagers(manifest());
    auto& m = AdIosUtil::getInstance();
    m.showInterstitialAd();
    EXPECT_FALSE(logged("[admob]\t全屏广告展示次数超过"));
    m.showInterstitialAd();  // the second request is still made...
    EXPECT_EQ(count(ADMOB_ID, "admobCacheInterstitial"), 2);
    // ...and right after it the quota line is logged and AdMob leaves.
    EXPECT_TRUE(logged("[admob]\t全屏广告展示次数超过 2 次最大展示次数,将不再显示 "));
    EXPECT_EQ(names(m.adInterstitialList), (Names{"chartboost"}));
    EXPECT_EQ(names(m.adBannerList), (Names{"admob"}));
    // With AdMob gone the requests go to Chartboost, each starting a load as nothing is ready;
    // with the two before they make numInterstitials 5.
    for (int i = 0; i < 3; ++i) {
        m.showInterstitialAd();
        EXPECT_EQ(m.curInterstitial->name(), "chartboost");
    }
    EXPECT_EQ(count(CHARTBOOST_ID, "cacheInterstitial"), 3);
    EXPECT_EQ(count(ADMOB_ID, "admobCacheInterstitial"), 2);
    EXPECT_EQ(m.numInterstitials, 5);
}

// The rations are 1 (AdMob) and 5 (Chartboost) with a gap between. One step from 1 stops at 4,
// where no platform sits, and only the next step reaches 5, so the code that reads curRation must
// cope with a value that belongs to no platform.
TEST_F(AdManagerTest, IncreaseRationOverAGapEndsPastTheLastTestedValue) {
    startManagers(manifest({{"ad_interstitial_ration_chartboost", 5}}));
    auto& m = AdIosUtil::getInstance();
    ASSERT_EQ(m.curRation, 1);
    m.increaseRation();
    EXPECT_EQ(m.curRation, 4);
    m.showInterstitialAd();  // nothing at 4: the walk takes the first available
    EXPECT_EQ(m.curInterstitial->name(), "admob");
    EXPECT_EQ(m.curRation, 4);
    m.increaseRation();  // 5 exists
    EXPECT_EQ(m.curRation, 5);
    m.increaseRation();  // past the last: back to the first
    EXPECT_EQ(m.curRation, 1);
}

TEST_F(AdManagerTest, BannerDrawUsesLessOrEqualSoTheFirstWeightTakes101Of1000) {
    // InMobi's 900 of a total of 1000 leaves AdMob a weight of 100. A whole-number draw from 0 to
    // 999 compared by less-or-equal gives AdMob the values 0 to 100, which are 101, and InMobi the
    // other 899.
    startManagers(manifest({{"ad_enable_banner_inmobi", true}, {"ad_banner_ration_inmobi", 900}}));
    auto& m = AdIosUtil::getInstance();
    ASSERT_EQ(names(m.adBannerList), (Names{"admob", "inmobi"}));
    int first = 0;
    for (int r = 0; r < 1000; ++r) {
        // Each draw is the middle of its thousandth (0.0005, 0.0015, ...), which keeps rounding
        // from pushing it into the next one.
        drawSequence({(r + 0.5) / 1000.0});
        m.showBannerAd(true);
        ASSERT_TRUE(m.curBanner);
        if (m.curBanner->name() == "admob") ++first;
    }
    EXPECT_EQ(first, 101);
    EXPECT_EQ(m.bannerRationTotal, 1000);
}

// Weights and rations at the 32-bit maximum: the draw still spreads over every network and the
// rotation still wraps to the first.
TEST_F(AdManagerTest, WeightsAndRationsAtTheLargestValueNeitherOverflowNorFavourTheFirst) {
    Json extra = Json::object();
    for (const char* tag : {"admob", "inmobi", "baidu", "chartboost"}) {
        extra[std::string("ad_enable_banner_") + tag] = true;
        extra[std::string("ad_banner_ration_") + tag] = 2147483647;
    }
    extra["ad_interstitial_ration_chartboost"] = 2147483647;
    startManagers(manifest(extra));
    auto& m = AdIosUtil::getInstance();
    // The count is read from the list rather than taken from the tags above. Two are enough for
    // the sum to pass the signed 32-bit range: 2 x 2147483647 = 4294967294.
    const std::size_t n = m.adBannerList.size();
    ASSERT_GE(n, 2u);
    for (std::size_t k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        // Aims at the middle of share k: with n = 2 the draws are 0.25 and 0.75, so with equal
        // weights platform k must come out.
        drawSequence({(static_cast<double>(k) + 0.5) / static_cast<double>(n)});
        m.showBannerAd(true);
        ASSERT_TRUE(m.curBanner);
        EXPECT_EQ(m.curBanner->name(), m.adBannerList[k]->name());
    }
    // Multiplied as doubles, since an int product would overflow in the test itself.
    EXPECT_EQ(m.bannerRationTotal, 2147483647.0 * static_cast<double>(n));

    ASSERT_EQ(names(m.adInterstitialList), (Names{"admob", "chartboost"}));
    // One step from the maximum must wrap; adding 1 to it as an int would overflow.
    m.curRation = 2147483647;  // chartboost's turn
    m.increaseRation();        // past the largest value: back to the first
    EXPECT_EQ(m.curRation, 1);
}

TEST_F(AdManagerTest, BannerSwitchHidesThePreviousNetworkAndTheManifestDecidesTheForm) {
    // A manifest switch beats the caller's flag: small wins even when large is set too (320),
    // large alone forces the full form (468), and with both off the caller decides.
    struct Case { bool small, large, caller; int width; };
    // Android phone in landscape: full form 468 x 60, small form 320 x 50.
    const Case cases[] = {{false, true, true, 468}, {true, true, false, 320}, {false, false, true, 320},
                          {false, false, false, 468}};
    for (const auto& c : cases) {
        // Every case builds manager and adapter anew and empties the call record, so that exactly
        // one init and one show can be expected below.
        AdIosUtil::resetForTest();
        ane::Admob::resetForTest();
        rt::ExtensionRegistry::instance().clearCalls();
        startManagers(manifest({{"is_scale_y_small_banner", c.small}, {"is_scale_y_large_banner", c.large}}));
        AdIosUtil::getInstance().showBannerAd(c.caller);
        const auto inits = calls(ADMOB_ID, "admobInitBanner");
        ASSERT_EQ(inits.size(), 1u);
        EXPECT_EQ(inits[0][0], c.width) << c.small << c.large << c.caller;
        const auto shows = calls(ADMOB_ID, "admobShowBanner");
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0][0], 8);  // bottom centre
    }
}

TEST_F(AdManagerTest, PauseRequestByFrequencyAndNamedPlatform) {
    // The request is made for failure 1 in each case. Frequencies 1 and -1 answer true, 2 and 0
    // answer false with no load. For baidu the answer is true although it is refused, so the
    // answer does not tell whether an ad was loaded.
    struct Case { int frequency; const char* platform; bool answer; int chartboostLoads; bool refused; };
    const Case cases[] = {
        {1, "chartboost", true, 1, false},
        {-1, "chartboost", true, 1, false},
        {2, "chartboost", false, 0, false},
        {0, "chartboost", false, 0, false},
        {1, "baidu", true, 0, true},
    };
    for (const auto& c : cases) {
        AdIosUtil::resetForTest();
        ane::Chartboost::resetForTest();
        rt::ExtensionRegistry::instance().clearCalls();
        // The refusal line is searched for in the log, and one left from an earlier case would be
        // taken for this one's.
        rt::clearRecentLog();
        startManagers(manifest({{"interstitial_frequency_gameFail", c.frequency}, {"ad_interstitial_gameFail", c.platform}}));
        auto& m = AdIosUtil::getInstance();
        EXPECT_EQ(m.showInterstitialByAdTypeAndFailTimes(1), c.answer) << c.frequency << c.platform;
        EXPECT_EQ(count(CHARTBOOST_ID, "cacheInterstitial"), c.chartboostLoads) << c.frequency << c.platform;
        EXPECT_EQ(logged("[Ios AdManager]\tshowInterstitialByAdType 指定的 baidu 无法显示插屏广告 "), c.refused);
        EXPECT_EQ(m.curRation, 1);  // outside the rotation
        EXPECT_FALSE(m.curInterstitial);
    }
}

TEST_F(AdManagerTest, RequestsBeforeTheManagerStartsAreIgnoredAndNotCounted) {
    auto& m = AdIosUtil::getInstance();
    m.showInterstitialAd();
    m.showBannerAd(true);
    m.showGameStartInterstitial();
    EXPECT_FALSE(m.showInterstitialByAdTypeAndFailTimes(1));
    EXPECT_EQ(m.numInterstitials, 0);
    EXPECT_TRUE(rt::ExtensionRegistry::instance().calls().empty());
    // The ignored requests leave no count behind, so the first one after the start brings
    // numInterstitials to 1.
    startManagers(manifest());
    m.showInterstitialAd();
    EXPECT_EQ(m.numInterstitials, 1);
}

TEST_F(AdManagerTest, MasterSwitchOffKeepsTheManagerSilent) {
    // The manager still gets its init, so what is tested is the switch in the manifest and not a
    // missing start.
    auto m = manifest({{"ad_enable_all", false}});
    model::LibConsts::manifest = m;
    AdIosUtil::getInstance().init(m);
    AdIosUtil::getInstance().showInterstitialAd();
    AdIosUtil::getInstance().showBannerAd();
    EXPECT_EQ(AdIosUtil::getInstance().numInterstitials, 0);
    EXPECT_EQ(count(ADMOB_ID, "admobInitBanner"), 0);
}

TEST_F(AdManagerTest, DesktopStartsNoAdapterAndEveryRequestFindsNothing) {
    // The device has to be set before the managers start, as the platform lists are filled then.
    rt::device() = rt::deviceProfile("desktop");
    startManagers(manifest());
    auto& m = AdIosUtil::getInstance();
    EXPECT_TRUE(m.adInterstitialList.empty());
    EXPECT_TRUE(m.adBannerList.empty());
    m.showInterstitialAd();
    EXPECT_TRUE(logged("[Ios AdManager]\t所有全屏广告名额已经用完! "));
}

}  // namespace
}  // namespace adstest
