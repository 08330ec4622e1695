// Tap and drop targets against their pictures: in every view of the layout, at the stages of
// the game a player meets, each object that answers a tap (hotspots, movers, pickups, dials,
// buttons) answers over the picture it stands for, and each drop target of the item rules
// covers what is drawn of it. What answers is found by hit testing the stage point by point;
// what is drawn is recorded from the art itself through an extent-recording canvas. An object
// that nothing can reach is hidden and must not show either.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "ScenesFixture.h"
#include "game/ItemRules.h"
#include "library/art/Extent.h"
#include "library/art/ViewPictures.h"
#include "library/views/Hotspots.h"
#include "library/views/ViewLayout.h"

namespace scenestest {
namespace {

using library::art::ExtentCanvas;

// How far a picture may stick out of its target, or a target out of its picture.
constexpr double kSlack = 12;
// Spacing of the probe points.
constexpr double kStep = 4;

struct Progress {
    const char* name;
    std::vector<const char*> flags;
};

// The stages of the game a view is checked in: a new game; the first steps taken (targets that
// wait for an earlier step, a mover half way); everything opened, with every object offered.
// Flags that send the player on to another view as it is entered are left out.
const std::vector<Progress>& stages() {
    static const std::vector<Progress> s = {
        {"new game", {}},
        {"first steps", {"i11_Hit", "i17_Hit", "M1_Move", "i15_Hit", "i22_Hit"}},
        {"all open",
         {"i1_Hit", "i2_Hit", "i3_Hit", "i4_Hit", "i5_Hit", "i6_Hit", "i7_Hit", "i8_Hit", "i9_Hit", "i10_Hit",
          "i11_Hit", "i12_Hit", "i13_Hit", "i15_Hit", "i16_Hit", "i17_Hit", "i18_Hit", "i20_Hit", "i22_Hit",
          "i26_Hit", "num1_Corrected", "num2_Corrected", "num3_Corrected", "num4_Corrected", "num6_Corrected",
          "num7_Corrected", "num12_Corrected", "M_Move", "W_Move", "M1_Move", "M2_Move", "opened",
          "puzzlesolved1", "D1_opened", "D2_opened", "W_Seen", "C_Seen", "D_Seen"}},
    };
    return s;
}

std::vector<std::string> layoutViews() {
    std::vector<std::string> out;
    auto add = [&](const std::string& v) {
        if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    };
    for (const auto& c : library::views::viewClips()) add(c.view);
    for (const auto& s : library::views::viewSpots()) add(s.view);
    return out;
}

std::string pathOf(const rt::DisplayObject& o, const rt::DisplayObject& root) {
    std::string p = o.name();
    for (const rt::DisplayObject* a = o.parent(); a && a != &root; a = a->parent()) p = a->name() + "." + p;
    return p;
}

std::string show(const rt::Rect& r) {
    std::ostringstream o;
    o << "[" << int(r.x) << ".." << int(r.right()) << " x " << int(r.y) << ".." << int(r.bottom()) << "]";
    return o.str();
}

// How far a sticks out of b on its worst side.
double sticksOut(const rt::Rect& a, const rt::Rect& b) {
    return std::max({b.x - a.x, a.right() - b.right(), b.y - a.y, a.bottom() - b.bottom(), 0.0});
}

class TargetsTest : public ScenesTest {
  protected:
    void enter(const Progress& st, const std::string& view) {
        play();
        for (const char* f : st.flags) game::Data::set(f, true);
        go(view);
        settle(1200);  // doors and boxes that open by themselves have opened
    }

    // The children of the game clip the layout places in the current view.
    std::vector<rt::DisplayObject*> viewChildren(const std::string& view) {
        std::set<std::string> names;
        for (const auto& c : library::views::viewClips())
            if (c.view == view) names.insert(c.name);
        for (const auto& s : library::views::viewSpots())
            if (s.view == view) names.insert(s.name);
        std::vector<rt::DisplayObject*> out;
        for (const auto& ch : gameMc().children())
            if (names.count(ch->name()) && ch->visible()) out.push_back(ch.get());
        return out;
    }

    static bool answersTaps(const rt::DisplayObject& o) {
        const std::string& sym = o.symbolName();
        if (sym == library::views::kHotspot || sym == library::views::kHotspotStill) return true;
        if (o.hasEventListener(rt::ev::Click)) return true;
        auto* io = dynamic_cast<const rt::InteractiveObject*>(&o);
        return io && io->buttonMode;
    }

    static void collect(rt::DisplayObject& o, std::vector<rt::DisplayObject*>& out) {
        if (!o.visible()) return;
        if (answersTaps(o)) out.push_back(&o);
        if (auto* box = dynamic_cast<rt::Container*>(&o))
            for (const auto& ch : box->children()) collect(*ch, out);
    }

    // Everything drawn of an object: its subtree, the piece its parent drew under its name, and
    // for an offered object its companion picture.
    static rt::Rect picture(const ExtentCanvas& rec, const rt::DisplayObject& o) {
        rt::Rect r;
        std::function<void(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& d) {
            if (!d.visible()) return;
            r = r.united(rec.extent(&d));
            if (auto* box = dynamic_cast<const rt::Container*>(&d))
                for (const auto& ch : box->children()) walk(*ch);
        };
        walk(o);
        if (o.parent()) {
            r = r.united(rec.extent(o.parent(), o.name()));
            if (o.name() == "oc")
                if (auto c = o.parent()->getChildByName("C")) walk(*c);
        }
        return r;
    }

    // Where on the stage a tap reaches each of the objects (boxes of the probe points).
    std::map<const rt::DisplayObject*, rt::Rect> answers(const std::vector<rt::DisplayObject*>& objs) {
        std::set<const rt::DisplayObject*> set(objs.begin(), objs.end());
        std::map<const rt::DisplayObject*, rt::Rect> out;
        for (double y = kStep / 2; y < 480; y += kStep)
            for (double x = kStep / 2; x < 800; x += kStep) {
                const rt::DisplayObject* t = stage().hitTarget({x, y});
                while (t && !set.count(t)) t = t->parent();
                if (!t) continue;
                rt::Rect cell{x - kStep / 2, y - kStep / 2, kStep, kStep};
                out[t] = out[t].united(cell);
            }
        return out;
    }

    // Whether hiding the object changes no pixel of the stage.
    bool invisible(rt::DisplayObject& o) {
        auto before = host().renderStageImage(400, 240);
        o.setVisible(false);
        auto after = host().renderStageImage(400, 240);
        o.setVisible(true);
        return before && after && before->pixels == after->pixels;
    }
};

TEST_F(TargetsTest, EveryTargetCoversItsPictureAndNoMore) {
    for (const Progress& st : stages()) {
        for (const std::string& view : layoutViews()) {
            enter(st, view);
            if (label() != view) continue;  // a view that sends the player on at this stage
            SCOPED_TRACE(std::string(st.name) + ", " + view);
            ExtentCanvas rec;
            library::art::recordTree(rec, gameMc());

            std::vector<rt::DisplayObject*> objs;
            for (rt::DisplayObject* ch : viewChildren(view)) collect(*ch, objs);
            auto hit = answers(objs);
            for (rt::DisplayObject* o : objs) {
                std::string who = pathOf(*o, gameMc());
                rt::Rect pic = picture(rec, *o);
                rt::Rect area = hit[o];
                if (area.empty()) {
                    // Nothing reaches it: it is hidden, so nothing of it may show.
                    EXPECT_TRUE(invisible(*o)) << who << " cannot be tapped but shows " << show(pic);
                    continue;
                }
                EXPECT_FALSE(pic.empty()) << who << " answers at " << show(area) << " where nothing of it is drawn";
                if (pic.empty()) continue;
                EXPECT_LE(sticksOut(pic, area), kSlack) << who << ": drawn " << show(pic) << ", answers only " << show(area);
                EXPECT_LE(sticksOut(area, pic), kSlack) << who << ": answers " << show(area) << ", drawn only " << show(pic);
            }

            // Drop targets: the item's box must touch the target's bounds.
            for (const game::ItemRule& rule : game::itemRules()) {
                if (rule.view != view) continue;
                auto target = std::dynamic_pointer_cast<rt::MovieClip>(gameMc().getChildByName(rule.target));
                if (!target) continue;
                bool ready = rule.state == game::ItemRule::State::Frame1 ? target->currentFrame() == 1
                                                                         : target->currentFrameLabel() == "end";
                if (!ready) continue;
                for (const auto& spot : rule.spots) {
                    if (!spot.flag) break;
                    if (game::Data::get(spot.flag)) continue;
                    auto part = *spot.hitPart ? target->getChildByName(spot.hitPart) : rt::DisplayPtr(target);
                    if (!part) continue;
                    std::string who = "drop target " + pathOf(*part, gameMc()) + " of " + rule.itemIds[0];
                    rt::Rect area = part->getBounds();
                    rt::Rect pic = picture(rec, *part);
                    EXPECT_FALSE(pic.empty()) << who << " takes items where nothing is drawn";
                    if (pic.empty()) continue;
                    EXPECT_LE(sticksOut(pic, area), kSlack) << who << ": drawn " << show(pic) << ", takes only " << show(area);
                    EXPECT_LE(sticksOut(area, pic), kSlack) << who << ": takes " << show(area) << ", drawn only " << show(pic);
                }
            }
        }
    }
}

// The clutter of the walls is a picture only: each piece is drawn inside its box, and no tap
// inside the box reaches anything that answers taps (so it neither is a target nor covers one,
// the hint places included), at every stage of the game.
TEST_F(TargetsTest, WallClutterTakesNoTapsAndCoversNoTarget) {
    const auto& clutter = library::art::wallClutter();
    ASSERT_FALSE(clutter.empty());
    for (const Progress& st : stages()) {
        for (std::string view : {"main1", "main2", "main3", "main4"}) {
            enter(st, view);
            if (label() != view) continue;
            SCOPED_TRACE(std::string(st.name) + ", " + view);
            ExtentCanvas rec;
            library::art::recordTree(rec, gameMc());
            std::vector<rt::DisplayObject*> objs;
            for (const auto& ch : gameMc().children()) collect(*ch, objs);
            std::set<const rt::DisplayObject*> answering(objs.begin(), objs.end());
            for (size_t i = 0; i < clutter.size(); ++i) {
                if (clutter[i].view != view) continue;
                const rt::Rect& box = clutter[i].box;
                rt::Rect drawn = rec.extent(&gameMc(), library::art::clutterPiece(i));
                EXPECT_FALSE(drawn.empty()) << "clutter " << i << " is not drawn";
                EXPECT_LE(sticksOut(drawn, box), 2.0) << "clutter " << i << ": drawn " << show(drawn) << ", box " << show(box);
                for (double y = box.y + 1; y < box.bottom(); y += kStep)
                    for (double x = box.x + 1; x < box.right(); x += kStep) {
                        const rt::DisplayObject* t = stage().hitTarget({x, y});
                        while (t && !answering.count(t)) t = t->parent();
                        EXPECT_EQ(t, nullptr) << "a tap at " << x << "," << y << " on clutter " << i << " reaches "
                                              << pathOf(*t, gameMc());
                        if (t) break;
                    }
            }
        }
    }
}

}  // namespace
}  // namespace scenestest
