// Using items: the rule table (a row per rule, each tried right and in the ways it must refuse),
// the coin holders, the rules that need their target at "end", close-up items, leaving the stage.
#include "GameFixture.h"
#include "game/Data.h"
#include "rt/Inspect.h"
#include "support/Must.h"

namespace gametest {
namespace {

using game::Data;

// How the clip stands right after a matching drop: at frame 2 and playing, at frame 2 and stopped,
// or at label "ss" and playing.
enum class Plays { From2, StopAt2, FromSs };
struct Row {
    const char* item;
    int frame;
    const char* pickupFlag;
    const char* view;
    const char* target;
    const char* hitPart;    // "" = the target itself
    bool needsEnd;          // the target must stand at its label "end"
    // Such a rule also plays the part instead of the target, which then stays at frame 1.
    bool partAtFrame1;      // the hit part must stand at frame 1 too
    const char* useFlag;
    Plays plays;
    // A further game state flag that has to be true for the rule to match, or null when there is
    // none. The test writes through this pointer.
    bool* extra;
};

// One row for each item tied to a fixed target. Coins are left out because they fit several
// holders and have a test of their own. For example, i13 goes on part f1 of B in zoom13, only
// while B stands at "end", and sends B to "ss".
const Row kRows[] = {
    {"i5", 5, "key_taken", "main4", "B", "", false, false, "i5_Hit", Plays::From2, nullptr},
    {"i12", 12, "chair_taken", "main1", "A", "", false, false, "i12_Hit", Plays::From2, nullptr},
    {"i10", 10, "key_taken1", "zoom10", "B", "", false, false, "i10_Hit", Plays::From2, nullptr},
    {"i22", 22, "fuse_taken", "zoom27", "B", "", false, false, "i22_Hit", Plays::From2, nullptr},
    {"i15", 15, "match_taken", "zoom32", "B", "", false, false, "i15_Hit", Plays::StopAt2, nullptr},
    {"i26", 26, "candle_taken", "zoom15", "B", "f", false, false, "i26_Hit", Plays::From2, nullptr},
    {"i16", 16, "rod_taken", "zoom18", "B", "", false, false, "i16_Hit", Plays::From2, &Data::C_Seen},
    {"i18", 18, "cloth_taken", "iner3", "B", "", false, false, "i18_Hit", Plays::From2, nullptr},
    {"i20", 20, "wet_Cloth", "zoom21", "B", "", false, false, "i20_Hit", Plays::From2, nullptr},
    {"i17", 17, "ky_taken4", "zoom17", "B", "", false, false, "i17_Hit", Plays::From2, nullptr},
    {"i11", 11, "W_taken", "zoom13", "B", "f", false, false, "i11_Hit", Plays::From2, nullptr},
    {"i13", 13, "key_taken2", "zoom13", "B", "f1", true, false, "i13_Hit", Plays::FromSs, nullptr},
    {"i1", 1, "P_taken1", "zoom7", "B", "B1", false, true, "i1_Hit", Plays::From2, nullptr},
    {"i2", 2, "P_taken2", "zoom7", "B", "B2", false, true, "i2_Hit", Plays::From2, nullptr},
    {"i3", 3, "P_taken3", "zoom7", "B", "B3", false, true, "i3_Hit", Plays::From2, nullptr},
    {"i4", 4, "P_taken4", "zoom7", "B", "B4", false, true, "i4_Hit", Plays::From2, nullptr},
};

// GoogleTest finds this by argument lookup and prints, for example, "i5 in main4" for a failing
// row instead of its raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.item << " in " << r.view; }

// One way of dropping the item. Only Right may use it up; each of the others spoils a single
// condition of the rule.
enum class Try { Right, WrongView, Used, TargetBusy, PartBusy, ExtraFalse, Miss };
const char* nameOf(Try t) {
    switch (t) {
        case Try::Right: return "right view and target";
        case Try::WrongView: return "wrong view";
        case Try::Used: return "used target";
        case Try::TargetBusy: return "target not in its state";
        case Try::PartBusy: return "part not at frame 1";
        case Try::ExtraFalse: return "extra condition false";
        case Try::Miss: return "miss";
    }
    return "";
}

struct ItemUseTest : GameTest {
    void SetUp() override {
        GameTest::SetUp();
        newGame();
    }
    // Starts over between tries. newGame builds a clip only when game_ is empty, and the save slot
    // has to be cleared because a use flag saved by an earlier try would fail the check that a
    // refused drop saves nothing.
    void fresh() {
        game_.reset();
        stage().removeAllChildren();
        slot().clear();
        Data::resetForTest();
        newGame();
    }
    // Drops the item of slot 1 at a stage point; true when the press reached the slot.
    bool dropAt(rt::Point to) { return support::drag(*g().slot(1), to); }
};

// ItemUseTest already derives from the test base class, so only the parameter interface is added
// here.
struct RuleTest : ItemUseTest, ::testing::WithParamInterface<Row> {};

TEST_P(RuleTest, MatchesOnlyInItsViewOnItsTargetOnce) {
    const Row& r = GetParam();
    std::vector<Try> tries = {Try::Right, Try::WrongView, Try::Used, Try::TargetBusy, Try::Miss};
    // These two tries make sense only for rules that have the condition they break.
    if (r.partAtFrame1) tries.push_back(Try::PartBusy);
    if (r.extra) tries.push_back(Try::ExtraFalse);
    for (Try t : tries) {
        SCOPED_TRACE(nameOf(t));
        fresh();
        pickUp(r.frame, r.pickupFlag);
        ASSERT_EQ(itemsInSlots(), std::vector<std::string>{r.item});
        // Set after fresh(), which resets the record. The flag is true in every try but
        // ExtraFalse, so the others fail or match for their own reason.
        if (r.extra) *r.extra = t != Try::ExtraFalse;
        // Any other view with a target will do: zoom10, or zoom27 when zoom10 is the rule's own.
        std::string other = std::string(r.view) == "zoom10" ? "zoom27" : "zoom10";
        g().gotoAndStop(t == Try::WrongView ? other : std::string(r.view));
        // Target A stands only in main1, so the wrong-view try for i12 finds none in zoom10 and
        // falls back to the B there. The drop still lands on a real target.
        auto target = clip(r.target) ? clip(r.target) : clip("B");
        ASSERT_TRUE(target);
        if (r.needsEnd) target->gotoAndStop("end");
        // The wrong state depends on the rule: i13 wants "end" (frame 3) and gets frame 1, while
        // i5 wants frame 1 and gets frame 2.
        if (t == Try::TargetBusy) target->gotoAndStop(r.needsEnd ? 1 : 2);
        auto hit = *r.hitPart ? target->child<rt::MovieClip>(r.hitPart) : target;
        ASSERT_TRUE(hit);
        if (t == Try::PartBusy) hit->gotoAndStop(2);
        if (t == Try::Used) Data::set(r.useFlag, true);
        // Taken after the try has set its frames and before the drop, so a refused drop can be
        // shown to have moved nothing.
        const int targetFrame = target->currentFrame(), hitFrame = hit->currentFrame();
        const double homeX = g().slot(1)->x(), homeY = g().slot(1)->y();

        // The miss point lies left of and below the target, which covers x 300 to 780 and y 100 to
        // 320. For i5 the hit is at (540, 210), for i26 on part f at (350, 150).
        ASSERT_TRUE(dropAt(t == Try::Miss ? rt::Point{200, 420} : rt::centreOf(*hit)));

        // The slot goes home after every release, whether or not the item was used.
        EXPECT_EQ(g().slot(1)->x(), homeX);
        EXPECT_EQ(g().slot(1)->y(), homeY);
        EXPECT_FALSE(g().clicked);
        if (t != Try::Right) {
            EXPECT_EQ(itemsInSlots(), std::vector<std::string>{r.item});
            EXPECT_TRUE(g().slot(1)->visible());
            // Only the Used try has the flag set, and it set it through Data alone, so nothing may
            // be in the save slot.
            EXPECT_EQ(Data::get(r.useFlag), t == Try::Used);
            EXPECT_FALSE(slot().has(r.useFlag));
            EXPECT_EQ(target->currentFrame(), targetFrame);
            EXPECT_EQ(hit->currentFrame(), hitFrame);
            continue;
        }
        EXPECT_TRUE(itemsInSlots().empty());
        EXPECT_FALSE(g().slot(1)->visible());
        EXPECT_TRUE(Data::get(r.useFlag));
        EXPECT_EQ(slot().get(r.useFlag), true);
        // An empty list is how a slot without an item is saved.
        EXPECT_EQ(slot().get("inven1"), rt::Json::array());
        // The plates play the holder they were dropped on. Other rules play the whole target even
        // when a part was hit, as i26 does on f.
        auto played = r.partAtFrame1 ? hit : target;
        switch (r.plays) {
            case Plays::From2:
                // No time has passed since the drop, so a clip that plays on is still at frame 2.
                EXPECT_EQ(played->currentFrame(), 2);
                EXPECT_TRUE(played->isPlaying());
                break;
            case Plays::StopAt2:
                EXPECT_EQ(played->currentFrame(), 2);
                EXPECT_FALSE(played->isPlaying());
                break;
            case Plays::FromSs:
                EXPECT_EQ(played->currentLabel(), "ss");
                EXPECT_TRUE(played->isPlaying());
                break;
        }
        if (r.partAtFrame1) {
            EXPECT_EQ(target->currentFrame(), 1);
        }
    }
}

// The item id becomes the end of the test's name, so it has to be unique among the rows and made
// of letters and digits only.
INSTANTIATE_TEST_SUITE_P(EveryRule, RuleTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.item); });

TEST_F(ItemUseTest, CoinsFillWhicheverFreeHolderTheyAreDroppedOn) {
    // The order matters: dropAt takes whatever is in slot 1. Coin 8 goes first, and each coin used
    // moves the next one up into that slot.
    pickUp(8, "coin_taken3");
    pickUp(6, "coin_taken1");
    pickUp(9, "coin_taken4");
    g().gotoAndStop("zoom17");
    auto board = clip("B");
    // Before the board stands at "end" no coin fits.
    ASSERT_TRUE(dropAt(rt::centreOf(support::must(board->getChildByName("B3"), "B3"))));
    EXPECT_EQ(itemsInSlots(), (std::vector<std::string>{"i8", "i6", "i9"}));
    EXPECT_FALSE(Data::i8_Hit);

    board->gotoAndStop("end");
    struct Step {
        const char* holder;
        const char* expectFlag;
        std::vector<std::string> left;
    } steps[] = {
        {"B3", "i8_Hit", {"i6", "i9"}},  // coin 8 on the third holder while 1 and 2 are free
        {"B2", "i7_Hit", {"i9"}},        // coin 6 on the second: the holder's flag, not the coin's
        {"B2", nullptr, {"i9"}},         // the second holder is taken now
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.holder);
        ASSERT_TRUE(dropAt(rt::centreOf(support::must(board->getChildByName(s.holder), s.holder))));
        // A null flag marks the step that must be refused: coin 9 finds B2 filled and stays in the
        // inventory.
        if (s.expectFlag) {
            EXPECT_TRUE(Data::get(s.expectFlag));
            EXPECT_EQ(slot().get(s.expectFlag), true);
            EXPECT_EQ(support::must(board->child<rt::MovieClip>(s.holder), s.holder).currentFrame(), 2);
        }
        EXPECT_EQ(itemsInSlots(), s.left);
    }
    // Coin 6 is gone, yet its own number is not flagged, because the holder it filled set i7_Hit.
    // Holder B1 is still free.
    EXPECT_FALSE(Data::i6_Hit);
    EXPECT_FALSE(Data::i9_Hit);
    // Filling holders leaves the board at "end", the state the next coin needs.
    EXPECT_EQ(board->currentFrame(), board->frameOfLabel("end"));
}

TEST_F(ItemUseTest, KeyThirteenWaitsUntilTheWrenchHasOpenedTheCabinet) {
    pickUp(13, "key_taken2");
    pickUp(11, "W_taken");
    g().gotoAndStop("zoom13");
    auto cabinet = clip("B");
    // The key is in slot 1 and the wrench in slot 2. The cabinet still stands at frame 1, so this
    // drop is refused and the key stays where it was.
    ASSERT_TRUE(dropAt(rt::centreOf(support::must(cabinet->getChildByName("f1"), "f1"))));
    EXPECT_FALSE(Data::i13_Hit);
    ASSERT_TRUE(support::drag(*g().slot(2), rt::centreOf(support::must(cabinet->getChildByName("f"), "f"))));
    EXPECT_TRUE(Data::i11_Hit);
    advance(200);  // the test cabinet plays on to "end"
    // The test clip's script stops at frame 5 and not at "end" on frame 3, so the label is set by
    // hand.
    cabinet->gotoAndStop("end");
    ASSERT_TRUE(dropAt(rt::centreOf(support::must(cabinet->getChildByName("f1"), "f1"))));
    EXPECT_TRUE(Data::i13_Hit);
    EXPECT_EQ(cabinet->currentLabel(), "ss");
    EXPECT_TRUE(itemsInSlots().empty());
}

TEST_F(ItemUseTest, ReleaseAfterScrollingGoesBackToTheSameSlot) {
    // Six items are the fewest that give the column something to scroll. The shared flag does not
    // matter here.
    for (int item : {10, 5, 19, 18, 14, 26}) pickUp(item, "key_taken");
    // Scrolled to the end: the sixth item shows in the column's window (below it the press
    // would land on the panel, not on the item).
    g().update(1);
    advance(600);
    auto s6 = g().slot(6);
    double homeY = s6->y();
    std::string why;
    ASSERT_TRUE(rt::reachable(*s6, &why)) << why;
    stage().pointerDown(rt::centreOf(*s6));
    // This point is above target A, which begins at y 100, so the release hits nothing and the
    // item has to go home.
    stage().pointerMove({600, 60});
    EXPECT_NE(s6->y(), homeY);  // the item follows the finger
    stage().pointerUp({600, 60});
    EXPECT_EQ(s6->y(), homeY);
    EXPECT_EQ(itemsInSlots().size(), 6u);
}

TEST_F(ItemUseTest, PointerLeavingTheStageDropsTheItemWhereItIs) {
    pickUp(10, "key_taken1");
    auto s1 = g().slot(1);
    stage().pointerDown(rt::centreOf(*s1));
    EXPECT_TRUE(g().clicked);
    stage().pointerMove({400, 200});
    stage().pointerLeave();
    EXPECT_FALSE(g().clicked);
    double x = s1->x();
    // The array holds each slot's home position, so the item has been left away from home.
    EXPECT_NE(x, g().posXarray[1]);
    stage().pointerMove({500, 300});
    EXPECT_EQ(s1->x(), x);  // no longer follows the pointer
    stage().pointerUp({500, 300});
    EXPECT_EQ(s1->x(), x);  // nor does a release send it home
}

TEST_F(ItemUseTest, OnePressAtATime) {
    pickUp(10, "key_taken1");
    pickUp(5, "key_taken");
    // Called directly, since a single pointer cannot press two slots at once. The second press is
    // ignored while the first is held.
    g().downFun(*g().slot(1));
    g().downFun(*g().slot(2));
    EXPECT_EQ(g().globalMc, g().slot(1));
}

TEST_F(ItemUseTest, CloseUpItemsOpenTheirView) {
    struct Case {
        int item;
        const char* flag;
        const char* view;
    } cases[] = {{14, "wire_taken", "iner1"},   {25, "piece_taken2", "iner2"}, {19, "water_taken", "iner3"},
                 {23, "mobile_taken", "iner4"}, {24, "paper_taken2", "iner5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        fresh();
        // The key fills slot 1, so the close-up item lands in slot 2 and its slot number differs
        // from its item number.
        pickUp(10, "key_taken1");
        pickUp(c.item, c.flag);
        // Moving to main2 first shows that closing returns to the view the player came from and
        // not just to main1.
        ASSERT_TRUE(tapNamed("bmain2"));
        ASSERT_TRUE(support::tap(*g().slot(2)));
        EXPECT_EQ(g().currentLabel(), c.view);
        EXPECT_FALSE(g().slot(2)->visible());
        // This names the slot, not the item: "i2" is slot 2, whichever item it holds.
        EXPECT_EQ(g().lastobj, "i2");
        EXPECT_EQ(g().lastFrame, "main2");
        ASSERT_TRUE(tapNamed("closeBtn1"));
        EXPECT_EQ(g().currentLabel(), "main2");
        EXPECT_TRUE(g().slot(2)->visible());
    }
}

TEST_F(ItemUseTest, InsideACloseUpOtherCloseUpItemsDoNothing) {
    pickUp(14, "wire_taken");
    pickUp(19, "water_taken");
    ASSERT_TRUE(support::tap(*g().slot(2)));
    ASSERT_EQ(g().currentLabel(), "iner3");
    // The wire would open iner1 from a wall view. Here it must leave lastobj and lastFrame alone,
    // or closing would show the wrong slot and return to the wrong view.
    ASSERT_TRUE(support::tap(*g().slot(1)));
    EXPECT_EQ(g().currentLabel(), "iner3");
    EXPECT_TRUE(g().slot(1)->visible());
    EXPECT_EQ(g().lastobj, "i2");
    EXPECT_EQ(g().lastFrame, "main1");
}

TEST_F(ItemUseTest, WettingTheClothInsideTheBottleCloseUp) {
    pickUp(18, "cloth_taken");
    pickUp(19, "water_taken");
    ASSERT_TRUE(support::tap(*g().slot(2)));
    ASSERT_EQ(g().currentLabel(), "iner3");
    ASSERT_TRUE(dropAt(rt::centreOf(support::must(clip("B"), "B"))));
    EXPECT_TRUE(Data::i18_Hit);
    // The bottle's slot moved down to slot 1 and stays hidden while its close-up is open.
    EXPECT_EQ(itemsInSlots(), std::vector<std::string>{"i19"});
    EXPECT_FALSE(g().slot(1)->visible());
    // Using the cloth from slot 1 moved the bottle up from slot 2, and lastobj has to follow it so
    // that closing finds the right slot.
    EXPECT_EQ(g().lastobj, "i1");
    // The cloth clip hands out the wet cloth; closing the close-up then drops the water.
    pickUp(20, "wet_Cloth");
    // At this point slot 1 holds the water and slot 2 the wet cloth. Closing removes the water, so
    // the cloth moves up into slot 1, which must be visible again.
    ASSERT_TRUE(tapNamed("closeBtn1"));
    EXPECT_EQ(g().currentLabel(), "main1");
    EXPECT_EQ(itemsInSlots(), std::vector<std::string>{"i20"});
    EXPECT_TRUE(g().slot(1)->visible());
    // The last two entries are the item's frame and its id, both now those of the wet cloth.
    EXPECT_EQ(slot().get("inven1"), rt::Json::array({true, true, 20, "i20"}));
}

}  // namespace
}  // namespace gametest
