// The holder boards: the hint board's lamps and the coin board's steps, with real drops of
// items from the inventory onto the holders.
#include <vector>

#include "ScenesFixture.h"

namespace scenestest {
namespace {

// Plays the two holder boards by their clip paths: items go into the inventory, a view is entered,
// items are used on holders, and the outcome is read back from flags, clip frames and inventory
// slots. The flags in game::Data are the state shared between the test and the view, so some tests
// set them directly to start partway through a puzzle. Where a drop or press starts an animation,
// the clock has to be moved on with settle or advance before the resting frame can be read.
class BoardTest : public ScenesTest {
  protected:
    // Index k - 1 holds the frame of lamp k, 1 for off and 2 for lit. Comparing the whole row also
    // catches a lamp that lights for the wrong button.
    std::vector<int> lampFrames() {
        std::vector<int> out;
        for (int k = 1; k <= 8; ++k) out.push_back(frameOf("B.D" + std::to_string(k)));
        return out;
    }
};

TEST_F(BoardTest, HintBoardButtonsLightTheirOwnLampsOnly) {
    play();
    const char* flags[] = {"P_taken1", "P_taken2", "P_taken3", "P_taken4"};
    for (int i = 1; i <= 4; ++i) give(i, flags[i - 1]);
    go("zoom7");
    // Each plate fits its own holder only: plate 2 on holder 1 is refused.
    use(2, "B.B1");
    // The refusal must leave plate 2 usable, since the loop below drops it again on its own
    // holder.
    EXPECT_FALSE(flag("i2_Hit"));
    for (int i = 1; i <= 4; ++i) {
        use(i, "B.B" + std::to_string(i));
        EXPECT_TRUE(flag("i" + std::to_string(i) + "_Hit"));
        settle(800);
        if (i < 4) {
            // Not all holders filled: the board stays shut and a press on a button does nothing.
            EXPECT_EQ(frameOf("B"), 1) << i << " holders filled";
            // The shut board may not have the button at all, so a missing B.S1 is accepted and
            // only a present one is tapped.
            if (auto s1 = find("B.S1")) support::tap(*s1);
            advance(50);
            EXPECT_FALSE(flag("S1_Seen")) << i << " holders filled";
            EXPECT_EQ(lampFrames(), std::vector<int>(8, 1)) << i << " holders filled";
        }
    }
    ASSERT_EQ(frameOf("B"), 2) << "the board shows its buttons once all four holders are filled";
    struct Case { const char* button; std::vector<int> lamps; };
    // The lamps split into groups 1-2, 3-5, 6 and 7-8. S1 comes round again at the end to show
    // that a press puts out the previous group, here 7-8, and that a button already seen still
    // works.
    const Case cases[] = {
        {"S1", {2, 2, 1, 1, 1, 1, 1, 1}},
        {"S2", {1, 1, 2, 2, 2, 1, 1, 1}},
        {"S3", {1, 1, 1, 1, 1, 2, 1, 1}},
        {"S4", {1, 1, 1, 1, 1, 1, 2, 2}},
        {"S1", {2, 2, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        tap(std::string("B.") + c.button);
        EXPECT_EQ(lampFrames(), c.lamps) << c.button;
        EXPECT_EQ(saved(std::string(c.button) + "_Seen"), rt::Json(true));
    }
    // A new visit: the board is back on its buttons at once, every lamp off.
    go("main1");
    go("zoom7");
    EXPECT_EQ(frameOf("B"), 2);
    // The S flags saved by the presses do not relight anything on re-entry.
    EXPECT_EQ(lampFrames(), std::vector<int>(8, 1));
}

// Any coin in any free holder: the flag set is the holder's, not the coin's.
TEST_F(BoardTest, CoinsFitAnyHolderInAnyOrder) {
    play();
    give(17, "ky_taken4");
    const char* coinFlags[] = {"coin_taken1", "coin_taken2", "coin_taken3", "coin_taken4"};
    for (int i = 0; i < 4; ++i) give(6 + i, coinFlags[i]);
    go("zoom17");
    use(6, "B");
    // The refused coin also has to stay in its slot, because it is dropped again later.
    EXPECT_FALSE(flag("i6_Hit")) << "the board takes no coin before it is open";
    EXPECT_TRUE(slotOf(6));
    use(17, "B");
    EXPECT_TRUE(flag("i17_Hit"));
    // The holders are used only after the opening has run to the label "end".
    settle(1500);
    ASSERT_EQ(clipAt("B").currentFrameLabel(), "end");
    struct Drop { int coin; const char* holder; const char* flag; };
    // Holder n sets flag i(n+5)_Hit: coin 6 on B2 sets i7_Hit, and coin 9 on B1 sets i6_Hit.
    const Drop drops[] = {{8, "B.B3", "i8_Hit"}, {6, "B.B2", "i7_Hit"}, {9, "B.B1", "i6_Hit"}, {7, "B.B4", "i9_Hit"}};
    for (const Drop& d : drops) {
        // Three coins leave the board at "end"; the fourth moves it on to "end1".
        EXPECT_EQ(clipAt("B").currentFrameLabel(), "end");
        use(d.coin, d.holder);
        EXPECT_TRUE(flag(d.flag)) << "coin " << d.coin << " on " << d.holder;
        EXPECT_FALSE(slotOf(d.coin));
        settle(800);
    }
    EXPECT_EQ(clipAt("B").currentFrameLabel(), "end1");
}

// Each step of the coin board is recorded by flags; a visit resumes at the step reached.
TEST_F(BoardTest, CoinBoardResumesAtEachStep) {
    struct Case {
        const char* name;
        std::vector<const char*> flags;
        int frame;
        bool rodOffered;
    };
    // Frame 26 is the open board with holders still free, 27 the full board waiting for the press
    // order, and 39 the open compartment.
    const Case cases[] = {
        {"closed", {}, 1, false},
        {"open, two coins", {"i17_Hit", "i6_Hit", "i8_Hit"}, 26, false},
        {"four coins", {"i17_Hit", "i6_Hit", "i7_Hit", "i8_Hit", "i9_Hit"}, 27, false},
        {"order solved", {"i17_Hit", "i6_Hit", "i7_Hit", "i8_Hit", "i9_Hit", "puzzlesolved1"}, 39, true},
        {"rod taken", {"i17_Hit", "i6_Hit", "i7_Hit", "i8_Hit", "i9_Hit", "puzzlesolved1", "rod_taken"}, 39, false},
    };
    play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The game is started once for all cases, so flags of the previous case must be cleared
        // here. Going through main2 then makes zoom17 a new visit.
        game::Data::resets();
        for (const char* f : c.flags) game::Data::set(f, true);
        go("main2");
        go("zoom17");
        EXPECT_EQ(frameOf("B"), c.frame);
        if (c.frame >= 26) {
            EXPECT_EQ(frameOf("B.B1"), 15);
            // Holders 1 and 3 are filled in every case from frame 26 on, so only holder 2 varies:
            // 15 when filled, 1 when empty.
            EXPECT_EQ(frameOf("B.B2"), flag("i7_Hit") ? 15 : 1);
            EXPECT_EQ(frameOf("B.B3"), 15);
        }
        auto rod = find("B.oc");
        EXPECT_EQ(rod && rod->visible(), c.rodOffered);
        // No case sets D_Opened, so it can only come from the board itself on reaching frame 39.
        EXPECT_EQ(flag("D_Opened"), c.frame == 39);
    }
}

TEST_F(BoardTest, CoinBoardOrderStageResetsOnAWrongPressAndOpensWhenInOrder) {
    play();
    for (const char* f : {"i17_Hit", "i6_Hit", "i7_Hit", "i8_Hit", "i9_Hit"}) game::Data::set(f, true);
    go("zoom17");
    ASSERT_EQ(frameOf("B"), 27);
    tap("B.S1");
    tap("B.S2");
    EXPECT_EQ(frameOf("B.S2"), 2);
    // S4 skips S3, and the two correct presses before it are lost as well.
    tap("B.S4");
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(frameOf("B.S" + std::to_string(i)), 1);
    // The wait of 0 keeps the clock still, so the frame check below falls inside the 300 ms.
    for (int i = 1; i <= 4; ++i) tap("B.S" + std::to_string(i), 0);
    EXPECT_TRUE(flag("puzzlesolved1"));
    EXPECT_EQ(frameOf("B"), 27) << "the compartment waits 300 ms";
    advance(300);
    EXPECT_FALSE(gameMc().mouseChildren);
    settle(1000);
    EXPECT_EQ(frameOf("B"), 39);
    EXPECT_TRUE(gameMc().mouseChildren);
    tap("B.oc", 800);
    EXPECT_TRUE(flag("rod_taken"));
    EXPECT_TRUE(slotOf(16));
}

TEST_F(BoardTest, ReactionClipsActAgainOnEveryVisit) {
    play();
    give(25, "piece_taken2");
    // Setting the flag directly skips the drop, so piece 25 is still held and the view has to
    // remove it on entry.
    game::Data::set("i16_Hit", true);
    go("zoom18");
    EXPECT_EQ(frameOf("B"), 40);
    EXPECT_FALSE(slotOf(25)) << "the handle piece is spent once the grate is lifted";
    EXPECT_TRUE(find("B.zoom85")) << "the lifted grate opens the way into the crawlspace";
    go("main4");
    go("zoom18");
    EXPECT_EQ(frameOf("B"), 40);

    // The rod needs the drain seen first.
    play();
    give(16, "rod_taken");
    go("zoom18");
    use(16, "B");
    // This also relies on play() having cleared the i16_Hit set in the first half.
    EXPECT_FALSE(flag("i16_Hit"));
    // The view is not re-entered, so the condition must be read at the moment of the drop.
    game::Data::set("C_Seen", true);
    use(16, "B");
    EXPECT_TRUE(flag("i16_Hit"));
    EXPECT_FALSE(gameMc().mouseChildren);
    settle(2500);
    EXPECT_EQ(frameOf("B"), 40);
    EXPECT_TRUE(gameMc().mouseChildren);
}

}  // namespace
}  // namespace scenestest
