// Pickups and their mirrors, through taps in the views.
#include <vector>

#include "ScenesFixture.h"
#include "ads/AdIosUtil.h"
#include "rt/Inspect.h"

namespace scenestest {
namespace {

class PickupTest : public ScenesTest {};

TEST_F(PickupTest, ATapHidesTheObjectAndTheFlagIsSetWhenItLands) {
    play();
    struct Case {
        const char* view; const char* clip; int item; const char* flag; const char* mirrorView; const char* mirror;
        const char* uncover;  // what must be moved aside first ("" for nothing)
    };
    const Case cases[] = {
        {"zoom37", "Symbol4_350", 1, "P_taken1", "main1", "Symbol65copy_59", ""},
        {"zoom37", "Symbol119_397", 15, "match_taken", "main1", "Symbol140_164", ""},
        {"zoom83", "Symbol18_351", 3, "P_taken3", "main3", "Symbol64copy_97", ""},
        {"zoom73", "Symbol20_352", 4, "P_taken4", "main4", "Symbol66copy_131", "Symbol8copy4_320.mc"},
        {"zoom68", "Symbol59_359", 18, "cloth_taken", "main4", "sadcdscopy_290", ""},
        {"zoom21", "Symbol71_360", 19, "water_taken", "main4", "Symbol146copy_328", ""},
        {"zoom62", "Symbol86_362", 23, "mobile_taken", "zoom33", "Symbol148_319", ""},
        {"main3", "Symbol62_145", 12, "chair_taken", "", "", ""},
        {"zoom85", "Symbol74_312", 22, "fuse_taken", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        if (*c.mirror) {
            go(c.mirrorView);
            EXPECT_TRUE(at(c.mirror).visible());
        }
        go(c.view);
        if (*c.uncover) tap(c.uncover);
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

// Whether hiding the object leaves every pixel of the stage as it was.
bool showsNothing(support::HeadlessTest& t, rt::DisplayObject& o) {
    auto before = t.host().renderStageImage(400, 240);
    o.setVisible(false);
    auto after = t.host().renderStageImage(400, 240);
    o.setVisible(true);
    return before && after && before->pixels == after->pixels;
}

// What lies behind the loose bricks is neither seen nor reached until the bricks are out.
TEST_F(PickupTest, WhatTheBricksHideShowsAndAnswersOnlyOnceTheyAreOut) {
    struct Case { const char* hidden; std::vector<const char*> uncover; };
    const Case cases[] = {
        {"Symbol20_352.oc", {"Symbol8copy4_320.mc"}},
        {"Symbol87_291.N1", {"Symbol8copy4_320.mc", "Symbol8copy4_320.mc1"}},
        {"Symbol87_291.N4", {"Symbol8copy4_320.mc", "Symbol8copy4_320.mc1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hidden);
        play();
        go("zoom73");
        for (const char* step : c.uncover) {
            auto hidden = find(c.hidden);
            ASSERT_TRUE(hidden);
            EXPECT_FALSE(rt::reachable(*hidden)) << "reachable before " << step;
            EXPECT_TRUE(showsNothing(*this, *hidden)) << "seen before " << step;
            tap(step);
        }
        auto hidden = find(c.hidden);
        std::string why;
        EXPECT_TRUE(rt::reachable(*hidden, &why)) << why;
        EXPECT_FALSE(showsNothing(*this, *hidden));
    }
    // And they stay out on a later visit.
    go("main4");
    go("zoom73");
    EXPECT_TRUE(rt::reachable(*find("Symbol87_291.N1")));
}

// A companion picture is part of its object: it lies on it, lets the tap through, and one tap
// takes the object with it, leaving nothing of either.
TEST_F(PickupTest, ACompanionComesAwayWithItsObjectInOneTap) {
    struct Case { const char* view; const char* host; std::vector<const char*> flags; const char* flag; };
    const Case cases[] = {
        {"zoom58", "jhi_91", {}, "P_taken2"},
        {"zoom10", "B", {"i10_Hit"}, "W_taken"},
        {"zoom73", "Symbol87_291", {"M1_Move", "M2_Move", "num7_Corrected"}, "paper_taken2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        play();
        for (const char* f : c.flags) game::Data::set(f, true);
        go(c.view);
        settle(100);
        std::string host = c.host;
        auto oc = find(host + ".oc"), companion = find(host + ".C");
        ASSERT_TRUE(oc && companion);
        ASSERT_TRUE(oc->visible() && companion->visible());
        rt::Rect ob = oc->getBounds(), cb = companion->getBounds();
        EXPECT_TRUE(cb.x >= ob.x - 8 && cb.right() <= ob.right() + 8 && cb.y >= ob.y - 8 && cb.bottom() <= ob.bottom() + 8)
            << "the companion lies beside its object, not on it";
        rt::Point p = rt::centreOf(*companion);
        support::tapAt(p.x, p.y);
        advance(800);
        EXPECT_TRUE(flag(c.flag));
        EXPECT_FALSE(oc->visible());
        EXPECT_FALSE(companion->visible());
        go("main2");
        go(c.view);
        settle(100);
        EXPECT_FALSE(find(host + ".oc")->visible());
        EXPECT_FALSE(find(host + ".C")->visible());
    }
    // The plate on the poster is tucked behind its corner: nothing of it shows.
    play();
    go("zoom58");
    EXPECT_TRUE(showsNothing(*this, *find("jhi_91.oc")));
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
