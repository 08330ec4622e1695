// Movers, the lever, the doors that open by themselves, the conditional ways and the escape.
#include "ScenesFixture.h"
#include "rt/Inspect.h"
#include "rt/Library.h"

namespace scenestest {
namespace {

class MoverDoorTest : public ScenesTest {};

// A recorded move shows the moved frame; where that frame still holds the hotspot, a tap
// replays the move (and its offer), and nothing is lost.
TEST_F(MoverDoorTest, MoversRecordTheirMoveAndReplayIt) {
    play();
    go("zoom33");
    EXPECT_EQ(frameOf("Symbol106_169"), 1);
    tap("Symbol106_169.mc");
    EXPECT_TRUE(flag("W_Move"));
    EXPECT_EQ(saved("W_Move"), rt::Json(true));
    settle(500);
    ASSERT_EQ(frameOf("Symbol106_169"), 4);
    tap("Symbol106_169.oc", 800);
    EXPECT_TRUE(flag("key_taken2"));
    go("main1");
    go("zoom33");
    EXPECT_EQ(frameOf("Symbol106_169"), 4);
    EXPECT_FALSE(at("Symbol106_169.oc").visible());
    tap("Symbol106_169.mc");
    EXPECT_NE(frameOf("Symbol106_169"), 4) << "the lifted corner replays its lift";
    settle(500);
    EXPECT_EQ(frameOf("Symbol106_169"), 4);
    EXPECT_TRUE(gameMc().mouseChildren);

    // The bricks: two taps, two flags, and the niche lock's condition.
    go("zoom73");
    tap("Symbol8copy4_320.mc");
    EXPECT_TRUE(flag("M1_Move"));
    EXPECT_FALSE(flag("M2_Move"));
    tap("Symbol8copy4_320.mc1");
    EXPECT_TRUE(flag("M2_Move"));
    EXPECT_EQ(frameOf("Symbol8copy4_320"), 3);
    go("main4");
    go("zoom73");
    EXPECT_EQ(frameOf("Symbol8copy4_320"), 3);
}

TEST_F(MoverDoorTest, TheMatchBoxMovesOnlyOnceTheMatchIsInAndUncoversTheCandle) {
    play();
    give(15, "match_taken");
    go("zoom32");
    EXPECT_FALSE(find("B.Match_Box_133")) << "no match box to slide before the match is in";
    use(15, "B");
    EXPECT_EQ(frameOf("B"), 2);
    tap("B.Match_Box_133.mc");
    EXPECT_TRUE(flag("M_Move"));
    settle(2500);
    EXPECT_EQ(frameOf("B"), 3);
    tap("B.oc", 800);
    EXPECT_TRUE(flag("candle_taken"));
    // The niche in the bunk wall shows the same state, its candle gone.
    go("main1");
    EXPECT_EQ(frameOf("fgfgfgfgfgfgfgfgfgfgfgfgfgfgfgfg_132"), 3);
    EXPECT_FALSE(at("fgfgfgfgfgfgfgfgfgfgfgfgfgfgfgfg_132.oc").visible());
}

TEST_F(MoverDoorTest, TheLeverSendsTheGameToTheDoorOnlyAfterTheSwitchLock) {
    struct Case { bool switchesSolved; const char* after; };
    for (Case c : {Case{false, "zoom85"}, Case{true, "zoom28"}}) {
        SCOPED_TRACE(c.switchesSolved ? "switch lock solved" : "switch lock unsolved");
        play();
        game::Data::set("num12_Corrected", c.switchesSolved);
        go("zoom85");
        tap("XXZXcopy_364.mc");
        EXPECT_TRUE(flag("L1_Move"));
        EXPECT_EQ(label(), c.after);
    }
    // Back in the crawlspace with both flags set: straight on to the door again.
    go("main4");
    go("zoom85");
    EXPECT_EQ(label(), "zoom28");
    // The cable lamp on the control panel shows the pulled lever.
    go("zoom52");
    EXPECT_EQ(frameOf("Wire_Puzzlecopy_294"), 2);
}

TEST_F(MoverDoorTest, TheCellDoorOpensByItselfOnTheFirstVisitAfterBothFlags) {
    struct Case { bool lever, switches; bool opens; };
    const Case cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lever " << c.lever << " switches " << c.switches);
        play();
        game::Data::set("L1_Move", c.lever);
        game::Data::set("num12_Corrected", c.switches);
        go("zoom28");
        if (!c.opens) {
            settle(1500);
            EXPECT_EQ(frameOf("Zzzasx_279"), 1);
            EXPECT_FALSE(flag("D1_opened"));
            continue;
        }
        EXPECT_FALSE(gameMc().mouseChildren);
        settle(1500);
        EXPECT_EQ(frameOf("Zzzasx_279"), 25);
        EXPECT_TRUE(flag("D1_opened"));
        EXPECT_EQ(saved("D1_opened"), rt::Json(true));
        EXPECT_TRUE(gameMc().mouseChildren);
        go("main2");
        go("zoom28");
        EXPECT_EQ(frameOf("Zzzasx_279"), 25) << "open at once on later visits";
        tap("Zzzasx_279.zoom75");
        EXPECT_EQ(label(), "zoom75");
    }
}

TEST_F(MoverDoorTest, TheConditionalWaysIgnoreTapsUntilTheirConditionHolds) {
    play();
    go("main1");
    tap("Symbol88copy3_197");
    EXPECT_EQ(label(), "main1");
    give(12, "chair_taken");
    use(12, "A");
    EXPECT_TRUE(flag("i12_Hit"));
    EXPECT_EQ(frameOf("A"), 2);
    tap("Symbol88copy3_197");
    EXPECT_EQ(label(), "zoom12");
    // The box on the high shelf springs open by itself on the first visit.
    EXPECT_FALSE(flag("opened"));
    settle(1000);
    EXPECT_EQ(frameOf("Symbol6_194"), 15);
    EXPECT_TRUE(flag("opened"));
    tap("Symbol6_194.oc", 800);
    EXPECT_TRUE(flag("key_taken"));

    go("zoom52");
    tap("Symbol88copy4_348");
    EXPECT_EQ(label(), "zoom27");
    game::Data::set("num12_Corrected", true);
    go("zoom52");
    tap("Symbol88copy4_348");
    EXPECT_EQ(label(), "zoom52");
}

// The last door, left open before the exit is taken, waits with the exit armed; the exit leads
// to the door wall, where the ending stops the game, clears the save slot and then shows "cong".
TEST_F(MoverDoorTest, TheLastDoorAndTheEnding) {
    play();
    give(15, "match_taken");  // an item in the inventory column
    game::Data::set("Ghit2", true);
    go("zoom30");
    settle(1000);
    EXPECT_EQ(clipAt("ddscopy_343").currentFrameLabel(), "end");
    EXPECT_TRUE(flag("D2_opened"));
    go("main2");
    go("zoom30");
    EXPECT_EQ(frameOf("ddscopy_343"), 19);
    EXPECT_EQ(label(), "zoom30");
    tap("ddscopy_343.mc");
    EXPECT_TRUE(flag("D4_move"));
    EXPECT_EQ(label(), "main2");
    EXPECT_FALSE(gameMc().mouseChildren) << "the ending blocks input while it plays";
    auto slot = rt::SharedObject::getLocal("abcd");
    EXPECT_TRUE(slot->has("saved"));
    settle(2300);  // 54 frames
    EXPECT_EQ(frameOf("sdkccopy3_313"), 55);
    // Input is on again for the last half second: the ending covers the whole stage, so the
    // screen furniture, the arrows and the hotspots of the door wall neither show nor answer.
    auto ending = find("sdkccopy3_313");
    for (const char* path : {"pausebut", "btnMute", "HintBtn", "mcContent.mcContainer.i1", "mcScrollbar", "main1",
                             "bmain3", "zoom28"}) {
        SCOPED_TRACE(path);
        auto obj = find(path);
        ASSERT_TRUE(obj);
        auto top = obj;
        while (top->parent() != &gameMc()) top = top->parent()->shared_from_this();
        EXPECT_LT(gameMc().getChildIndex(top.get()), gameMc().getChildIndex(ending.get())) << "drawn over the ending";
        std::string why;
        EXPECT_FALSE(rt::reachable(*obj, &why)) << "answers a tap during the ending";
        EXPECT_NE(why.find("sdkccopy3_313"), std::string::npos) << why;
    }
    EXPECT_FALSE(slot->has("saved")) << "the save slot is cleared before the end view";
    EXPECT_FALSE(slot->has("D4_move"));
    EXPECT_EQ(label(), "main2");
    advance(500);
    EXPECT_EQ(label(), "cong");
}

// The escape's picture is painted once: the night outside goes into its layer on the first
// frame it shows and stays there while the white over it clears, frame by frame, to the
// ending's last frame; the end view then shows the same night.
TEST_F(MoverDoorTest, TheEndingPaintsItsNightOnceWhileTheWhiteClears) {
    play();
    auto& lib = rt::Library::instance();
    const rt::SymbolDef* night = lib.find("EscapeNight");
    ASSERT_TRUE(night && night->draw);
    const rt::SymbolDef original = *night;
    int paints = 0;
    rt::SymbolDef counted = original;
    counted.draw = [&paints, draw = original.draw](rt::Canvas& c, int frame, const rt::DisplayObject& self) {
        ++paints;
        draw(c, frame, self);
    };
    lib.addSymbol(counted);
    struct Restore {
        const rt::SymbolDef& def;
        ~Restore() { rt::Library::instance().addSymbol(def); }
    } restore{original};

    constexpr int W = 400, H = 240;
    auto at = [](const rt::Image& img, int x, int y) { return img.pixels[size_t(y) * W + x] & 0xffffff; };
    auto brightness = [](std::uint32_t p) { return ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff); };
    game::Data::set("D4_move", true);
    go("main2");
    std::vector<unsigned> sky;  // high in the sky, clear of the stars, the beam and the moon
    std::shared_ptr<rt::Image> last;
    while (frameOf("sdkccopy3_313") < 55) {
        advance(1000.0 / 24);
        last = host().renderStageImage(W, H);
        ASSERT_TRUE(last);
        if (frameOf("sdkccopy3_313") >= 24) sky.push_back(brightness(at(*last, 250, 8)));
    }
    EXPECT_EQ(paints, 1) << "the night is painted once, not on every frame of the ending";
    ASSERT_GE(sky.size(), 20u);
    EXPECT_GT(sky.front(), 600u) << "the night comes out of the white";
    EXPECT_LT(sky.back(), 100u) << "and stands clear on the last frame";
    for (size_t i = 1; i < sky.size(); ++i) EXPECT_LE(sky[i], sky[i - 1]) << "the white only clears";

    advance(500);
    ASSERT_EQ(label(), "cong");
    // The share panel dims the stage while it is open.
    rt::DisplayObject* cancel = rt::findPath("overlay.*.cancel");
    ASSERT_TRUE(cancel) << "no share panel";
    std::string why;
    ASSERT_TRUE(support::tap(*cancel, &why)) << why;
    advance(50);
    auto end = host().renderStageImage(W, H);
    ASSERT_TRUE(end);
    // The watchtower's side of the picture, left of every text, button and panel of the end view.
    for (int y = 60; y < 220; y += 20)
        for (int x = 4; x < 80; x += 19) EXPECT_EQ(at(*end, x, y), at(*last, x, y)) << x << ", " << y;
}

TEST_F(MoverDoorTest, TheOpenGateWithTheExitTakenLeadsStraightBackToTheEnding) {
    play();
    for (const char* f : {"Ghit2", "D2_opened", "D4_move"}) game::Data::set(f, true);
    go("zoom30");
    EXPECT_EQ(label(), "main2");
    EXPECT_GT(frameOf("sdkccopy3_313"), 1) << "the ending plays again";
}

TEST_F(MoverDoorTest, AnInterruptedEndingPlaysAgainOnResume) {
    play();
    game::Data::set("D4_move", true);
    rt::SharedObject::getLocal("abcd")->set("D4_move", true);
    go("zoom28");
    EXPECT_GT(frameOf("Symbol28copy4_395"), 1) << "the exit taken: the corridor carries the player on";
    settle(800);
    EXPECT_EQ(label(), "main2");
    EXPECT_GT(frameOf("sdkccopy3_313"), 1);
}

}  // namespace
}  // namespace scenestest
