// Drawing cost of the game's views on the offscreen Cairo canvas, at 800x480 and 1920x1080:
// - a frame of a view whose static layers are cached while one animation runs (the cell door
//   swinging in its close-up: a new frame of the door every iteration), drawn as the desktop
//   window draws it (only the damaged rectangles over the last picture) and drawn whole;
// - a frame of the ending's fade (the night under the clearing veil, over the view it leaves);
// - a frame of a close-up whose small objects glint (the clock moving on frame by frame);
// - the first draw of a view with nothing of it cached (its clips built afresh, its backdrop
//   drawn for the first time), also with every solved state of the walls shown.
// Each at the stage's high and low rendering quality (third argument 1: low).
// Also the synthesis of the sounds at start.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "boot/Session.h"
#include "game/Data.h"
#include "game/Symbol2_1.h"
#include "library/views/ViewLayout.h"
#include "library/sound/Sounds.h"
#include "platform/cairo/SurfaceCanvas.h"
#include "platform/headless/HeadlessHost.h"
#include "rt/Damage.h"
#include "rt/Log.h"
#include "rt/MovieClip.h"
#include "rt/Renderer.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"

namespace {

struct Game {
    std::unique_ptr<platform::headless::HeadlessHost> host;
    boot::Session session;
    std::shared_ptr<app::GameApp> doc;
    Game() {
        rt::setLogToStderr(false);
        platform::headless::HeadlessOptions o;
        o.realHttp = false;
        host = std::make_unique<platform::headless::HeadlessHost>(o);
        boot::GameOptions game;
        game.language = "en";
        game.ads = platform::extensions::AdMode::None;
        game.configPath = std::string(IRONHOLD_SOURCE_DIR) + "/config/build.json";
        doc = session.start(*host, game);
        host->advance(5200);
    }
    ~Game() {
        doc.reset();
        session.end();
    }
    void quality(const benchmark::State& state) {
        rt::Runtime::get().stage().quality = state.range(2) ? rt::StageQuality::Low : rt::StageQuality::High;
    }
    void go(const std::string& label) {
        doc->gameMc->gotoAndStop(label);
        host->advance(50);
    }
};

// partial: only the damaged rectangles are drawn (the window's frames); else the whole stage.
void cachedViewWithOneAnimation(benchmark::State& state, bool partial) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Game g;
    g.quality(state);
    g.go("zoom28");
    auto door = g.doc->gameMc->child<rt::MovieClip>("Zzzasx_279");
    if (!door) {
        state.SkipWithError("no cell door in zoom28");
        return;
    }
    platform::cairo::SurfaceCanvas surface(w, h);
    rt::DamageTracker damage;
    damage.collect(rt::Runtime::get().stage(), rt::Runtime::get().overlay());
    rt::renderStage(surface.canvas(), w, h);  // the static layers
    int frame = 2;
    double drawn = 0;
    for (auto _ : state) {
        door->gotoAndStop(frame);
        frame = frame >= 24 ? 2 : frame + 1;
        rt::Damage d = damage.collect(rt::Runtime::get().stage(), rt::Runtime::get().overlay());
        if (partial && !d.full) {
            surface.cairoCanvas().reset();
            auto boxes = rt::damageBoxes(d, w, h);
            for (const auto& b : boxes) drawn += double(b.w) * b.h;
            rt::renderStageIn(surface.canvas(), w, h, boxes);
        } else {
            drawn += double(w) * h;
            rt::renderStage(surface.canvas(), w, h);
        }
        surface.flush();
    }
    // The share of the picture drawn per frame.
    state.counters["drawn"] = benchmark::Counter(drawn / (double(w) * h), benchmark::Counter::kAvgIterations);
}
void BM_CachedViewWithOneAnimation(benchmark::State& state) { cachedViewWithOneAnimation(state, true); }
void BM_CachedViewWithOneAnimationWhole(benchmark::State& state) { cachedViewWithOneAnimation(state, false); }

// The ending's fade: the night outside over the whole stage while the white veil over it clears,
// a frame of the veil per iteration, drawn as the window draws it (the damaged rectangles).
void BM_EndingFade(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Game g;
    g.quality(state);
    game::Data::set("D4_move", true);
    g.go("main2");
    auto ending = g.doc->gameMc->child<rt::MovieClip>("sdkccopy3_313");
    if (!ending) {
        state.SkipWithError("no ending in main2");
        return;
    }
    ending->gotoAndStop(30);
    platform::cairo::SurfaceCanvas surface(w, h);
    rt::DamageTracker damage;
    damage.collect(rt::Runtime::get().stage(), rt::Runtime::get().overlay());
    rt::renderStage(surface.canvas(), w, h);
    int frame = 31;
    for (auto _ : state) {
        ending->gotoAndStop(frame);
        frame = frame >= 54 ? 30 : frame + 1;
        rt::Damage d = damage.collect(rt::Runtime::get().stage(), rt::Runtime::get().overlay());
        surface.cairoCanvas().reset();
        if (d.full) rt::renderStage(surface.canvas(), w, h);
        else rt::renderStageIn(surface.canvas(), w, h, rt::damageBoxes(d, w, h));
        surface.flush();
    }
}

// A close-up with small objects waiting to be taken (the bookshelf: plate I and the match),
// each glinting in turn: the clock moves a frame per iteration and the stage is drawn.
void BM_CachedViewWithGlints(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Game g;
    g.quality(state);
    g.go("zoom37");
    platform::cairo::SurfaceCanvas surface(w, h);
    rt::renderStage(surface.canvas(), w, h);
    for (auto _ : state) {
        g.host->advance(1000.0 / 24);
        rt::renderStage(surface.canvas(), w, h);
        surface.flush();
    }
}

// The same view with nothing moving: what a frame costs beside the animation itself.
void BM_CachedViewStill(benchmark::State& state) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Game g;
    g.quality(state);
    g.go("zoom28");
    if (const char* hide = std::getenv("HIDE"))
        for (auto& ch : g.doc->gameMc->children())
            if (std::string(hide).find("," + ch->name() + ",") != std::string::npos) ch->setVisible(false);
    platform::cairo::SurfaceCanvas surface(w, h);
    rt::renderStage(surface.canvas(), w, h);
    for (auto _ : state) {
        rt::renderStage(surface.canvas(), w, h);
        surface.flush();
    }
}

// The first draw of each view in turn, one per iteration (only the draw is timed): alternating
// between views, each draw meets one whose clips and backdrop are new.
void firstDraws(benchmark::State& state, Game& g, const std::vector<const char*>& views) {
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    platform::cairo::SurfaceCanvas surface(w, h);
    std::size_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.go(views[n++ % views.size()]);
        state.ResumeTiming();
        rt::renderStage(surface.canvas(), w, h);
        surface.flush();
    }
}

void BM_FirstDrawOfAView(benchmark::State& state) {
    Game g;
    g.quality(state);
    firstDraws(state, g, {"main1", "main2"});
}

// The same for close-ups on the stone backdrop (poster, bunk, niche).
void BM_FirstDrawOfACloseUp(benchmark::State& state) {
    Game g;
    firstDraws(state, g, {"zoom58", "zoom33", "zoom32"});
}

// The same with every solved state of the walls shown (their layers drawn over the walls).
void BM_FirstDrawOfASolvedWall(benchmark::State& state) {
    Game g;
    for (const auto& l : library::views::viewLayers()) game::Data::set(l.flag, l.shownWhen);
    firstDraws(state, g, {"main1", "main2", "main4"});
}

void BM_SoundSynthesis(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(library::sound::musicLoop());
        benchmark::DoNotOptimize(library::sound::arrowStep());
        benchmark::DoNotOptimize(library::sound::itemChime());
    }
}

}  // namespace

BENCHMARK(BM_CachedViewWithOneAnimation)->Args({800, 480, 0})->Args({800, 480, 1})->Args({1920, 1080, 0})->Args({1920, 1080, 1})->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CachedViewWithOneAnimationWhole)->Args({1920, 1080, 0})->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EndingFade)->Args({1920, 1080, 0})->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_CachedViewWithGlints)->Args({800, 480, 0})->Args({1920, 1080, 0})->Args({1920, 1080, 1})->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_CachedViewStill)->Args({800, 480, 0})->Args({800, 480, 1})->Args({1920, 1080, 0})->Args({1920, 1080, 1})->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstDrawOfAView)->Args({800, 480, 0})->Args({800, 480, 1})->Args({1920, 1080, 0})->Args({1920, 1080, 1})->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstDrawOfACloseUp)->Args({800, 480, 0})->Args({1920, 1080, 0})->Unit(benchmark::kMillisecond)->Iterations(21)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstDrawOfASolvedWall)->Args({800, 480, 0})->Args({1920, 1080, 0})->Unit(benchmark::kMillisecond)->Iterations(21)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_SoundSynthesis)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
