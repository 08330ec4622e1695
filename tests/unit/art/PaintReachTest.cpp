// Every symbol that paints its own art keeps it within its paint bounds (its box and the paint
// margin it declares, or the paint extent it gives for the frame) on every frame, moving ones included: cached layers and the redrawn areas
// of a moving clip reach only that far, so paint beyond them would be cut off in a layer or left
// behind as a trail.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "library/art/Extent.h"
#include "library/clips/Painters.h"
#include "rt/Library.h"
#include "LaunchedGame.h"

namespace {

// Symbols allowed to paint past their paint bounds, each with the reason. Every entry must still
// need it (it is checked to overflow), so the table cannot outlive its reason.
const std::map<std::string, std::string>& exceptions() {
    static const std::map<std::string, std::string> excused = {
        // Both are the whole stage, laid over it from its corner: what they paint past it (the
        // lamp's glow, the splash's light) falls off the picture the stage is drawn into.
        {"Symbol2_1", "the game clip fills the stage"},
        {"Splash", "the splash fills the stage"},
    };
    return excused;
}

class PaintReachTest : public LaunchedGame {};

TEST_F(PaintReachTest, EveryFrameOfEveryPaintedSymbolPaintsWithinItsPaintBounds) {
    const rt::Library& lib = rt::Library::instance();
    std::set<std::string> checked, overflowing;
    for (const std::string& name : lib.symbolNames()) {
        const rt::SymbolDef* def = lib.find(name);
        if (!def || !def->draw) continue;
        ASSERT_TRUE(def->bounds) << name << " paints but has no bounds";
        rt::DisplayPtr self = rt::create(name);
        for (int f = 1; f <= def->totalFrames; ++f) {
            rt::Rect box = def->bounds(f);
            if (box.empty()) continue;
            library::art::ExtentCanvas rec;
            rec.setOwner(self.get());
            def->draw(rec, f, *self);
            rt::Rect drawn = rec.extent(self.get());
            for (const std::string& piece : rec.pieces(self.get())) drawn = drawn.united(rec.extent(self.get(), piece));
            if (drawn.empty()) continue;  // a frame with nothing left to show (the bricks once both are out)
            checked.insert(name);
            double m = def->paintMargin + 0.5;  // half a unit for curves' control boxes
            if (def->paintExtent) box = def->paintExtent(f), m = 0.5;  // the frame's own, as it stands
            bool inside = drawn.x >= box.x - m && drawn.y >= box.y - m && drawn.right() <= box.right() + m &&
                          drawn.bottom() <= box.bottom() + m;
            if (inside) continue;
            overflowing.insert(name);
            if (exceptions().count(name)) continue;
            std::ostringstream where;
            where << name << " frame " << f << ": drawn [" << drawn.x << ".." << drawn.right() << " x " << drawn.y << ".."
                  << drawn.bottom() << "], box [" << box.x << ".." << box.right() << " x " << box.y << ".." << box.bottom()
                  << "] and a margin of " << def->paintMargin;
            ADD_FAILURE() << where.str();
        }
    }
    // Every clip with a painter was drawn on some frame (so none escapes the check unseen).
    for (const std::string& name : library::art::paintedSymbols())
        EXPECT_TRUE(checked.count(name)) << "the painted clip " << name << " drew nothing on any frame";
    EXPECT_GE(checked.size(), library::art::paintedSymbols().size());
    for (const auto& [name, why] : exceptions())
        EXPECT_TRUE(overflowing.count(name)) << name << " is excused (" << why << ") but paints within its bounds";
}

}  // namespace
