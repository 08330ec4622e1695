// Objects waiting to be taken can be found: each is drawn at least the findable size both ways
// on the stage, or glints every few seconds over itself, taking no taps, until it is taken.
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "ScenesFixture.h"
#include "library/art/Extent.h"
#include "library/clips/Glint.h"
#include "library/views/ViewLayout.h"
#include "rt/Stage.h"

namespace scenestest {
namespace {

using library::views::kFindableSize;
using library::views::kGlintName;
using library::views::kGlintPeriodMs;

class PickupGlintTest : public ScenesTest {
  protected:
    // The objects lying in the current view waiting for a tap to take them.
    std::vector<rt::DisplayObject*> waiting() {
        std::vector<rt::DisplayObject*> out;
        std::function<void(rt::DisplayObject&)> walk = [&](rt::DisplayObject& o) {
            if (!o.visible()) return;
            if (o.symbolName().rfind("SceneItem", 0) == 0 && o.hasEventListener(rt::ev::Click)) out.push_back(&o);
            if (auto* box = dynamic_cast<rt::Container*>(&o))
                for (const auto& ch : box->children()) walk(*ch);
        };
        walk(gameMc());
        return out;
    }
    // The glint's alpha, sampled every step over a span of time.
    std::vector<double> alphas(const rt::DisplayObject& g, double ms, double step = 25) {
        std::vector<double> out;
        for (double t = 0; t < ms; t += step) {
            advance(step);
            out.push_back(g.alpha());
        }
        return out;
    }
    // Times (indexes) at which the alpha reached its peak after being dark.
    static std::vector<size_t> peaks(const std::vector<double>& a) {
        std::vector<size_t> out;
        bool dark = true;
        for (size_t i = 0; i < a.size(); ++i) {
            if (dark && a[i] > 0.9) {
                out.push_back(i);
                dark = false;
            }
            if (a[i] < 0.05) dark = true;
        }
        return out;
    }
};

// Every object offered in any view at the stages a player meets: a new game, every lock and
// box opened (with the flags the targets test uses), walked view by view.
TEST_F(PickupGlintTest, EveryObjectWaitingToBeTakenIsBigEnoughOrGlints) {
    const std::vector<std::vector<const char*>> stages = {
        {},
        {"i1_Hit", "i2_Hit", "i3_Hit", "i4_Hit", "i5_Hit", "i6_Hit", "i7_Hit", "i8_Hit", "i9_Hit", "i10_Hit",
         "i11_Hit", "i12_Hit", "i13_Hit", "i15_Hit", "i16_Hit", "i17_Hit", "i18_Hit", "i20_Hit", "i22_Hit",
         "i26_Hit", "num1_Corrected", "num2_Corrected", "num3_Corrected", "num4_Corrected", "num6_Corrected",
         "num7_Corrected", "num12_Corrected", "M_Move", "W_Move", "M1_Move", "M2_Move", "L1_Move", "opened",
         "puzzlesolved1", "D1_opened", "D2_opened", "W_Seen", "C_Seen", "D_Seen"},
    };
    std::set<std::string> views;
    for (const auto& c : library::views::viewClips()) views.insert(c.view);
    std::set<std::string> seen;  // symbols of the objects met
    for (const auto& flags : stages) {
        for (const std::string& view : views) {
            play();
            for (const char* f : flags) game::Data::set(f, true);
            go(view);
            settle(1200);
            if (label() != view) continue;
            library::art::ExtentCanvas rec;
            library::art::recordTree(rec, gameMc());
            // The small ones, by their glints, and how bright each glint gets over one period.
            std::map<rt::DisplayObject*, std::string> small;
            for (rt::DisplayObject* o : waiting()) {
                std::string who = view + ": " + o->parent()->name() + "." + o->name() + " (" + o->symbolName() + ")";
                seen.insert(o->symbolName());
                rt::Rect drawn = rec.extent(o, "item");
                ASSERT_FALSE(drawn.empty()) << who << " draws no object";
                if (std::min(drawn.width, drawn.height) >= kFindableSize) continue;
                auto* box = dynamic_cast<rt::Container*>(o);
                auto glint = box ? box->getChildByName(kGlintName) : nullptr;
                EXPECT_TRUE(glint) << who << " is drawn " << int(drawn.width) << " by " << int(drawn.height)
                                   << " and has no glint";
                if (!glint) continue;
                small[glint.get()] = who;
                // Inside the object's own box: the glint adds nothing to the target.
                rt::Rect target = o->getBounds(nullptr), star = glint->getBounds(nullptr);
                bool inside = star.x >= target.x && star.y >= target.y && star.right() <= target.right() + 1e-6 &&
                              star.bottom() <= target.bottom() + 1e-6;
                EXPECT_TRUE(inside) << who << ": the glint reaches out of the object's box";
            }
            if (small.empty()) continue;
            std::map<rt::DisplayObject*, double> brightest;
            for (double t = 0; t < kGlintPeriodMs + 100; t += 50) {
                advance(50);
                for (auto& [g, who] : small) brightest[g] = std::max(brightest[g], g->alpha());
            }
            for (auto& [g, who] : small) EXPECT_GT(brightest[g], 0.9) << who << " does not glint";
        }
    }
    // Every object the views hand out was met (all but item 21, which no view shows).
    for (int item = 1; item <= 26; ++item)
        if (item != 21) {
            EXPECT_TRUE(seen.count("SceneItem" + std::to_string(item))) << "item " << item << " never met";
        }
}

TEST_F(PickupGlintTest, TheGlintRisesAndFallsEveryFewSecondsTakesNoTapsAndStopsOnceTaken) {
    play();
    // On the wall the shelf's two objects are small copies: both glint, each at its own moment.
    go("main1");
    rt::DisplayObject& plateCopy = at("Symbol65copy_59.glint");
    rt::DisplayObject& matchCopy = at("Symbol140_164.glint");
    std::vector<double> pc, mc;
    for (double t = 0; t < 2 * kGlintPeriodMs; t += 25) {
        advance(25);
        pc.push_back(plateCopy.alpha());
        mc.push_back(matchCopy.alpha());
    }
    auto ppc = peaks(pc), pmc = peaks(mc);
    ASSERT_EQ(ppc.size(), 2u);
    ASSERT_EQ(pmc.size(), 2u);
    double apart = std::abs(double(ppc[0]) - double(pmc[0])) * 25;
    EXPECT_GT(std::min(apart, kGlintPeriodMs - apart), 400) << "the two glints shine together";

    // In the close-up the plate is drawn big enough and stays dark; the match glints: two peaks
    // in two periods, one period apart, dark in between.
    go("zoom37");
    rt::DisplayObject& match = at("Symbol119_397.oc");
    rt::DisplayObject& glint = at("Symbol119_397.oc.glint");
    rt::DisplayObject& plateGlint = at("Symbol4_350.oc.glint");
    std::vector<double> m, p;
    for (double t = 0; t < 2 * kGlintPeriodMs; t += 25) {
        advance(25);
        m.push_back(glint.alpha());
        p.push_back(plateGlint.alpha());
    }
    auto pm = peaks(m);
    ASSERT_EQ(pm.size(), 2u);
    EXPECT_NEAR((pm[1] - pm[0]) * 25.0, kGlintPeriodMs, 50);
    EXPECT_EQ(*std::min_element(m.begin(), m.end()), 0);
    EXPECT_EQ(*std::max_element(p.begin(), p.end()), 0) << "the plate glints though it is big enough";

    // At its peak a tap on the star takes the object under it, not the star.
    while (glint.alpha() < 0.9) advance(25);
    const rt::DisplayObject* hit = stage().hitTarget(glint.localToGlobal({0, 0}));
    EXPECT_NE(hit, &glint);
    EXPECT_EQ(hit, &match) << "a tap on the glint does not reach the match";

    tap("Symbol119_397.oc", 0);
    advance(800);
    ASSERT_TRUE(flag("match_taken"));
    advance(kGlintPeriodMs);  // a shine under way runs out
    auto after = alphas(glint, 2 * kGlintPeriodMs);
    EXPECT_EQ(*std::max_element(after.begin(), after.end()), 0) << "the glint goes on once the match is taken";
    EXPECT_FALSE(glint.visibleOnStage());
    // The wall's copy of the match is gone with it, its glint too; the plate's copy still glints.
    go("main1");
    EXPECT_FALSE(at("Symbol140_164.glint").visibleOnStage());
    EXPECT_EQ(peaks(alphas(at("Symbol65copy_59.glint"), kGlintPeriodMs + 100)).size(), 1u);
}

}  // namespace
}  // namespace scenestest
