// The hotspot reveal over the real views: it marks each view's hotspots, the screen furniture
// and the held items, never the vignette that lets taps through nor what a panel covers, and
// holding it changes nothing in the game.
#include <set>

#include "ScenesFixture.h"
#include "library/views/ViewLayout.h"
#include "rt/Reveal.h"

namespace scenestest {
namespace {

class RevealTest : public ScenesTest {
  protected:
    std::set<std::string> marked() const {
        std::set<std::string> out;
        for (const rt::RevealMark& m : rt::revealMarks()) out.insert(m.object->name());
        return out;
    }
    // What a player could lose or gain: the view, every flag, the held items, the save slot.
    rt::Json gameState() const {
        rt::Json s = rt::Json::object();
        s["label"] = label();
        rt::Json flags = rt::Json::array();
        for (const auto& n : game::Data::flagNames())
            if (game::Data::get(n)) flags.push_back(n);
        s["flags"] = flags;
        rt::Json items = rt::Json::array();
        for (int n = 1; n <= game::Symbol2_1::kSlotCount; ++n)
            if (doc->gameMc->placed[n]) items.push_back(doc->gameMc->slot(n)->currentFrame());
        s["items"] = items;
        s["save"] = rt::SharedObject::getLocal("abcd")->data();
        s["save"].erase("timeCount");  // the play clock runs on, reveal or not
        return s;
    }
};

TEST_F(RevealTest, AViewShowsItsHotspotsFurnitureAndItemsNotTheVignetteNorWhatIsCovered) {
    play();
    give(1, "P_taken1");
    give(2, "P_taken2");
    go("main1");
    std::set<std::string> want = {"Symbol88copy3_197", "pausebut", "btnMute", "HintBtn", "i1", "i2"};
    std::map<std::string, library::views::Outline> outlines;
    for (const auto& s : library::views::viewSpots())
        if (s.view == "main1") {
            want.insert(s.name);
            outlines[s.name] = s.outline;
        }
    ASSERT_GE(outlines.size(), 10u) << "main1's hotspots";
    auto vignette = find("sprite1023_431");
    ASSERT_TRUE(vignette && vignette->visibleOnStage()) << "the vignette lies over main1";
    EXPECT_EQ(marked(), want);

    // Hotspots are outlined along their shapes, in stage space.
    const rt::Matrix toStage = gameMc().globalMatrix();
    for (const rt::RevealMark& m : rt::revealMarks()) {
        auto it = outlines.find(m.object->name());
        if (it == outlines.end()) continue;
        SCOPED_TRACE(m.object->name());
        ASSERT_EQ(m.outlines.size(), 1u);
        ASSERT_EQ(m.outlines[0].size(), it->second.size());
        for (size_t i = 0; i < it->second.size(); ++i) {
            rt::Point p = toStage.apply(it->second[i]);
            EXPECT_NEAR(m.outlines[0][i].x, p.x, 1e-9);
            EXPECT_NEAR(m.outlines[0][i].y, p.y, 1e-9);
        }
    }

    // The pause panel covers the stage: only its own button answers.
    tap("pausebut");
    ASSERT_TRUE(doc->gameMc->pausevar);
    EXPECT_EQ(marked(), std::set<std::string>{"MC"});
}

TEST_F(RevealTest, HoldingItChangesNothingAndTapsNothing) {
    play();
    give(1, "P_taken1");
    go("main1");
    const rt::Json before = gameState();
    rt::Runtime& r = rt::Runtime::get();
    r.setReveal(true);
    advance(100);
    tap("zoom7");  // hit testing still finds the hotspot, but the press is swallowed
    tap("mcContent.mcContainer.i1");
    advance(500);
    r.setReveal(false);
    advance(100);
    EXPECT_EQ(gameState(), before);
    tap("zoom7");
    EXPECT_EQ(label(), "zoom7") << "released, taps work again";
}

}  // namespace
}  // namespace scenestest
