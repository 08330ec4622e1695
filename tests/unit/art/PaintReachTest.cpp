// The large objects of the close-ups (the cell door with its swing, the mirror being wiped, the
// loose bricks, the box on the high shelf) keep their own art within their paint bounds (their
// box and the paint margin they declare) on every frame, moving ones included: cached layers and
// the redrawn areas of a moving clip reach only that far, so paint beyond them would be cut off
// in a layer or left behind as a trail.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "library/art/Extent.h"
#include "rt/Library.h"
#include "LaunchedGame.h"

namespace {

class PaintReachTest : public LaunchedGame {};

TEST_F(PaintReachTest, EveryFrameOfTheCloseUpObjectsPaintsWithinItsPaintBounds) {
    const rt::Library& lib = rt::Library::instance();
    int checked = 0;
    for (const std::string name : {"Zzzasx_279", "Symbol82_289", "Symbol8copy4_320", "Symbol6_194"}) {
        const rt::SymbolDef* def = lib.find(name);
        ASSERT_TRUE(def && def->draw && def->bounds) << name;
        rt::DisplayPtr self = rt::create(name);
        for (int f = 1; f <= def->totalFrames; ++f) {
            rt::Rect box = def->bounds(f);
            if (box.empty()) continue;
            library::art::ExtentCanvas rec;
            rec.setOwner(self.get());
            def->draw(rec, f, *self);
            rt::Rect drawn = rec.extent(self.get());
            for (const std::string& piece : rec.pieces(self.get())) drawn = drawn.united(rec.extent(self.get(), piece));
            if (drawn.empty()) continue;  // the bricks once both pieces are out
            const double m = def->paintMargin + 0.5;  // half a unit for curves' control boxes
            bool inside = drawn.x >= box.x - m && drawn.y >= box.y - m && drawn.right() <= box.right() + m &&
                          drawn.bottom() <= box.bottom() + m;
            std::ostringstream where;
            where << name << " frame " << f << ": drawn [" << drawn.x << ".." << drawn.right() << " x " << drawn.y << ".."
                  << drawn.bottom() << "], box [" << box.x << ".." << box.right() << " x " << box.y << ".." << box.bottom()
                  << "] and a margin of " << def->paintMargin;
            EXPECT_TRUE(inside) << where.str();
            ++checked;
        }
    }
    EXPECT_EQ(checked, 25 + 30 + 2 + 15);
}

}  // namespace
