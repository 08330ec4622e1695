// The browser tests' hooks (web/TestHooks.h): the game's state, where an object is and whether a
// player could tap it, a benchmark animation and a trace line. Linked into the test build only.
#include "web/TestHooks.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "rt/Inspect.h"
#include "rt/Runtime.h"
#include "rt/Display.h"
#include "rt/Tween.h"
#include "web/Bridge.h"

using namespace platform::web;

namespace {
std::string answer;  // text handed to the page by ihw_state / ihw_rect

// Set before main runs, so main publishes the test object.
[[maybe_unused]] const bool registered = [] {
    installTestHooks = ihw_test_install;
    return true;
}();
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* ihw_state() {
    if (!gameReady()) return "{}";
    rt::Json s = gameState();
    s["drawn"] = framesDrawn();
    s["turns"] = turnsRun();
    s["clock"] = rt::Runtime::get().now();
    s["next"] = rt::Runtime::get().nextDue();
    // Stores and the log hold outside text: invalid UTF-8 is replaced, never thrown.
    answer = s.dump(-1, ' ', false, rt::Json::error_handler_t::replace);
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* ihw_rect(const char* path) {
    if (!gameReady() || !path) return "{}";
    rt::DisplayObject* o = rt::findPath(path);
    answer = (o ? rt::rectJson(*o) : rt::Json::object()).dump();
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE void ihw_debug_trace(const char* text) {
    if (text) gameTrace(text);
}

// For the benchmark: a marker slides across the stage for this long (a tween over the
// current view), then goes.
EMSCRIPTEN_KEEPALIVE void ihw_bench_tween(double seconds) {
    if (!gameReady() || !(seconds > 0)) return;
    auto marker = std::make_shared<rt::Shape>();
    marker->setName("benchMarker");
    marker->mouseEnabled = false;
    marker->setPainter([](rt::Canvas& c) {
        c.setFill(rt::Color::rgb(0xF2B84B, 0.9));
        c.beginPath();
        c.arc(0, 0, 24, 0, 6.283185307179586);
        c.fill();
    }, {-24, -24, 48, 48});
    marker->setPosition(160, 240);
    rt::Runtime::get().stage().addChild(marker);
    rt::TweenProps to;
    to.x = 760;
    std::weak_ptr<rt::Shape> weak = marker;
    rt::Tween::to(marker, seconds, to, rt::Ease::Linear, [weak] {
        if (auto m = weak.lock()) rt::Runtime::get().stage().removeChild(m.get());
    });
    ihw_schedule(0);
}

}  // extern "C"
