// Art kept as layers looks the same as art drawn straight onto the stage, also where a painter
// draws past its object's bounds (the furniture buttons' drop shadows, strokes, glows), where a
// painter leaves canvas state set for the children, and where bounds fall between pixels.
#include <cstdlib>
#include <utility>
#include <vector>

#include "ScenesFixture.h"
#include "platform/cairo/SurfaceCanvas.h"
#include "rt/Renderer.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"

namespace scenestest {
namespace {

using platform::cairo::SurfaceCanvas;

class CachedArtTest : public ScenesTest {
  protected:
    static constexpr int W = 1200, H = 720;  // a desktop window: 1.5 pixels a stage unit

    static std::vector<std::uint32_t> draw() {
        SurfaceCanvas s(W, H);
        rt::renderStage(s.canvas(), W, H);
        s.flush();
        std::vector<std::uint32_t> p(size_t(W) * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) p[size_t(y) * W + x] = s.pixel(x, y);
        return p;
    }
    using Flags = std::vector<std::pair<bool, bool>>;
    // Turns layer caching off in the whole subtree, saving the flags in tree order.
    static void uncache(rt::DisplayObject& o, Flags& saved) {
        saved.push_back({o.cacheOwnArt, o.cacheAsBitmap});
        o.cacheOwnArt = o.cacheAsBitmap = false;
        if (auto* c = dynamic_cast<rt::Container*>(&o))
            for (auto& ch : c->children()) uncache(*ch, saved);
    }
    static void recache(rt::DisplayObject& o, const Flags& saved, size_t& i) {
        o.cacheOwnArt = saved[i].first;
        o.cacheAsBitmap = saved[i].second;
        ++i;
        if (auto* c = dynamic_cast<rt::Container*>(&o))
            for (auto& ch : c->children()) recache(*ch, saved, i);
    }
    static int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        int n = 0;
        for (size_t k = 0; k < a.size(); ++k)
            for (int sh = 0; sh < 32; sh += 8)
                if (std::abs(int((a[k] >> sh) & 0xFF) - int((b[k] >> sh) & 0xFF)) > 2) {
                    ++n;
                    break;
                }
        return n;
    }
};

TEST_F(CachedArtTest, CachedAndUncachedDrawingsOfAViewMatch) {
    play();
    // Walls and close-ups with the furniture buttons, dial locks, a niche and glinting pickups.
    for (const char* view : {"main1", "main2", "zoom28", "zoom37"}) {
        go(view);
        rt::renderCacheClear();
        auto cached = draw();
        auto kept = draw();  // from the layers the first drawing left
        Flags saved;
        uncache(rt::Runtime::get().stage(), saved);
        auto direct = draw();
        size_t i = 0;
        recache(rt::Runtime::get().stage(), saved, i);
        EXPECT_EQ(differing(cached, direct), 0) << view << ": drawn through new layers vs straight";
        EXPECT_EQ(differing(kept, direct), 0) << view << ": drawn from kept layers vs straight";
    }
}

}  // namespace
}  // namespace scenestest
