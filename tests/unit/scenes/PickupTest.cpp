// Pickups and their mirrors, through taps in the views.
#include "ScenesFixture.h"
#include "ads/AdIosUtil.h"

namespace scenestest {
namespace {

class PickupTest : public ScenesTest {};

TEST_F(PickupTest, ATapHidesTheObjectAndTheFlagIsSetWhenItLands) {
    play();
    struct Case { const char* view; const char* clip; int item; const char* flag; const char* mirrorView; const char* mirror; };
    const Case cases[] = {
        {"zoom37", "Symbol4_350", 1, "P_taken1", "main1", "Symbol65copy_59"},
        {"zoom37", "Symbol119_397", 15, "match_taken", "main1", "Symbol140_164"},
        {"zoom83", "Symbol18_351", 3, "P_taken3", "main3", "Symbol64copy_97"},
        {"zoom73", "Symbol20_352", 4, "P_taken4", "main4", "Symbol66copy_131"},
        {"zoom68", "Symbol59_359", 18, "cloth_taken", "main4", "sadcdscopy_290"},
        {"zoom21", "Symbol71_360", 19, "water_taken", "main4", "Symbol146copy_328"},
        {"zoom62", "Symbol86_362", 23, "mobile_taken", "zoom33", "Symbol148_319"},
        {"main3", "Symbol62_145", 12, "chair_taken", "", ""},
        {"zoom85", "Symbol74_312", 22, "fuse_taken", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        if (*c.mirror) {
            go(c.mirrorView);
            EXPECT_TRUE(at(c.mirror).visible());
        }
        go(c.view);
        tap(std::string(c.clip) + ".oc", 0);
        EXPECT_FALSE(at(std::string(c.clip) + ".oc").visible());
        EXPECT_FALSE(flag(c.flag)) << "set before the flight landed";
        advance(800);
        EXPECT_TRUE(flag(c.flag));
        EXPECT_EQ(saved(c.flag), rt::Json(true));
        EXPECT_TRUE(slotOf(c.item));
        go("main1");
        go(c.view);
        EXPECT_FALSE(at(std::string(c.clip) + ".oc").visible()) << "offered again";
        if (*c.mirror) {
            go(c.mirrorView);
            EXPECT_FALSE(at(c.mirror).visible());
        }
    }
}

TEST_F(PickupTest, ThePosterCornerGoesWithItsObject) {
    play();
    go("zoom58");
    EXPECT_TRUE(at("jhi_91.C").visible());
    tap("jhi_91.oc", 800);
    EXPECT_FALSE(at("jhi_91.C").visible());
    go("main2");
    go("zoom58");
    EXPECT_FALSE(at("jhi_91.oc").visible());
    EXPECT_FALSE(at("jhi_91.C").visible());
}

TEST_F(PickupTest, AHostedObjectIsOfferedOnlyOnItsHostsOpenFrame) {
    play();
    go("zoom36");
    EXPECT_FALSE(find("Symbol2copy10_84.oc")) << "the coin behind the locked door";
    go("main4");
    EXPECT_FALSE(find("B.oc"));
    give(5, "key_taken");
    use(5, "B");
    EXPECT_TRUE(flag("i5_Hit"));
    settle(1700);
    ASSERT_EQ(frameOf("B"), 35);
    tap("B.oc", 800);
    EXPECT_TRUE(flag("coin_taken1"));
}

// A pickup resumed from the save slot is not offered again.
TEST_F(PickupTest, AfterARestartTakenObjectsStayTaken) {
    play();
    go("zoom62");
    tap("Symbol86_362.oc", 800);
    ASSERT_EQ(saved("mobile_taken"), rt::Json(true));
    go("main1");
    game::Data::resets();
    play(/*resume=*/true);
    EXPECT_TRUE(flag("mobile_taken"));
    go("zoom62");
    EXPECT_FALSE(at("Symbol86_362.oc").visible());
}

// Four pickups ask the ad manager for an interstitial, once, 1000 ms after the tap, even when the
// player has moved on meanwhile; the others ask for none.
TEST_F(PickupTest, InterstitialPickupsAskOnceASecondAfterTheTap) {
    play();
    auto& ads = ads::AdIosUtil::getInstance();
    ads.setEnable(true);
    struct Case { const char* view; const char* object; int asks; };
    const Case cases[] = {
        {"zoom85", "Symbol74_312.oc", 1},
        {"main3", "Symbol62_145.oc", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        go(c.view);
        int before = ads.numInterstitials;
        tap(c.object, 0);
        go("main1");
        advance(900);
        EXPECT_EQ(ads.numInterstitials, before);
        advance(150);
        EXPECT_EQ(ads.numInterstitials, before + c.asks);
        advance(3000);
        EXPECT_EQ(ads.numInterstitials, before + c.asks);
    }
}

}  // namespace
}  // namespace scenestest
