// The boxes the glints of the lying objects and of the mirror pictures are placed by are kept as
// constants (registering the clips draws nothing): each must be the box its picture paints.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "library/art/Extent.h"
#include "library/clips/Parts.h"
#include "library/items/ItemArt.h"

namespace library::art {
void drawMiniature(rt::Canvas& c, const rt::Rect& r, int item);
}

namespace {

std::string show(const rt::Rect& r) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "{%.17g, %.17g, %.17g, %.17g}", r.x, r.y, r.width, r.height);
    return buf;
}

// Measured as the clips' registration measured them before: the owner's whole picture.
template <class Draw>
rt::Rect painted(Draw draw) {
    library::art::ExtentCanvas rec;
    int owner = 0;
    rec.setOwner(&owner);
    draw(rec);
    return rec.extent(&owner);
}

TEST(PaintedBoxTest, EveryLyingObjectPaintsTheBoxItsGlintIsPlacedBy) {
    for (int item = 1; item <= library::items::kItemCount; ++item) {
        if (item == 21) continue;  // never lies in a view
        rt::Rect drawn = painted([item](rt::Canvas& c) { library::views::drawLyingItem(c, item); });
        rt::Rect kept = library::views::lyingItemPainted(item);
        EXPECT_FALSE(drawn.empty()) << "item " << item;
        EXPECT_EQ(show(drawn), show(kept)) << "item " << item;
    }
}

TEST(PaintedBoxTest, EveryMirrorPicturePaintsTheBoxItsGlintIsPlacedBy) {
    for (int item : {1, 3, 4, 15, 18, 19, 23}) {
        rt::Rect drawn = painted([item](rt::Canvas& c) { library::art::drawMiniature(c, {0, 0, 44, 30}, item); });
        rt::Rect kept = library::views::miniaturePainted(item);
        EXPECT_FALSE(drawn.empty()) << "item " << item;
        EXPECT_EQ(show(drawn), show(kept)) << "item " << item;
    }
}

}  // namespace
