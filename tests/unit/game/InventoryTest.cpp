// The inventory column: pickups, removal with compaction, the save slot after each change,
// scrolling, and the inventory coming back after a restart.
#include <cmath>

#include "GameFixture.h"
#include "game/Data.h"
#include "rt/Inspect.h"
#include "rt/Library.h"
#include "rt/ScrollBar.h"
#include "support/Must.h"

namespace gametest {
namespace {

using game::Data;

struct InventoryTest : GameTest {
    // Item numbers and pickup flags of the five items put into slots 1 to 5.
    static constexpr int kItems[5] = {10, 5, 19, 18, 14};
    static constexpr const char* kFlags[5] = {"key_taken1", "key_taken", "water_taken", "cloth_taken", "wire_taken"};
    void fillFive() {
        for (int k = 0; k < 5; ++k) pickUp(kItems[k], kFlags[k]);
    }
    // The save slot's inventory, as item ids ("" for an empty list), slots 1 to n.
    std::vector<std::string> savedSlots(int n) {
        std::vector<std::string> out;
        for (int s = 1; s <= n; ++s) {
            rt::Json v = slot().get("inven" + std::to_string(s));
            if (v.is_array() && v.empty()) out.push_back("");
            else if (v.is_array() && v.size() == 4 && v[0] == true && v[1] == true &&
                     v[2] == std::stoi(v[3].get<std::string>().substr(1)))
                out.push_back(v[3].get<std::string>());
            else out.push_back("<bad " + v.dump() + ">");
        }
        return out;
    }
    std::shared_ptr<rt::MovieClip> flyingClip() {
        for (auto& c : g().children())
            if (c->symbolName() == "tweenMc") return std::dynamic_pointer_cast<rt::MovieClip>(c);
        return nullptr;
    }
    // Slots 1 to n hold items (ids i1, i2, ... i25 over and over), saved.
    void holdItems(int n) {
        for (int s = 1; s <= n; ++s) {
            int item = (s - 1) % 25 + 1;
            g().placed[s] = true;
            g().slot(s)->setVisible(true);
            g().slot(s)->gotoAndStop(item);
            g().slot(s)->strName = "i" + std::to_string(item);
        }
        g().restore();
    }
    // A press at the slot's centre would reach it.
    bool pressable(int n) {
        auto s = g().slot(n);
        return stage().pointerTarget(rt::centreOf(*s)) == s.get();
    }
    void tapStage(rt::Point p) {
        stage().pointerDown(p);
        stage().pointerUp(p);
    }
    void restartAndContinue() {
        restart({tempDir()});
        Data::resetForTest();
        game_.reset();
        createGame();
        ASSERT_TRUE(tapNamed("continuebtn"));
        advance(10);
    }
};

TEST_F(InventoryTest, PickupFliesBlocksInputAndSavesOnLanding) {
    newGame();
    stage().pointerMove({500, 300});
    g().clickFunction(10, "key_taken1");
    auto flying = flyingClip();
    ASSERT_TRUE(flying);
    EXPECT_EQ(flying->currentFrame(), 10);
    EXPECT_FALSE(g().mouseChildren);
    EXPECT_NEAR(flying->x(), 500, 0.01);  // starts at the pointer
    EXPECT_FALSE(Data::key_taken1);
    EXPECT_FALSE(slot().has("key_taken1"));
    advance(520);
    EXPECT_FALSE(flyingClip());
    EXPECT_TRUE(g().placed[1]);
    EXPECT_TRUE(Data::key_taken1);
    EXPECT_EQ(slot().get("key_taken1"), true);
    EXPECT_EQ(slot().get("saved"), "saved");
    EXPECT_EQ(savedSlots(2), (std::vector<std::string>{"i10", ""}));
    EXPECT_FALSE(g().mouseChildren);  // the slot is still growing
    advance(250);
    EXPECT_TRUE(g().mouseChildren);
    EXPECT_EQ(g().slot(1)->scaleX(), 1);
    EXPECT_EQ(g().slot(1)->currentFrame(), 10);
    EXPECT_EQ(g().checkEmpyplace(), 2);
}

TEST_F(InventoryTest, RemovalClosesTheGapAndSaves) {
    struct Case {
        const char* what;
        int removeItem;
        std::vector<std::string> left;
    } cases[] = {
        {"slot 2 of 5", 5, {"i10", "i19", "i18", "i14"}},
        {"slot 1 of 5", 10, {"i5", "i19", "i18", "i14"}},
        {"the last filled slot", 14, {"i10", "i5", "i19", "i18"}},
        {"an item not held", 22, {"i10", "i5", "i19", "i18", "i14"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game_.reset();
        stage().removeAllChildren();
        slot().clear();
        newGame();
        fillFive();
        g().visiblefalse(c.removeItem);
        EXPECT_EQ(itemsInSlots(), c.left);
        std::vector<std::string> saved = c.left;
        saved.resize(6);
        EXPECT_EQ(savedSlots(6), saved);
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(g().slot(n)->visible(), n <= static_cast<int>(c.left.size())) << "slot " << n;
    }
}

TEST_F(InventoryTest, RemovingAgainChangesNothing) {
    newGame();
    fillFive();
    g().visiblefalse(14);
    // Slot 5 is empty but still shows item 14's picture: removing 14 again finds nothing held.
    g().visiblefalse(14);
    EXPECT_EQ(itemsInSlots(), (std::vector<std::string>{"i10", "i5", "i19", "i18"}));
    g().visiblefalse(5);
    g().visiblefalse(5);
    EXPECT_EQ(itemsInSlots(), (std::vector<std::string>{"i10", "i19", "i18"}));
    EXPECT_EQ(savedSlots(4), (std::vector<std::string>{"i10", "i19", "i18", ""}));
}

TEST_F(InventoryTest, RemovalFromAFullColumnIsSavedToo) {
    newGame();
    for (int n = 1; n <= game::Symbol2_1::kSlotCount; ++n) {
        g().placed[n] = true;
        g().slot(n)->gotoAndStop(n % 26 + 1);
        g().slot(n)->strName = "i" + std::to_string(n % 26 + 1);
    }
    g().restore();
    g().visiblefalse(3);  // slot 2
    EXPECT_FALSE(g().placed[game::Symbol2_1::kSlotCount]);
    EXPECT_EQ(slot().get("inven66"), rt::Json::array());
    EXPECT_EQ(slot().get("inven2"), rt::Json::array({true, true, 4, "i4"}));
    EXPECT_EQ(slot().get("inven65"), rt::Json::array({true, true, 15, "i15"}));
}

TEST_F(InventoryTest, NoFreeSlotLeavesTheItemInTheScene) {
    newGame();
    for (int n = 1; n <= game::Symbol2_1::kSlotCount; ++n) g().placed[n] = true;
    g().clickFunction(10, "key_taken1");
    EXPECT_FALSE(flyingClip());
    EXPECT_TRUE(g().mouseChildren);
    advance(800);
    EXPECT_FALSE(Data::key_taken1);
}

TEST_F(InventoryTest, TheScrollRangeCoversTheItemsHeldAndEachCanBePressed) {
    // The column is as tall as the slots it shows, 56 units a slot. Fewer than six items leave
    // nothing to scroll.
    struct Case {
        int held;
        double bottom;  // nums with the bar at its end
    } cases[] = {{1, 0}, {5, 0}, {6, -56}, {8, -168}, {25, -1120}, {66, -3416}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " items held");
        game_.reset();
        stage().removeAllChildren();
        slot().clear();
        newGame();
        holdItems(c.held);
        EXPECT_NEAR(g().column()->height(), 56 * c.held, 1e-9);
        auto bar = g().child<rt::ScrollBar>("mcScrollbar");
        ASSERT_TRUE(bar);
        bar->setPosition(1, true);
        EXPECT_EQ(g().nums, c.bottom);
        advance(600);
        EXPECT_NEAR(g().column()->y(), c.bottom, 0.5);
        EXPECT_TRUE(pressable(c.held)) << "the last item, at the end";
        bar->setPosition(0, true);
        advance(600);
        EXPECT_TRUE(pressable(1)) << "the first item, back at the top";
        // Every item on the way: one window at a time through the bar's own pages.
        for (int n = 1; n <= c.held; ++n) {
            if (!pressable(n)) tapStage({126, 388});  // near the bottom of the track
            advance(600);
            EXPECT_TRUE(pressable(n)) << "item " << n;
        }
    }
}

TEST_F(InventoryTest, PickupsFlyToTheSlotWhereTheScrolledColumnHasIt) {
    newGame();
    holdItems(8);
    auto bar = g().child<rt::ScrollBar>("mcScrollbar");
    bar->setPosition(1, true);  // range 168
    EXPECT_EQ(g().nums, -168);
    // The flight aims at the last scroll's target at once, before the column got there.
    stage().pointerMove({500, 300});
    g().clickFunction(10, "key_taken1");
    auto flying = flyingClip();
    advance(495);
    ASSERT_TRUE(flying);
    EXPECT_NEAR(flying->y(), -168 + 8 * 56 + 138, 0.5);
    EXPECT_NEAR(flying->x(), 10 + 70, 0.5);
    EXPECT_NEAR(flying->scaleX(), 0.5, 0.01);
    advance(400);
    EXPECT_EQ(g().slot(9)->strName, "i10");
    EXPECT_NEAR(g().column()->height(), 9 * 56, 1e-9);
    // It landed just below the window; the bar's end now reaches it.
    EXPECT_FALSE(pressable(9));
    bar->setPosition(1, true);
    EXPECT_EQ(g().nums, -224);
    advance(600);
    EXPECT_TRUE(pressable(9));
}

TEST_F(InventoryTest, UsingItemsWhileScrolledToTheEndKeepsTheWindowFull) {
    // Eight items, the bar at its end (slots 4 to 8 in the window). Each item that leaves takes
    // the window back to the new end, so it shows the last five held, never empty slots.
    newGame();
    holdItems(8);
    auto bar = g().child<rt::ScrollBar>("mcScrollbar");
    bar->setPosition(1, true);
    advance(600);
    g().visiblefalse(8);
    EXPECT_EQ(g().nums, -112);
    advance(600);
    for (int n = 3; n <= 7; ++n) EXPECT_TRUE(pressable(n)) << "slot " << n << " of 7";
    // A drop that uses an item does the same: plate III onto its holder on the hint board.
    g().gotoAndStop("zoom7");
    ASSERT_TRUE(support::drag(*g().slot(3), rt::centreOf(support::must(clip("B")->getChildByName("B3"), "B3"))));
    ASSERT_EQ(itemsInSlots(), (std::vector<std::string>{"i1", "i2", "i4", "i5", "i6", "i7"}));
    EXPECT_EQ(g().nums, -56);
    advance(600);
    for (int n = 2; n <= 6; ++n) EXPECT_TRUE(pressable(n)) << "slot " << n << " of 6";
    // Down to five: nothing left to scroll, the column stands at the top.
    g().visiblefalse(7);
    EXPECT_EQ(g().nums, 0);
    advance(600);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(pressable(n)) << "slot " << n << " of 5";
    // Scrolled part way, a removal that leaves the window in range moves nothing.
    holdItems(8);
    bar->scrollTo(56);
    advance(600);
    g().visiblefalse(8);
    EXPECT_EQ(g().nums, -56);
}

TEST_F(InventoryTest, TheWheelOverThePanelScrollsTheColumn) {
    newGame();
    holdItems(8);
    // One notch is a fifth of the window: one slot.
    stage().pointerWheel({70, 250}, -2);
    EXPECT_EQ(g().nums, -112);
    stage().pointerWheel({126, 250}, -2);  // over the bar itself: up to the end of the range
    EXPECT_EQ(g().nums, -168);
    stage().pointerWheel({400, 250}, 5);  // over the scene: not the column's
    EXPECT_EQ(g().nums, -168);
    stage().pointerWheel({70, 250}, 1.5);
    EXPECT_EQ(g().nums, -84);
    // While an item is dragged out, the column's bounds follow it: the wheel waits.
    stage().pointerDown({70, 250});
    stage().pointerMove({300, 100});
    ASSERT_TRUE(g().globalMc && g().globalMc->dragging());
    stage().pointerWheel({70, 250}, -1);
    EXPECT_EQ(g().nums, -84);
    stage().pointerUp({300, 100});
    stage().pointerWheel({70, 250}, -1);
    EXPECT_EQ(g().nums, -140);
}

TEST_F(InventoryTest, AVerticalSwipeOnTheColumnScrollsAndASidewaysDragKeepsTheItem) {
    struct Case {
        const char* what;
        std::vector<rt::Point> path;  // from the press on slot 3 (stage 70, 250)
        bool scrolls;
    } cases[] = {
        {"up along the column", {{72, 240}, {74, 210}, {70, 150}}, true},
        {"sideways toward the scene", {{85, 245}, {200, 230}, {300, 150}}, false},
        {"sideways, then up", {{90, 250}, {150, 200}, {150, 150}}, false},
        {"less than the slop", {{72, 244}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game_.reset();
        stage().removeAllChildren();
        slot().clear();
        newGame();
        holdItems(8);
        auto item = g().slot(3);
        stage().pointerDown({70, 250});
        ASSERT_EQ(g().globalMc, item);
        for (auto p : c.path) stage().pointerMove(p);
        if (c.scrolls) {
            EXPECT_EQ(g().nums, -100) << "the column follows the finger";
            EXPECT_FALSE(g().clicked);
            EXPECT_FALSE(item->dragging());
            EXPECT_EQ(item->y(), g().posYarray[3]) << "the item went home";
        } else {
            EXPECT_EQ(g().nums, 0);
            EXPECT_TRUE(item->dragging());
        }
        stage().pointerUp(c.path.back());
        EXPECT_FALSE(g().clicked);
        EXPECT_EQ(item->y(), g().posYarray[3]);
    }
}

TEST_F(InventoryTest, ASwipeFromACloseUpItemOnlyOpensItsCloseUp) {
    newGame();
    holdItems(8);
    g().slot(2)->gotoAndStop(23);
    g().slot(2)->strName = "i23";  // the phone
    stage().pointerDown({70, 194});
    stage().pointerMove({70, 150});
    stage().pointerUp({70, 150});
    EXPECT_EQ(g().currentLabel(), "iner4");
    EXPECT_EQ(g().nums, 0);
}

TEST_F(InventoryTest, OnlyTheWindowOfTheColumnCanBePressed) {
    newGame();
    for (int k = 0; k < 5; ++k) pickUp(kItems[k], kFlags[k]);
    pickUp(26, "candle_taken");
    auto pressed = [&](int n) { return stage().pointerTarget(rt::centreOf(*g().slot(n))) == g().slot(n).get(); };
    EXPECT_TRUE(pressed(5));
    EXPECT_FALSE(pressed(6));  // below the window
    g().update(1);
    advance(600);
    EXPECT_FALSE(pressed(1));  // scrolled out of the window
}

TEST_F(InventoryTest, RestartBringsTheSameSlotsBack) {
    restart({tempDir()});
    newGame();
    fillFive();
    g().visiblefalse(19);
    ASSERT_TRUE(tapNamed("bmain2"));
    restartAndContinue();
    EXPECT_EQ(g().currentLabel(), "main2");
    EXPECT_EQ(itemsInSlots(), (std::vector<std::string>{"i10", "i5", "i18", "i14"}));
    EXPECT_EQ(g().slot(3)->currentFrame(), 18);
    EXPECT_FALSE(g().slot(5)->visible());
    EXPECT_TRUE(Data::key_taken1);
    EXPECT_TRUE(Data::water_taken);
    EXPECT_EQ(g().checkEmpyplace(), 5);
}

TEST_F(InventoryTest, WaterStaysUntilTheWetClothExists) {
    restart({tempDir()});
    newGame();
    pickUp(10, "key_taken1");
    pickUp(19, "water_taken");
    restartAndContinue();
    EXPECT_TRUE(Data::key_taken1);
    EXPECT_FALSE(Data::key_taken);
    EXPECT_EQ(itemsInSlots(), (std::vector<std::string>{"i10", "i19"}));
    pickUp(20, "wet_Cloth");
    restartAndContinue();
    EXPECT_EQ(itemsInSlots(), (std::vector<std::string>{"i10", "i20"}));
    EXPECT_EQ(savedSlots(3), (std::vector<std::string>{"i10", "i20", ""}));
}

TEST_F(InventoryTest, BrokenSavedEntriesComeBackEmpty) {
    slot().set("saved", "saved");
    slot().set("labelname", "main1");
    slot().set("inven1", rt::Json::array({true, true, 10, "i10"}));
    slot().set("inven2", rt::Json::array({true, true, 5}));  // too short
    slot().set("inven3", "i19");                            // no list
    slot().set("inven4", rt::Json::array({"yes", true, 5, "i5"}));  // wrong kinds
    slot().set("inven5", rt::Json::array({true, true, 1e300, "i5"}));  // no frame number
    createGame();
    ASSERT_TRUE(tapNamed("continuebtn"));
    advance(10);
    EXPECT_TRUE(g().placed[1]);
    for (int n = 2; n <= 5; ++n) {
        EXPECT_FALSE(g().placed[n]) << n;
        EXPECT_FALSE(g().slot(n)->visible()) << n;
    }
}

}  // namespace
}  // namespace gametest
