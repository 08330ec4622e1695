// The game in a browser page: page options, host and the game session, as in the other
// executables. There is no loop of our own: the page calls ihw_turn when something is due (a
// timer, a frame of an animation, input, a download's answer) and nothing is scheduled while
// nothing is. The splash goes on screen first, straight from its art; the game is built on the
// turn after the browser has shown it.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "boot/Session.h"
#include "debug/Debug.h"
#include "debug/StateDump.h"
#include "game/Symbol2_1.h"
#include "library/art/ViewPictures.h"
#include "rt/App.h"
#include "rt/Damage.h"
#include "rt/FramePacer.h"
#include "rt/Log.h"
#include "rt/Renderer.h"
#include "rt/Runtime.h"
#include "rt/Store.h"
#include "web/Bridge.h"
#include "web/EmbeddedConfig.h"
#include "web/PageOptions.h"
#include "web/TestHooks.h"
#include "web/WebCanvas.h"
#include "web/WebHost.h"

using namespace platform::web;

namespace {

struct Page {
    WebHost host;
    std::shared_ptr<CommandBuffer> commands = std::make_shared<CommandBuffer>();
    WebCanvas canvas{commands, 0};
    // What changed on screen since the last frame: only those parts are drawn again (the
    // canvas keeps the rest), and a change nobody can see (under a hidden clip) draws nothing.
    rt::DamageTracker damage;
    int backingW = 0, backingH = 0;
    rt::FramePacer pacer;
    long long framesDrawn = 0, turns = 0;
    bool exitLogged = false;
    boot::GameOptions game;
    boot::Session session;
    bool booted = false;
    int activeBeforeBoot = -1;  // a visibility change that came before the game was built
};
Page* page = nullptr;

// The game is built and running: input and questions from the page reach it.
bool ready() { return page && page->booted; }

void scheduleNext() {
    if (!rt::Runtime::get().started()) return;
    double due = page->pacer.plan();
    ihw_schedule(std::isfinite(due) ? due : -1);
}

// Each view's backdrop is the game clip's own art for its frame: kept in an offscreen canvas,
// so a frame with an animation replays one picture instead of the whole wall.
void markStaticLayers() {
    if (auto* g = game::gameClip()) g->cacheOwnArt = true;
}

void render() {
    rt::Runtime& r = rt::Runtime::get();
    int size[2] = {0, 0};
    ihw_backing_size(size);
    if (size[0] != page->backingW || size[1] != page->backingH) {
        page->backingW = size[0];
        page->backingH = size[1];
        page->damage.reset();  // a resized canvas starts blank
    }
    markStaticLayers();
    rt::Damage d = page->damage.collect(r.stage(), r.overlay());
    if (!d.full && d.rects.empty()) {
        r.clearDirty();
        return;
    }
    // A partial frame draws only inside the changed parts, widened to whole device pixels so no
    // seam shows, and skips whatever lies wholly outside them.
    if (d.full)
        rt::renderStage(page->canvas, size[0], size[1]);
    else
        rt::renderStageIn(page->canvas, size[0], size[1], rt::damageBoxes(d, size[0], size[1]));
    page->commands->flush();
    WebCanvas::endFrame();
    page->framesDrawn++;
}

// The page's first frame: the splash art over the whole stage, before anything of the game
// exists (its symbol draws this art at the stage's size). The game's own first frame, a turn
// later, draws the same picture under its timer.
void drawSplash() {
    int size[2] = {0, 0};
    ihw_backing_size(size);
    WebCanvas& c = page->canvas;
    c.save();
    c.setTransform(rt::Matrix{});
    c.scale(size[0] / rt::kStageWidth, size[1] / rt::kStageHeight);
    library::art::drawSplash(c);
    c.restore();
    page->commands->flush();
    WebCanvas::endFrame();
    page->framesDrawn++;
    ihw_first_frame();
}

// The game itself: runtime, stores, settings, every symbol and the splash's timer.
void bootGame() {
    page->booted = true;
    page->session.start(page->host, page->game);
    if (page->activeBeforeBoot == 0) rt::Runtime::get().post([] { rt::App::instance().deactivate(); });
}

// Input after an idle wait: the clock catches up first. While turns run every animation frame
// (a drag, an animation) the next turn delivers it in time, and a pointer move costs no turn.
void catchUp() { page->pacer.catchUp(emscripten_get_now()); }

void postPointer(int kind, rt::Point p) {
    catchUp();
    rt::Runtime::get().post([kind, p] {
        rt::Stage& s = rt::Runtime::get().stage();
        switch (kind) {
            case 0: s.pointerDown(p); break;
            case 1: s.pointerMove(p); break;
            case 2: s.pointerUp(p); break;
            case 4:
                s.cancelPress();
                s.pointerUp(p);
                break;
            default: s.pointerLeave(); break;
        }
    });
}

}  // namespace

namespace platform::web {
void (*installTestHooks)() = nullptr;
bool gameReady() { return ready(); }
long long framesDrawn() { return page ? page->framesDrawn : 0; }
long long turnsRun() { return page ? page->turns : 0; }
rt::Json gameState() { return debug::stateJson(); }
void gameTrace(const char* text) {
    const bool was = debug::Debug::enabledBrowserConsole;
    debug::Debug::enabledBrowserConsole = true;
    debug::Debug::trace("WEB", {text});
    debug::Debug::enabledBrowserConsole = was;
}
}  // namespace platform::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void ihw_turn(double nowMs) {
    if (!page) return;
    if (!page->booted) bootGame();
    rt::Runtime& r = rt::Runtime::get();
    page->turns++;
    page->pacer.turn(nowMs);
    if (rt::App::instance().exitRequested() && !page->exitLogged) {
        page->exitLogged = true;
        rt::SharedObject::flushAll();
        rt::logLine("web: the game quit; leaving the page");
        ihw_leave();
    }
    if (r.needsRedraw()) render();
    scheduleNext();
}

EMSCRIPTEN_KEEPALIVE void ihw_pointer(int kind, double x, double y) {
    if (!ready() || !std::isfinite(x) || !std::isfinite(y)) return;
    postPointer(kind, {std::clamp(x, 0.0, rt::kStageWidth), std::clamp(y, 0.0, rt::kStageHeight)});
    ihw_schedule(0);
}

EMSCRIPTEN_KEEPALIVE void ihw_wheel(double x, double y, double notches) {
    if (!ready() || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(notches) || notches == 0) return;
    rt::Point p{std::clamp(x, 0.0, rt::kStageWidth), std::clamp(y, 0.0, rt::kStageHeight)};
    catchUp();
    rt::Runtime::get().post([p, notches] { rt::Runtime::get().stage().pointerWheel(p, notches); });
    ihw_schedule(0);
}

EMSCRIPTEN_KEEPALIVE void ihw_key(int key, int down) {
    if (!ready()) return;
    rt::Key k = key == 1 ? rt::Key::Back : key == 2 ? rt::Key::Menu : key == 3 ? rt::Key::Home : rt::Key::None;
    if (k == rt::Key::None) return;
    catchUp();
    rt::Runtime::get().post([k, down] {
        rt::Stage& s = rt::Runtime::get().stage();
        if (down)
            s.keyDown(k);
        else
            s.keyUp(k);
    });
    ihw_schedule(0);
}

EMSCRIPTEN_KEEPALIVE void ihw_reveal(int on) {
    if (!ready()) return;
    catchUp();
    rt::Runtime::get().post([on] { rt::Runtime::get().setReveal(on != 0); });
    ihw_schedule(0);
}

EMSCRIPTEN_KEEPALIVE void ihw_active(int on) {
    if (!page) return;
    if (!page->booted) {
        page->activeBeforeBoot = on;
        return;
    }
    rt::Runtime::get().post([on] {
        if (on)
            rt::App::instance().activate();
        else
            rt::App::instance().deactivate();
    });
    // A hidden page gets no animation frames: the turn that delivers this runs at once, so
    // the game can pause and its stores are written before the page may be discarded.
    ihw_turn(emscripten_get_now());
}

EMSCRIPTEN_KEEPALIVE void ihw_resized() {
    if (!ready()) return;
    rt::Runtime::get().markDirty();
    ihw_schedule(0);
}

}  // extern "C"

int main() {
    rt::setLogToStderr(false);
    rt::setLogSink([](const std::string& line) { ihw_console(line.c_str()); });
    ihw_install();
    if (installTestHooks) installTestHooks();

    PageOptions opts = readPageOptions();
    page = new Page();  // lives as long as the page
    page->host.fetch().onAnswer = [] { ihw_schedule(0); };
    // A picture's pixels changed in place: nothing in the tree says where, so all is redrawn.
    page->host.onPictureDecoded = [] {
        page->damage.reset();
        rt::Runtime::get().markDirty();
        ihw_schedule(0);
    };

    // Debug's console switch writes to this page's console.
    debug::Debug::browserConsole = [](const std::string& line, bool isError) { ihw_page_console(line.c_str(), isError); };
    boot::GameOptions& game = page->game;
    std::string error;
    if (boot::checkDevice(opts.device, error))
        game.device = opts.device;
    else
        rt::logLine("web: " + error + " in the page address; using " + game.device);
    game.language = opts.language;
    game.manifestUrl = opts.manifestUrl;
    game.studioUrl = opts.studioUrl;
    game.configText = embeddedConfig();
    // The first picture goes out now, not an animation frame later; the game is built once the
    // browser has shown it.
    drawSplash();
    ihw_schedule_after_paint();
    return 0;
}
