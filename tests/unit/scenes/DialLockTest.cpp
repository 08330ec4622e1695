// Dial locks, the twelve-switch locks and the knob locks, through taps on their dials.
#include <vector>

#include "ScenesFixture.h"

namespace scenestest {
namespace {

struct DialCase {
    const char* view;
    const char* lock;
    std::vector<int> code;
    const char* extra;   // "" for none
    const char* solved;
    int openFrame;
};

const DialCase kDialLocks[] = {
    {"zoom36", "Symbol2copy10_84", {3, 6, 6, 9, 4, 10, 10, 7}, "", "num1_Corrected", 20},
    {"zoom55", "SDSD_109", {1, 5, 8, 2, 3, 4, 6, 7}, "", "num2_Corrected", 16},
    {"zoom83", "Symbol3copy_166", {3, 2, 5, 4}, "W_Seen", "num3_Corrected", 17},
    {"zoom35", "DFDFD_99", {6, 1, 7, 2, 8, 3, 4, 5}, "i13_Hit", "num4_Corrected", 20},
    {"zoom68", "Symbol12_309", {4, 1, 2, 2, 3}, "i20_Hit", "num6_Corrected", 20},
    {"zoom73", "Symbol87_291", {3, 4, 1, 2}, "M2_Move", "num7_Corrected", 16},
};

class DialLockTest : public ScenesTest {
  protected:
    // Shows the lock's view; the niche lock's own condition is checked with the loose bricks
    // in front of it set aside (taking them out would set that condition).
    void enterLock(const DialCase& c) {
        go(c.view);
        if (auto bricks = find("Symbol8copy4_320"); bricks && std::string(c.lock) == "Symbol87_291") bricks->setVisible(false);
    }
};

// Each lock: a wrong code and, where there is one, the right code with its extra condition
// false do nothing; once the condition holds the code must be set again after re-entering the
// view; the solved flag is saved before the 300 ms wait ends, input is blocked for the opening
// and given back at its end, and a later visit shows the open frame at once.
TEST_F(DialLockTest, CodesOpenOnlyWithTheirConditionAndStayOpen) {
    play();
    for (const DialCase& c : kDialLocks) {
        SCOPED_TRACE(c.lock);
        enterLock(c);
        std::vector<int> wrong = c.code;
        wrong.back() = wrong.back() == 1 ? 2 : wrong.back() - 1;
        dial(c.lock, wrong);
        advance(400);
        EXPECT_EQ(frameOf(c.lock), 1);
        EXPECT_FALSE(flag(c.solved));

        if (*c.extra) {
            go("main1");
            enterLock(c);
            dial(c.lock, c.code);
            advance(400);
            EXPECT_EQ(frameOf(c.lock), 1) << "opened with " << c.extra << " false";
            EXPECT_FALSE(flag(c.solved));
            game::Data::set(c.extra, true);
            // The dials do not go back: the right code again needs a new visit.
            tap(std::string(c.lock) + ".N1");
            advance(400);
            EXPECT_FALSE(flag(c.solved)) << "a dial moved off its code still opened the lock";
        }
        go("main1");
        enterLock(c);
        dial(c.lock, c.code);
        EXPECT_TRUE(flag(c.solved));
        EXPECT_EQ(saved(c.solved), rt::Json(true)) << "the flag must be saved before the wait ends";
        EXPECT_EQ(frameOf(c.lock), 1) << "opened before the 300 ms wait";
        advance(300);
        EXPECT_GT(frameOf(c.lock), 1);
        EXPECT_FALSE(gameMc().mouseChildren) << "input must be blocked while the lock opens";
        settle(2000);
        EXPECT_EQ(frameOf(c.lock), c.openFrame);
        EXPECT_TRUE(gameMc().mouseChildren);

        go("main1");
        go(c.view);
        EXPECT_EQ(frameOf(c.lock), c.openFrame);
    }
}

TEST_F(DialLockTest, TheLockOpensOnTheTapThatCompletesTheCodeInAnyOrder) {
    play();
    go("zoom55");
    const std::vector<int> code = {1, 5, 8, 2, 3, 4, 6, 7};
    // Last dial first, first dial needs no tap at all.
    for (int i = 7; i >= 1; --i) tapTimes("SDSD_109.N" + std::to_string(i + 1), code[i] - 1);
    advance(10);
    EXPECT_TRUE(flag("num2_Corrected"));
}

TEST_F(DialLockTest, ADialOnItsLastPositionStaysThere) {
    play();
    game::Data::set("i22_Hit", true);
    // A flipped switch of the fuse box cannot be flipped back either.
    struct { const char* view; const char* lock; int last; } cases[] = {
        {"zoom36", "Symbol2copy10_84", 10}, {"zoom55", "SDSD_109", 9}, {"zoom83", "Symbol3copy_166", 9},
        {"zoom27", "B", 2}};
    for (auto& c : cases) {
        go(c.view);
        tapTimes(std::string(c.lock) + ".N1", c.last + 3);
        EXPECT_EQ(frameOf(std::string(c.lock) + ".N1"), c.last) << c.lock;
    }
    // Leaving the view resets the dials.
    go("main1");
    go("zoom36");
    EXPECT_EQ(frameOf("Symbol2copy10_84.N1"), 1);
}

TEST_F(DialLockTest, TheOpenFrameOffersItsObjectsAndDropsSpentItemsOnEveryVisit) {
    play();
    give(14, "wire_taken");
    give(23, "mobile_taken");
    ASSERT_TRUE(slotOf(14));
    game::Data::set("num3_Corrected", true);
    game::Data::set("num7_Corrected", true);
    go("zoom83");
    EXPECT_EQ(frameOf("Symbol3copy_166"), 17);
    EXPECT_FALSE(slotOf(14)) << "the wire leaves the inventory when the window box is open";
    EXPECT_TRUE(slotOf(23));
    go("zoom73");
    EXPECT_FALSE(slotOf(23));
    // Not held any more: a new visit asks again and nothing changes.
    go("main1");
    go("zoom83");
    EXPECT_FALSE(slotOf(14));

    // The safe offers two objects independently.
    game::Data::set("num4_Corrected", true);
    go("zoom35");
    tap("DFDFD_99.oc1", 800);
    EXPECT_TRUE(flag("ky_taken4"));
    EXPECT_FALSE(flag("coin_taken4"));
    go("main1");
    go("zoom35");
    EXPECT_FALSE(at("DFDFD_99.oc1").visible());
    EXPECT_TRUE(at("DFDFD_99.oc").visible());
    tap("DFDFD_99.oc", 800);
    EXPECT_TRUE(flag("coin_taken4"));
    EXPECT_EQ(saved("coin_taken4"), rt::Json(true));
}

// The switches open only once the hint was seen; of the two copies, only the control panel's
// sends the game on to the door, and only with the lever pulled.
TEST_F(DialLockTest, TwelveSwitchesNeedTheHintAndOnlyThePanelLeadsToTheDoor) {
    const std::vector<int> code = {2, 1, 2, 1, 1, 2, 1, 2, 2, 2, 2, 2};
    struct Case { const char* view; const char* lock; bool lever, seen, opens; const char* expectLabel; };
    const Case cases[] = {
        {"zoom52", "Symbol100_366", false, true, true, "zoom52"},
        {"zoom52", "Symbol100_366", true, false, false, "zoom52"},
        {"zoom27", "B", true, true, true, "zoom27"},  // the fuse box's copy
        {"zoom52", "Symbol100_366", true, true, true, "zoom28"},  // last: the door's opening blocks input
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lock << " lever " << c.lever << " hint seen " << c.seen);
        play();
        game::Data::set("i22_Hit", true);
        game::Data::set("D_Seen", c.seen);
        game::Data::set("L1_Move", c.lever);
        give(24, "paper_taken2");
        go(c.view);
        ASSERT_EQ(frameOf(c.lock), 2) << "the fuse is in: the switches show";
        dial(c.lock, code);
        EXPECT_EQ(flag("num12_Corrected"), c.opens);
        advance(350);
        EXPECT_EQ(label(), c.expectLabel);
        if (label() == c.view) {
            EXPECT_EQ(frameOf(c.lock), c.opens ? 3 : 2);
        }
        EXPECT_EQ(slotOf(24) == nullptr, c.opens) << "the paper is spent when the lock opens";
    }
}

TEST_F(DialLockTest, TheSwitchesStayCoveredUntilTheFuseIsIn) {
    play();
    game::Data::set("D_Seen", true);
    go("zoom52");
    EXPECT_EQ(frameOf("Symbol100_366"), 1);
    EXPECT_FALSE(find("Symbol100_366.N1"));
    go("zoom27");
    EXPECT_EQ(frameOf("B"), 1);
    give(22, "fuse_taken");
    use(22, "B");
    EXPECT_TRUE(flag("i22_Hit"));
    EXPECT_EQ(frameOf("B"), 2);
    go("zoom52");
    EXPECT_EQ(frameOf("Symbol100_366"), 2);
    EXPECT_EQ(frameOf("Symbol100_366.socket"), 15);
}

TEST_F(DialLockTest, KnobLocksNeedTheFirstDoorThenLeadStraightToTheGate) {
    play();
    go("zoom75");
    dial("jjkkjjkjkjkjk_379", {3, 6, 8, 5}, "C");
    EXPECT_FALSE(flag("Ghit1")) << "solved before the cell door opened";
    game::Data::set("D1_opened", true);
    go("main2");
    go("zoom75");
    dial("jjkkjjkjkjkjk_379", {3, 6, 8, 5}, "C");
    EXPECT_TRUE(flag("Ghit1"));
    EXPECT_TRUE(flag("Ghit2"));
    EXPECT_EQ(saved("Ghit2"), rt::Json(true));
    EXPECT_EQ(label(), "zoom30");
    settle(1000);  // the gate opens by itself meanwhile
    EXPECT_EQ(frameOf("ddscopy_343"), 19);
    // Every later visit passes straight on.
    go("main2");
    go("zoom75");
    EXPECT_EQ(label(), "zoom30");
    // The post box on the gate works the same way and rests open.
    dial("dds_371", {3, 6, 8, 5}, "C");
    EXPECT_TRUE(flag("all_Changed"));
    EXPECT_TRUE(flag("puzzlesolved2"));
    EXPECT_EQ(frameOf("dds_371"), 2);
    EXPECT_EQ(label(), "zoom30");
}

}  // namespace
}  // namespace scenestest
