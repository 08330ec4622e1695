// Cost of one desktop frame while a tween runs in a 1920x1080 window: the runtime turn, the
// Cairo drawing of the whole stage, the texture upload and the present. Also an idle turn
// (nothing changed: no drawing) and the drawing alone without the window.
// Starts the real game on the title.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "boot/Session.h"
#include "platform/cairo/SurfaceCanvas.h"
#include "rt/Display.h"
#include "rt/Log.h"
#include "rt/Renderer.h"
#include "rt/Runtime.h"
#include "rt/Tween.h"
#include "sdl/DesktopHost.h"
#include "sdl/DesktopOptions.h"
#include "sdl/GameWindow.h"

using namespace platform::sdl;

namespace {

struct Scene {
    std::unique_ptr<DesktopHost> host;
    std::unique_ptr<GameWindow> window;
    std::shared_ptr<rt::Shape> box;
    boot::Session session;

    Scene() {
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        rt::setLogToStderr(false);
        host = std::make_unique<DesktopHost>("");
        window = std::make_unique<GameWindow>();
        DesktopOptions o;
        o.width = 1920;
        o.height = 1080;
        window->open(o);
        boot::GameOptions game;
        game.ads = platform::extensions::AdMode::None;
        session.start(*host, game);
        // Past the splash to the title.
        for (int i = 0; i < 140; ++i) rt::Runtime::get().tick(50);
        box = std::make_shared<rt::Shape>();
        box->setPainter(
            [](rt::Canvas& c) {
                c.setFill(rt::Color::rgb(0xC04020));
                c.roundRect(0, 0, 120, 80, 12);
                c.fill();
            },
            {0, 0, 120, 80});
        rt::Runtime::get().stage().addChild(box);
        rt::TweenProps to;
        to.x = 680;
        to.y = 400;
        rt::Tween::to(box, 1e6, to, rt::Ease::Linear);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
};

// Built on first use, torn down in order by main (static destruction would run after SDL
// and the runtime's own statics are gone).
Scene* g_scene = nullptr;

Scene& scene() {
    if (!g_scene) g_scene = new Scene;
    return *g_scene;
}

void teardown() {
    if (!g_scene) return;
    g_scene->box.reset();
    g_scene->session.end();
    g_scene->window.reset();
    g_scene->host.reset();
    delete g_scene;
    g_scene = nullptr;
    SDL_Quit();
}

void BM_FrameWithTween1080p(benchmark::State& st) {
    Scene& s = scene();
    for (auto _ : st) {
        rt::Runtime::get().tick(1000.0 / 60);
        if (rt::Runtime::get().needsRedraw()) s.window->render();
    }
    st.counters["pixels"] = s.window->pixelWidth() * s.window->pixelHeight();
}
BENCHMARK(BM_FrameWithTween1080p)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same with every frame drawn and uploaded whole (what the damage tracking saves).
void BM_FrameWithTweenFullRedraw1080p(benchmark::State& st) {
    Scene& s = scene();
    s.window->setPartialRedraw(false);
    for (auto _ : st) {
        rt::Runtime::get().tick(1000.0 / 60);
        if (rt::Runtime::get().needsRedraw()) s.window->render();
    }
    s.window->setPartialRedraw(true);
}
BENCHMARK(BM_FrameWithTweenFullRedraw1080p)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_DrawOnly1080p(benchmark::State& st) {
    scene();
    platform::cairo::SurfaceCanvas frame(1920, 1080);
    for (auto _ : st) {
        frame.cairoCanvas().reset();
        rt::renderStage(frame.canvas(), 1920, 1080);
        frame.flush();
    }
}
BENCHMARK(BM_DrawOnly1080p)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_IdleTurn(benchmark::State& st) {
    Scene& s = scene();
    rt::Tween::killTweensOf(s.box.get());
    rt::Runtime::get().tick(16);
    if (rt::Runtime::get().needsRedraw()) s.window->render();
    int redraws = 0;
    for (auto _ : st) {
        rt::Runtime::get().tick(1000.0 / 24);
        if (rt::Runtime::get().needsRedraw()) {
            ++redraws;
            s.window->render();
        }
    }
    st.counters["redraws"] = redraws;
}
BENCHMARK(BM_IdleTurn)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    teardown();
    return 0;
}
