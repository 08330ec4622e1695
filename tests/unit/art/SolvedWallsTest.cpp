// The walls show what was solved: every object with a solved state shows its closed picture while
// its flag is false and its solved picture once the flag is true, on entering the view and when
// the flag is set while the view shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Launch.h"
#include "game/Data.h"
#include "game/Symbol2_1.h"
#include "library/kit/Kit.h"
#include "library/kit/Shapes.h"
#include "library/views/ViewLayout.h"
#include "platform/extensions/StandIns.h"
#include "support/Headless.h"
#include "LaunchedGame.h"

namespace {

constexpr int kW = 800, kH = 480;

class SolvedWallsTest : public LaunchedGame {
  protected:
    // Enters the view afresh (by way of a view without scene clips) with these flags set.
    std::vector<std::uint32_t> enter(const std::string& view, const std::vector<std::string>& flags) {
        for (const std::string& f : game::Data::flagNames()) game::Data::set(f, false);
        for (const std::string& f : flags) EXPECT_TRUE(game::Data::set(f, true)) << f;
        doc->gameMc->gotoAndStop("about");
        doc->gameMc->gotoAndStop(view);
        advance(50);
        EXPECT_EQ(doc->gameMc->currentFrameLabel(), view);
        return picture();
    }
    std::vector<std::uint32_t> picture() {
        auto img = host().renderStageImage(kW, kH);
        EXPECT_TRUE(img);
        return img ? img->pixels : std::vector<std::uint32_t>(kW * kH, 0);
    }
    bool shown(const std::string& layer) {
        auto o = doc->gameMc->getChildByName(layer);
        EXPECT_TRUE(o) << layer << " is not in the view";
        return o && o->visible();
    }
};

// Share of the area's pixels that differ clearly between two pictures.
double changed(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, const rt::Rect& r) {
    size_t n = 0, all = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(kH, int(r.bottom())); ++y)
        for (int x = std::max(0, int(r.x)); x < std::min(kW, int(r.right())); ++x) {
            std::uint32_t p = a[y * kW + x], q = b[y * kW + x];
            int d = 0;
            for (int s : {0, 8, 16}) d = std::max(d, std::abs(int((p >> s) & 0xff) - int((q >> s) & 0xff)));
            n += d > 24;
            ++all;
        }
    return all ? double(n) / double(all) : 0;
}

const library::views::ViewLayer* layerRow(const std::string& name) {
    for (const auto& l : library::views::viewLayers())
        if (l.name == name) return &l;
    return nullptr;
}

struct Case {
    const char* view;
    const char* layer;
    const char* flag;
    std::vector<std::string> given;  // flags that always hold before this one in play
    bool onlyHere = true;            // the flag changes nothing else in the view
    double least = 0.25;             // share of its area that the solved state repaints
};

const std::vector<Case>& cases() {
    static const std::vector<Case> c = {
        {"main1", "SolvedBoardPiece1", "i1_Hit", {}},
        {"main1", "SolvedBoardPiece2", "i2_Hit", {}},
        {"main1", "SolvedBoardPiece3", "i3_Hit", {}},
        {"main1", "SolvedBoardPiece4", "i4_Hit", {}},
        {"main1", "SolvedCabinet", "i13_Hit", {"i11_Hit"}},
        {"main1", "SolvedLocker", "num1_Corrected", {}},
        {"main1", "SolvedSafe", "num4_Corrected", {"i13_Hit"}},
        {"main2", "SolvedCellDoor", "D1_opened", {"L1_Move", "num12_Corrected"}},
        {"main2", "SolvedGateBeyond", "D2_opened", {"D1_opened", "Ghit1", "Ghit2"}},
        {"main2", "SolvedCoin1", "i6_Hit", {"ky_taken4", "i17_Hit"}},
        {"main2", "SolvedCoin2", "i7_Hit", {"i17_Hit"}},
        {"main2", "SolvedCoin3", "i8_Hit", {"i17_Hit"}},
        {"main2", "SolvedCoin4", "i9_Hit", {"i17_Hit"}},
        {"main2", "SolvedPanelLamp", "L1_Move", {}, true, 0.2},
        {"main2", "SolvedSwitchPanel", "puzzlesolved5", {}},
        {"main2", "SolvedDeskBox", "i10_Hit", {"num2_Corrected"}},
        {"main4", "SolvedMirror", "i20_Hit", {}},
        {"main4", "LooseBrick1", "M1_Move", {}},
        {"main4", "SolvedBrick1", "M1_Move", {}},
        {"main4", "SolvedBrick2", "M2_Move", {"M1_Move"}},
        {"main4", "SolvedSinkCabinet", "num6_Corrected", {"i20_Hit"}},
        {"main4", "SolvedGrate", "i16_Hit", {"rod_taken"}},
        // The open gate beside the box is the same flag's doing.
        // (Only the knobs' pointers and the lamp change on the box.)
        {"zoom30", "SolvedPostBox", "D2_opened", {"D1_opened"}, false, 0.02},
    };
    return c;
}

TEST_F(SolvedWallsTest, EachObjectShowsClosedUntilItsFlagAndSolvedAfter) {
    // Every layer row of the layout is one of the cases (no row goes untested, none is missing).
    std::set<std::string> covered;
    for (const Case& k : cases()) covered.insert(k.layer);
    for (const auto& l : library::views::viewLayers()) EXPECT_TRUE(covered.count(l.name)) << l.name << " has no case";

    for (const Case& k : cases()) {
        SCOPED_TRACE(k.layer);
        const auto* row = layerRow(k.layer);
        ASSERT_TRUE(row) << "no layer row " << k.layer;
        EXPECT_STREQ(row->view, k.view);
        EXPECT_STREQ(row->flag, k.flag);
        // A row may show the unsolved state instead (a brick still in place): shownWhen false.
        auto closed = enter(k.view, k.given);
        EXPECT_EQ(shown(k.layer), !row->shownWhen);
        std::vector<std::string> solvedFlags = k.given;
        solvedFlags.push_back(k.flag);
        auto solved = enter(k.view, solvedFlags);
        EXPECT_EQ(shown(k.layer), row->shownWhen);
        // The object's picture changes over much of its area, and only there (its shadow and
        // strokes within the kit's paint reach of it).
        EXPECT_GT(changed(closed, solved, row->area.rect()), k.least) << "the solved picture looks like the closed one";
        rt::Rect scene{130, 0, 670, 480};
        double m = library::kit::kPaintReach;
        double l = std::max(scene.x, row->area.x - m), t = std::max(scene.y, row->area.y - m);
        double r = std::min(scene.right(), row->area.rect().right() + m), b = std::min(scene.bottom(), row->area.rect().bottom() + m);
        rt::Rect reach{l, t, r - l, b - t};
        double outside = changed(closed, solved, scene) * scene.width * scene.height -
                         changed(closed, solved, reach) * reach.width * reach.height;
        if (k.onlyHere) {
            EXPECT_LT(outside, 400) << "the solved state changed pixels outside its area";
        }
    }
}

TEST_F(SolvedWallsTest, AFlagSetWhileTheViewShowsUpdatesIt) {
    // The gate opens by itself in the corridor view once the gate lock is solved; the knob box on
    // the gate post shows its code as soon as the gate has opened, without leaving the view.
    const auto* row = layerRow("SolvedPostBox");
    ASSERT_TRUE(row);
    auto before = enter("zoom30", {"D1_opened", "Ghit1", "Ghit2"});
    EXPECT_FALSE(game::Data::D2_opened);
    EXPECT_FALSE(shown("SolvedPostBox"));
    advance(1500);  // the gate's opening plays through
    ASSERT_TRUE(game::Data::D2_opened);
    EXPECT_EQ(doc->gameMc->currentFrameLabel(), "zoom30");
    EXPECT_TRUE(shown("SolvedPostBox"));
    EXPECT_GT(changed(before, picture(), row->area.rect()), 0.02);

    // The same through the game clip's flag setter, on a wall.
    enter("main1", {});
    EXPECT_FALSE(shown("SolvedLocker"));
    auto* g = game::gameClip();
    ASSERT_TRUE(g);
    g->saveFlag("num1_Corrected");
    EXPECT_TRUE(shown("SolvedLocker"));
}

TEST(SolvedWallsLayout, TheSinkWallsLoosePiecesStandAsInTheBricksCloseUp) {
    // The close-up has a brick on the left and a much larger block beside it; the wall's layers
    // show the same two pieces going, so wall and close-up tell the same story.
    const auto* brick = layerRow("SolvedBrick1");
    const auto* block = layerRow("SolvedBrick2");
    ASSERT_TRUE(brick && block);
    const rt::Rect cb = library::kit::kLooseBrick, ck = library::kit::kLooseBlock;
    const rt::Rect wb = brick->area.rect(), wk = block->area.rect();
    EXPECT_FALSE(wb.intersects(wk)) << "the two holes overlap";
    EXPECT_LE(wb.right(), wk.x) << "the brick stands left of the block";
    auto ratio = [](double a, double b) { return std::max(a, b) / std::min(a, b); };
    EXPECT_LT(ratio(wk.width * wk.height / (wb.width * wb.height), ck.width * ck.height / (cb.width * cb.height)), 1.35)
        << "the block's size against the brick's is not the close-up's";
    EXPECT_LT(ratio(wk.width / wk.height, ck.width / ck.height), 1.35) << "the block's shape is not the close-up's";
    // The brick sits within the block's height, as beside it in the close-up.
    EXPECT_GE(wb.y, wk.y);
    EXPECT_LE(wb.bottom(), wk.bottom());
}

}  // namespace
