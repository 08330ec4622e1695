// The views as laid out: every hotspot can be tapped and leads where its name says, nothing a
// player must reach is covered, and the hint pictures carry the codes the locks expect.
#include <sstream>

#include "ScenesFixture.h"
#include "library/views/Hints.h"
#include "library/views/ViewLayout.h"
#include "scenes/DialLocks.h"
#include "scenes/HintBoard.h"
#include "scenes/KnobLocks.h"
#include "scenes/SwitchLocks.h"
#include "rt/Inspect.h"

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
        {"zoom18", "B"},         {"zoom73", "Symbol8copy4_320.mc"},
        {"zoom85", "XXZXcopy_364.mc"}, {"zoom85", "Symbol74_312.oc"}, {"iner3", "B"},
    };
    for (auto [view, path] : reach) {
        go(view);
        auto obj = find(path);
        ASSERT_TRUE(obj) << path << " in " << view;
        std::string why;
        EXPECT_TRUE(rt::reachable(*obj, &why)) << path << " in " << view << ": " << why;
        rt::Rect r = obj->getBounds();
        EXPECT_GE(r.x, 135) << path << " lies over the inventory column";
    }
    for (const char* lock : {"Symbol2copy10_84", "SDSD_109", "DFDFD_99"}) {
        go(lock == std::string("DFDFD_99") ? "zoom35" : lock == std::string("SDSD_109") ? "zoom55" : "zoom36");
        for (int i = 1; i <= 8; ++i) EXPECT_TRUE(rt::reachable(at(std::string(lock) + ".N" + std::to_string(i))));
    }
}

// Every code can be read in the cell: the hint table the pictures are drawn from and the codes
// the locks check agree (the locks' codes are read from the lock classes themselves).
TEST(Hints, HintPicturesCarryTheCodesTheLocksCheck) {
    namespace v = library::views;
    auto codeOf = [](const scenes::DialLock& lock) { return lock.rule().code; };
    auto digitsOf = [](const std::string& text) {
        std::vector<int> out;
        for (char ch : text)
            if (std::isdigit(static_cast<unsigned char>(ch))) out.push_back(ch - '0');
        return out;
    };

    // Tally marks, left to right: the locker.
    EXPECT_EQ(std::vector<int>(std::begin(v::kTallyGroups), std::end(v::kTallyGroups)), codeOf(scenes::Symbol2copy10_84()));
    std::vector<int> groups;
    std::istringstream tally(v::tallyHintText());
    for (std::string g; tally >> g;) groups.push_back(int(g.size()));
    EXPECT_EQ(groups, codeOf(scenes::Symbol2copy10_84()));

    // The hint board: the lamps of the buttons in order read the drawer code.
    std::string drawer;
    for (int b = 1; b <= 4; ++b)
        for (int lamp : scenes::xxcxc_32::lampsOf(b)) drawer += v::lampDigit("D" + std::to_string(lamp));
    EXPECT_EQ(digitsOf(drawer), codeOf(scenes::SDSD_109()));

    // The window frame's scratches: the window box.
    EXPECT_EQ(std::vector<int>(std::begin(v::kWindowDigits), std::end(v::kWindowDigits)), codeOf(scenes::Symbol3copy_166()));
    EXPECT_EQ(digitsOf(v::windowHintText()), codeOf(scenes::Symbol3copy_166()));

    // Painted in the cabinet: the safe; under the mirror's grime: the sink cabinet; the phone: the niche.
    EXPECT_EQ(digitsOf(v::kSafeHint), codeOf(scenes::DFDFD_99()));
    EXPECT_EQ(digitsOf(v::kMirrorHint), codeOf(scenes::Symbol12_309()));
    EXPECT_EQ(digitsOf(v::kPhoneHint), codeOf(scenes::Symbol87_291()));

    // The paper: filled marks are switches down.
    const std::vector<int> twelve(scenes::TwelveSwitchLock::kCode, scenes::TwelveSwitchLock::kCode + 12);
    EXPECT_EQ(std::vector<int>(std::begin(v::kPaperMarks), std::end(v::kPaperMarks)), twelve);
    std::string marks = v::paperHintText();
    std::vector<int> paper;
    for (size_t i = 0; i + 2 < marks.size(); ++i) {
        if (marks.compare(i, 3, v::kFilledMark) == 0) paper.push_back(2);
        if (marks.compare(i, 3, v::kOpenMark) == 0) paper.push_back(1);
    }
    EXPECT_EQ(paper, twelve);

    // The four knob pieces, knobs I to IV in order: the gate lock.
    const char* numerals[4] = {"I", "II", "III", "IV"};
    std::vector<int> knobs;
    for (int k = 1; k <= 4; ++k) {
        EXPECT_STREQ(v::kKnobPieces[k - 1].numeral, numerals[k - 1]);
        for (int d : digitsOf(v::knobPieceText(k))) knobs.push_back(d);
    }
    EXPECT_EQ(knobs, std::vector<int>(scenes::KnobLock::kCode, scenes::KnobLock::kCode + 4));
}

}  // namespace
}  // namespace scenestest
