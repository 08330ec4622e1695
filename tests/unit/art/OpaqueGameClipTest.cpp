// The game clip's own art paints every pixel of the stage opaquely, in every view and at window
// sizes whose scale is not whole: marked as an opaque cover, it hides the stage's white ground
// and nothing shows through.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "LaunchedGame.h"
#include "game/Symbol2_1.h"
#include "library/game/GameFrames.h"
#include "rt/Runtime.h"

namespace {

class OpaqueGameClipTest : public LaunchedGame {};

TEST_F(OpaqueGameClipTest, EveryViewCoversTheWholeStage) {
    std::map<int, std::string> views;
    for (const auto& l : library::game::gameLabels()) views.emplace(l.frame, l.name);
    ASSERT_GE(views.size(), 45u);
    auto* clip = game::gameClip();
    ASSERT_TRUE(clip);
    ASSERT_TRUE(clip->opaqueCover) << "the game clip is not marked as an opaque cover";
    for (auto [w, h] : {std::pair{1000, 600}, std::pair{1366, 768}, std::pair{800, 480}}) {
        for (const auto& [frame, label] : views) {
            doc->gameMc->gotoAndStop(label);
            advance(50);
            auto img = host().renderStageImage(w, h);
            ASSERT_TRUE(img) << "no picture of " << label;
            int seen = 0;
            std::ostringstream where;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if ((img->pixels[static_cast<std::size_t>(y) * w + x] >> 24) != 0xFF && seen++ < 5)
                        where << " (" << x << "," << y << ")";
            EXPECT_EQ(seen, 0) << label << " at " << w << "x" << h << ": pixels not opaque at" << where.str();
        }
    }
}

}  // namespace
