#pragma once
// Registers the reset of a file's process-wide state (rt/GlobalReset.h), for the programs that
// run more than one session in a process: the tests, the driver and the desktop build. A web
// page runs one session for its whole life, so the web build leaves the registrations out, and
// with them the resets that only they reach.
#include "rt/GlobalReset.h"

#if defined(__EMSCRIPTEN__)
#define IRONHOLD_REGISTER_RESET(fn)
#else
#define IRONHOLD_REGISTER_RESET(fn) const rt::GlobalReset registered(fn);
#endif
