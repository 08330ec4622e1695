#pragma once
// The browser tests' hooks, linked into the test build of the page only (build-web/test/): the
// shipped page has none of them. src/TestHooks.cpp sets installTestHooks before main runs; main
// calls it once the page's listeners are in.
#include "rt/Json.h"

namespace platform::web {
extern void (*installTestHooks)();
// What the hooks read of the page and the game, from main (only a main sees the game; in the
// shipped page nothing calls these and the link drops them).
bool gameReady();
long long framesDrawn();
long long turnsRun();
// The game's state dump.
rt::Json gameState();
// One Debug trace line on channel "WEB" with its console switch on.
void gameTrace(const char* text);
}  // namespace platform::web

extern "C" {
// ---- Provided by the page (js/testhooks.js).
// Publishes window.ironhold, the object the browser tests and the benchmark read.
void ihw_test_install();

// ---- Called by the page (exported).
// The game's state as JSON text, valid until the next call.
const char* ihw_state();
// The stage rectangle of the object PATH names, as JSON ({} when missing).
const char* ihw_rect(const char* path);
// A tween of a marker over the stage for this many seconds (the benchmark's animation).
void ihw_bench_tween(double seconds);
// One trace line of Debug on channel "WEB" with its console switch on.
void ihw_debug_trace(const char* text);
}
