// The views as laid out: every hotspot can be tapped and leads where its name says, nothing a
// player must reach is covered, and the hint pictures carry the codes the locks expect.
#include <sstream>

#include "ScenesFixture.h"
#include "library/views/Hints.h"
#include "library/views/ViewLayout.h"
#include "scenes/HintBoard.h"
#include "scenes/KnobLocks.h"
#include "scenes/SwitchLocks.h"

namespace scenestest {
namespace {

class ViewLayoutTest : public ScenesTest {};

std::string destination(const std::string& name) {
    if (name.rfind("bmain", 0) == 0) return name.substr(1);
    return name;
}

TEST_F(ViewLayoutTest, EveryHotspotIsReachableAndLeadsToItsLabel) {
    play();
    for (const library::views::ViewSpot& s : library::views::viewSpots()) {
        SCOPED_TRACE(s.view + " -> " + s.name);
        go(s.view);
        ASSERT_EQ(label(), s.view);
        tap(s.name);
        EXPECT_EQ(label(), destination(s.name));
    }
}

// A view at rest asks for no timeline ticks, so the loop sleeps until the player or a timer
// wakes it (the sound panel closed, as it starts).
TEST_F(ViewLayoutTest, EveryViewAtRestLetsTheLoopSleep) {
    play();
    for (const rt::FrameLabel& l : gameMc().labels()) {
        SCOPED_TRACE(l.name);
        go(l.name);
        advance(3000);
        EXPECT_TRUE(rt::Runtime::get().timelineIdle());
        EXPECT_GT(rt::Runtime::get().nextDue(), rt::Runtime::get().now());
    }
}

TEST_F(ViewLayoutTest, HotspotsOfAViewDoNotOverlapOneAnother) {
    const auto& spots = library::views::viewSpots();
    auto box = [](const library::views::Outline& o) {
        rt::Rect r{o[0].x, o[0].y, 0, 0};
        for (const rt::Point& p : o) r = r.united(rt::Rect{p.x, p.y, 0.001, 0.001});
        return r;
    };
    for (size_t i = 0; i < spots.size(); ++i)
        for (size_t j = i + 1; j < spots.size(); ++j)
            if (spots[i].view == spots[j].view) {
                EXPECT_FALSE(box(spots[i].outline).intersects(box(spots[j].outline)))
                    << spots[i].view << ": " << spots[i].name << " and " << spots[j].name;
            }
}

// The clips a player taps or drops onto stand free in their views.
TEST_F(ViewLayoutTest, ClipsAPlayerMustReachAreNotCovered) {
    play();
    const std::pair<const char*, const char*> reach[] = {
        {"main1", "A"},          {"main1", "Symbol88copy3_197"}, {"zoom7", "B"},
        {"zoom32", "B"},         {"zoom33", "Symbol106_169.mc"}, {"zoom62", "Symbol86_362.oc"},
        {"zoom15", "B.f"},       {"zoom13", "B.f"},              {"zoom37", "Symbol4_350.oc"},
        {"zoom37", "Symbol119_397.oc"}, {"zoom52", "Symbol88copy4_348"}, {"zoom27", "B"},
        {"zoom10", "B"},         {"zoom17", "B"},                {"zoom58", "jhi_91.oc"},
        {"main3", "Symbol62_145.oc"}, {"zoom83", "Symbol18_351.oc"}, {"main4", "B"},
        {"zoom21", "B"},         {"zoom21", "Symbol71_360.oc"},  {"zoom68", "Symbol59_359.oc"},
        {"zoom18", "B"},         {"zoom73", "Symbol8copy4_320.mc"}, {"zoom73", "Symbol20_352.oc"},
        {"zoom85", "XXZXcopy_364.mc"}, {"zoom85", "Symbol74_312.oc"}, {"iner3", "B"},
    };
    for (auto [view, path] : reach) {
        go(view);
        auto obj = find(path);
        ASSERT_TRUE(obj) << path << " in " << view;
        std::string why;
        EXPECT_TRUE(support::reachable(*obj, &why)) << path << " in " << view << ": " << why;
        rt::Rect r = obj->getBounds();
        EXPECT_GE(r.x, 135) << path << " lies over the inventory column";
    }
    for (const char* lock : {"Symbol2copy10_84", "SDSD_109", "DFDFD_99"}) {
        go(lock == std::string("DFDFD_99") ? "zoom35" : lock == std::string("SDSD_109") ? "zoom55" : "zoom36");
        for (int i = 1; i <= 8; ++i) EXPECT_TRUE(support::reachable(at(std::string(lock) + ".N" + std::to_string(i))));
    }
}

// Every code can be read in the cell: the hint pictures and the locks agree.
TEST(Hints, HintPicturesCarryTheCodesTheLocksCheck) {
    // Tally marks: groups of strokes, left to right, give the locker code.
    std::vector<int> groups;
    std::istringstream tally(library::views::kTallyHint);
    for (std::string g; tally >> g;) groups.push_back(int(g.size()));
    EXPECT_EQ(groups, (std::vector<int>{3, 6, 6, 9, 4, 10, 10, 7}));

    // The hint board: the lamps of the buttons in order read the drawer code.
    std::string drawer;
    for (int b = 1; b <= 4; ++b)
        for (int lamp : scenes::xxcxc_32::lampsOf(b)) drawer += library::views::lampDigit("D" + std::to_string(lamp));
    EXPECT_EQ(drawer, "15823467");

    // The paper: filled marks are switches down.
    std::string marks = library::views::kPaperHint;
    std::vector<int> paper;
    for (size_t i = 0; i + 2 < marks.size(); ++i) {
        if (marks.compare(i, 3, "\u25CF") == 0) paper.push_back(2);
        if (marks.compare(i, 3, "\u25CB") == 0) paper.push_back(1);
    }
    EXPECT_EQ(paper, std::vector<int>(scenes::TwelveSwitchLock::kCode, scenes::TwelveSwitchLock::kCode + 12));

    std::string knobs = std::string(library::views::kKnobPiece1) + library::views::kKnobPiece2 +
                        library::views::kKnobPiece3 + library::views::kKnobPiece4;
    std::string digits;
    for (char ch : knobs)
        if (std::isdigit(static_cast<unsigned char>(ch))) digits += ch;
    std::string expect;
    for (int k : scenes::KnobLock::kCode) expect += std::to_string(k);
    EXPECT_EQ(digits, expect);
    EXPECT_EQ(std::string(library::views::kWindowHint), "3  2  5  4");
    EXPECT_EQ(std::string(library::views::kPhoneHint), "3412");
}

}  // namespace
}  // namespace scenestest
