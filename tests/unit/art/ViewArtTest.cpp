// The pictures of the game: every view of the game clip renders offscreen with real ink, no two
// views look alike, and the synthesised sounds are long enough, audible and loop without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/Launch.h"
#include "game/Data.h"
#include "game/Symbol2_1.h"
#include "rt/MovieClip.h"
#include "library/Library.h"
#include "library/game/GameFrames.h"
#include "library/sound/Sounds.h"
#include "platform/extensions/StandIns.h"
#include "rt/Sound.h"
#include "support/Headless.h"
#include "LaunchedGame.h"

namespace {

constexpr int kW = 400, kH = 240;

struct Picture {
    std::string label;
    std::vector<std::uint32_t> px;
};

class ViewArtTest : public LaunchedGame {
  protected:
    Picture render(const std::string& label) {
        doc->gameMc->gotoAndStop(label);
        advance(50);
        auto img = host().renderStageImage(kW, kH);
        EXPECT_TRUE(img) << "no picture of " << label;
        return {label, img ? img->pixels : std::vector<std::uint32_t>{}};
    }
};

int channelDiff(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int s : {0, 8, 16}) d = std::max(d, std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)));
    return d;
}

// Distinct colours (quantised to 5 bits a channel) in the scene part of the picture.
size_t colours(const Picture& p) {
    std::set<std::uint32_t> seen;
    for (int y = 0; y < kH; ++y)
        for (int x = kW * 130 / 800; x < kW; ++x) seen.insert(p.px[y * kW + x] & 0xf8f8f8);
    return seen.size();
}

// Share of pixels that differ clearly between two pictures.
double differing(const Picture& a, const Picture& b) {
    size_t n = 0;
    for (size_t i = 0; i < a.px.size(); ++i) n += channelDiff(a.px[i], b.px[i]) > 24;
    return double(n) / double(a.px.size());
}

TEST_F(ViewArtTest, EveryViewIsDrawnAndNoTwoViewsLookAlike) {
    // One label per frame (the title has two).
    std::map<int, std::string> views;
    for (const auto& l : library::game::gameLabels()) views.emplace(l.frame, l.name);
    ASSERT_GE(views.size(), 45u);

    std::vector<Picture> pictures;
    for (const auto& [frame, label] : views) {
        Picture p0 = render(label);
        // "game" only passes on to the view the play-through resumes at: nothing of its own.
        if (doc->gameMc->currentFrameLabel() != label) {
            EXPECT_EQ(label, "game") << "showing " << label << " moved on to " << doc->gameMc->currentFrameLabel();
            continue;
        }
        pictures.push_back(p0);
        const Picture& p = pictures.back();
        ASSERT_EQ(p.px.size(), size_t(kW * kH)) << label;
        // A painted view has gradients, materials and objects: many colours, not a flat fill.
        EXPECT_GE(colours(p), 40u) << label << " looks blank";
    }
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(differing(pictures[i], pictures[j]), 0.02)
                << pictures[i].label << " and " << pictures[j].label << " render alike";
}

TEST_F(ViewArtTest, TheLitCandleStandsOnItsHolder) {
    // Under the bunk, once the candle is lit: the candle stands on the holder's cup, so beside
    // the holder's stem (between cup and dish) nothing of the candle's white wax shows.
    game::Data::set("i26_Hit", true);
    doc->gameMc->gotoAndStop("zoom15");
    advance(50);
    auto corner = std::dynamic_pointer_cast<rt::MovieClip>(doc->gameMc->getChildByName("B"));
    ASSERT_TRUE(corner);
    ASSERT_EQ(corner->currentFrame(), corner->totalFrames());
    auto holder = corner->getChildByName("f");
    ASSERT_TRUE(holder);
    const rt::Rect h = holder->getBounds();
    auto img = host().renderStageImage(800, 480);
    ASSERT_TRUE(img);
    int wax = 0, above = 0;
    const double cx = h.x + h.width / 2;
    auto waxy = [&](int x, int y) {
        std::uint32_t p = img->pixels[y * 800 + x];
        return ((p >> 16) & 0xff) > 190 && ((p >> 8) & 0xff) > 180 && (p & 0xff) > 150;
    };
    for (int y = int(h.y + 26); y < int(h.bottom() - 26); ++y)
        for (int dx : {-9, -8, 8, 9}) wax += waxy(int(cx) + dx, y);
    for (int y = int(h.y - 40); y < int(h.y); ++y)
        for (int dx : {-4, 4}) above += waxy(int(cx) + dx, y);
    EXPECT_EQ(wax, 0) << "the candle shows beside the holder's stem";
    EXPECT_GT(above, 20) << "no candle on the holder's cup";
}

TEST_F(ViewArtTest, TheBottleIsOpenOnceTheClothIsWetted) {
    // The cloth is wetted at the bottle's mouth: the cap is screwed on before and lies off after.
    auto capPixels = [&](bool wetted) {
        game::Data::set("i18_Hit", wetted);
        doc->gameMc->gotoAndStop("about");
        doc->gameMc->gotoAndStop("iner3");
        advance(50);
        auto mouth = std::dynamic_pointer_cast<rt::MovieClip>(doc->gameMc->getChildByName("B"));
        EXPECT_TRUE(mouth);
        if (!mouth) return std::vector<std::uint32_t>{};
        EXPECT_EQ(mouth->currentFrame(), wetted ? mouth->totalFrames() : 1);
        rt::Point a = mouth->localToGlobal({86, 2}), b = mouth->localToGlobal({134, 8});
        auto img = host().renderStageImage(800, 480);
        std::vector<std::uint32_t> px;
        for (int y = int(a.y); img && y < int(b.y); ++y)
            for (int x = int(a.x); x < int(b.x); ++x) px.push_back(img->pixels[y * 800 + x]);
        return px;
    };
    auto shut = capPixels(false), open = capPixels(true);
    ASSERT_EQ(shut.size(), open.size());
    ASSERT_FALSE(shut.empty());
    size_t changed = 0;
    for (size_t i = 0; i < shut.size(); ++i) changed += channelDiff(shut[i], open[i]) > 40;
    EXPECT_GT(changed, shut.size() / 2) << "the cap still sits on the neck after the cloth was wetted";
}

TEST_F(ViewArtTest, TheOpenLockerAndTheOpenSafeLookDifferentInside) {
    for (const char* f : {"num1_Corrected", "num4_Corrected", "i13_Hit", "coin_taken2", "coin_taken4", "ky_taken4"})
        game::Data::set(f, true);
    Picture locker = render("zoom36"), safe = render("zoom35");
    // Inside the doors' frames (the two clips stand in the same place).
    size_t n = 0, all = 0;
    for (int y = kH * 120 / 480; y < kH * 330 / 480; ++y)
        for (int x = kW * 290 / 800; x < kW * 710 / 800; ++x, ++all) n += channelDiff(locker.px[y * kW + x], safe.px[y * kW + x]) > 24;
    EXPECT_GT(double(n) / double(all), 0.1) << "the locker and the safe have the same inside";
}

TEST_F(ViewArtTest, TitleTextFollowsTheLanguage) {
    // Chinese and Cyrillic titles render their own glyphs: the pictures differ from English.
    Picture en = render("start");
    std::vector<Picture> others;
    for (const char* lang : {"zh-CN", "ru"}) {
        TearDown();
        runtimeOptions.language = lang;
        SetUp();
        others.push_back(render("start"));
        EXPECT_GT(differing(en, others.back()), 0.003) << "the title in " << lang << " looks like the English one";
    }
    EXPECT_GT(differing(others[0], others[1]), 0.003);
}

// Mean brightness (0..1) of a part of the picture, given in stage units.
double brightness(const Picture& p, double x0, double y0, double x1, double y1) {
    double sum = 0;
    int n = 0;
    for (int y = int(y0 * kH / 480); y < int(y1 * kH / 480); ++y)
        for (int x = int(x0 * kW / 800); x < int(x1 * kW / 800); ++x, ++n) {
            std::uint32_t c = p.px[y * kW + x];
            sum += (0.299 * ((c >> 16) & 0xff) + 0.587 * ((c >> 8) & 0xff) + 0.114 * (c & 0xff)) / 255;
        }
    return n ? sum / n : 0;
}

TEST_F(ViewArtTest, EachWallIsLitAsOneRoom) {
    // One lamp lights the cell: the third of a back wall furthest from it is darker, but never
    // so dark that what stands there is lost (it keeps most of the lit third's brightness).
    for (const char* wall : {"main1", "main2", "main3", "main4"}) {
        Picture p = render(wall);
        ASSERT_EQ(p.px.size(), size_t(kW * kH));
        double left = brightness(p, 172, 20, 367, 360), right = brightness(p, 563, 20, 758, 360);
        EXPECT_GT(std::min(left, right), 0.7 * std::max(left, right))
            << wall << ": left third " << left << ", right third " << right;
        EXPECT_GT(std::min(left, right), 0.18) << wall << " is too dark";
    }
}

double peak(const rt::PcmBuffer& b) {
    int m = 0;
    for (auto s : b.samples) m = std::max(m, std::abs(int(s)));
    return m / 32768.0;
}

TEST(SoundSynthesis, MusicLoopsForHalfAMinuteWithoutAClickAndEffectsAreAudible) {
    auto music = library::sound::musicLoop();
    ASSERT_TRUE(music);
    EXPECT_GE(music->durationMs(), 30000.0);
    EXPECT_GT(peak(*music), 0.2);
    // The end runs into the start: no jump between the last and the first sample.
    int last = music->samples[music->samples.size() - 2], first = music->samples[0];
    EXPECT_LT(std::abs(last - first), 2000);
    // The second half is the tense one: louder than the calm first half.
    auto rms = [&](size_t from, size_t to) {
        double sum = 0;
        for (size_t i = from; i < to; ++i) sum += double(music->samples[i]) * music->samples[i];
        return std::sqrt(sum / double(to - from));
    };
    size_t half = music->samples.size() / 2;
    EXPECT_GT(rms(half, music->samples.size()), rms(0, half) * 1.1);
    for (auto fx : {library::sound::arrowStep(), library::sound::itemChime()}) {
        ASSERT_TRUE(fx);
        EXPECT_GT(fx->durationMs(), 50.0);
        EXPECT_LT(fx->durationMs(), 1500.0);
        EXPECT_GT(peak(*fx), 0.1);
    }
}

// An output that plays nothing gets the music as silence of its full length: how long it plays
// still counts, so it plays until the music's own end.
using HeadlessMusic = support::HeadlessTest;
TEST_F(HeadlessMusic, IsSilenceAsLongAsTheMusic) {
    library::registerSounds();
    const double length = library::sound::musicLoop()->durationMs();
    rt::Sound("soundBg").play(0, 1);
    auto& out = host().nullAudio();
    ASSERT_EQ(out.playCount(), 1);
    const auto* voice = out.voice(1);
    ASSERT_TRUE(voice && voice->buffer);
    EXPECT_EQ(voice->buffer->durationMs(), length);
    EXPECT_EQ(peak(*voice->buffer), 0.0);
    advance(length - 50);
    EXPECT_TRUE(out.isPlaying(1));
    advance(100);
    EXPECT_FALSE(out.isPlaying(1));
}

}  // namespace
