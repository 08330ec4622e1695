// The twenty-four-switch panel and the order rule it shares with the coin board.
#include "ScenesFixture.h"
#include "scenes/OrderPanels.h"

namespace scenestest {
namespace {

using Press = scenes::OrderRule::Press;

TEST(OrderRule, NamesMustMatchWholeNotAsPrefixesOfText) {
    struct Case { std::vector<std::string> presses; Press last; };
    const Case cases[] = {
        {{"S1"}, Press::Right},
        {{"S2"}, Press::Wrong},
        {{"S1", "S1"}, Press::Wrong},  // a lit switch pressed again
        {{"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S1"}, Press::Wrong},  // "...S9S1" starts "...S9S10"
        {{"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10"}, Press::Right},
        {{"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10", "S1"}, Press::Wrong},
        {{"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S20"}, Press::Wrong},
    };
    for (const Case& c : cases) {
        scenes::OrderRule rule;
        // The target runs to S24, so even ten correct presses end in Right, not Complete.
        rule.reset(24);
        Press p = Press::Wrong;
        // Only the last result is kept, so each row judges its final press against everything
        // entered before it.
        for (const std::string& s : c.presses) p = rule.press(s);
        EXPECT_EQ(p, c.last) << c.presses.size() << " presses ending " << c.presses.back();
        // A wrong press must also drop the presses before it, not just refuse the new one.
        if (p == Press::Wrong) {
            EXPECT_EQ(rule.entered(), "");
        }
    }
    scenes::OrderRule four;
    four.reset(4);
    EXPECT_EQ(four.target(), "S1S2S3S4");
    four.press("S1"), four.press("S2"), four.press("S3");
    EXPECT_EQ(four.press("S4"), Press::Complete);
}

class OrderPanelTest : public ScenesTest {
  protected:
    const char* kPanel = "Symbol6copy10_178";
    std::string sw(int n) const { return std::string(kPanel) + ".S" + std::to_string(n); }
    // Counts switches on any frame but 1, so both the latest press (frame 2) and earlier ones
    // (frame 3) count: after S1 to S9 that is 1 + 8 = 9.
    int lit() const {
        int n = 0;
        for (int i = 1; i <= 24; ++i) n += frameOf(sw(i)) != 1;
        return n;
    }
};

TEST_F(OrderPanelTest, RightOrderSolvesThePanelAndShowsItsPicture) {
    play();
    go("zoom57");
    EXPECT_TRUE(at(std::string(kPanel) + ".B").visible());
    for (int n = 1; n <= 24; ++n) {
        tap(sw(n), 0);
        if (n == 1) {
            EXPECT_FALSE(at(std::string(kPanel) + ".B").visible());
        } else {
            EXPECT_EQ(frameOf(sw(n - 1)), 3);
        }
        // The 24th press completes the order, so its switch is left out of this check.
        if (n < 24) {
            EXPECT_EQ(frameOf(sw(n)), 2);
        }
    }
    EXPECT_TRUE(flag("puzzlesolved5"));
    EXPECT_EQ(saved("puzzlesolved5"), rt::Json(true));
    EXPECT_EQ(frameOf(kPanel), 1);
    advance(310);
    EXPECT_EQ(frameOf(kPanel), 2);
    // Leaving and coming back must keep the solved picture instead of returning to frame 1.
    go("main2");
    go("zoom57");
    EXPECT_EQ(frameOf(kPanel), 2);
}

TEST_F(OrderPanelTest, WrongPressesResetEverySwitch) {
    play();
    go("zoom57");
    struct Case { int wrong; };
    // After S1 to S9 the next switch is S10: 20 and 11 jump ahead, 1 and 9 are already lit. The
    // view is not entered again between cases, so each starts from the reset before it.
    for (Case c : {Case{20}, Case{1}, Case{9}, Case{11}}) {
        SCOPED_TRACE(c.wrong);
        for (int n = 1; n <= 9; ++n) tap(sw(n), 0);
        EXPECT_EQ(lit(), 9);
        tap(sw(c.wrong), 0);
        // Zero even when the wrong press is S1: it does not count as the first press of a new try.
        EXPECT_EQ(lit(), 0);
        EXPECT_FALSE(at(std::string(kPanel) + ".B").visible()) << "the cover stays off";
        EXPECT_FALSE(flag("puzzlesolved5"));
    }
    // The panel stays live after a reset.
    tap(sw(1), 0);
    EXPECT_EQ(frameOf(sw(1)), 2);
}

TEST_F(OrderPanelTest, LeavingMidWayStartsOver) {
    play();
    go("zoom57");
    for (int n = 1; n <= 5; ++n) tap(sw(n), 0);
    go("main2");
    go("zoom57");
    EXPECT_EQ(lit(), 0);
    EXPECT_TRUE(at(std::string(kPanel) + ".B").visible());
    // S6 would be right if the five presses were remembered, so it staying unlit shows the entered
    // order was dropped along with the lights.
    tap(sw(6), 0);
    EXPECT_EQ(lit(), 0) << "the order starts from the first switch again";
}

}  // namespace
}  // namespace scenestest
