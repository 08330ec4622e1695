#pragma once
// The device keys: back opens the quit dialog instead of leaving the app; in debug builds menu
// shows and hides the performance monitor; home and key-up do nothing.
#include <memory>

#include "rt/Events.h"

namespace debug { class MovieMonitor; }

namespace controller {

class KeyboardManager {
  public:
    static KeyboardManager& getInstance();
    // Installs the key-down and key-up handlers on the stage (once at start).
    void initialize();
    void onKeyDown(rt::Event& e);
    void onKeyUp(rt::Event& e);

    // The monitor made by the first menu press of a debug build, if any.
    std::shared_ptr<debug::MovieMonitor> monitor;

    static void resetForTest();
};

}  // namespace controller
