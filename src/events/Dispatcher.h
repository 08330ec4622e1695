#pragma once
// The one app-wide event dispatcher, made at load and never replaced.
#include "rt/Events.h"

namespace events {

struct Dispatcher {
    static rt::EventDispatcher& eventDispatcher();
    // Drops every listener of the app's own event types (a fresh start in tests).
    static void resetForTest();
};

}  // namespace events
