// The code on the mirror shows only where the cloth has wiped the grime: a grimy part of the
// glass looks the same whatever is written under it, so the code cannot be read (and tried on
// the sink cabinet, which refuses it until the mirror is clean) before it is wiped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "library/art/ObjectArt.h"
#include "library/views/Hints.h"
#include "rt/MovieClip.h"
#include "rt/Runtime.h"
#include "support/Headless.h"

namespace {

constexpr int kW = 800, kH = 480;  // the stage, unscaled
const rt::Rect kBox{50, 20, 300, 280};

struct MirrorGrimeTest : support::HeadlessTest {
    std::vector<std::uint32_t> mirror(double clean, const char* code) {
        if (!shape) {
            shape = std::make_shared<rt::Shape>();
            stage().addChild(shape);
        }
        shape->setPainter([clean, code](rt::Canvas& c) { library::art::grimyMirror(c, kBox, clean, code); }, {0, 0, kW, kH});
        auto img = host().render(kW, kH);
        EXPECT_TRUE(img) << "rendering needs the Cairo backend";
        return img ? img->pixels : std::vector<std::uint32_t>(kW * kH, 0);
    }
    std::shared_ptr<rt::Shape> shape;
};

// Pixels within the columns [x0, x1) that differ by more than a trace between two pictures.
int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int x0, int x1) {
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = x0; x < x1; ++x) {
            std::uint32_t p = a[y * kW + x], q = b[y * kW + x];
            int d = 0;
            for (int s : {0, 8, 16}) d = std::max(d, std::abs(int((p >> s) & 0xff) - int((q >> s) & 0xff)));
            n += d > 6;
        }
    return n;
}

TEST_F(MirrorGrimeTest, TheCodeShowsOnlyWhereTheGrimeIsWiped) {
    const char* code = library::views::kMirrorHint;
    // Fully grimy: the code leaves no trace at all.
    EXPECT_EQ(differing(mirror(0, code), mirror(0, ""), 0, kW), 0) << "the code reads through the grime";
    // Wiped to the middle: the left half of the code shows, nothing of the right half.
    double gx = kBox.x + 20 + (kBox.width - 40) * 0.5;
    auto half = mirror(0.5, code), halfBlank = mirror(0.5, "");
    EXPECT_GT(differing(half, halfBlank, 0, int(gx)), 200);
    EXPECT_EQ(differing(half, halfBlank, int(gx) + 1, kW), 0);
    // Wiped: the whole code shows, on both halves of the glass.
    auto clean = mirror(1, code), cleanBlank = mirror(1, "");
    EXPECT_GT(differing(clean, cleanBlank, 0, int(gx)), 200);
    EXPECT_GT(differing(clean, cleanBlank, int(gx) + 1, kW), 200);
}

}  // namespace
