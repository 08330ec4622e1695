#pragma once
// One run of the game, started the same way by every executable, benchmark and test: the
// runtime on a host, the stand-in extensions, the launch of the document object and the
// activation a phone sends at start; then the teardown that leaves nothing of the run behind.
#include <memory>

#include "app/GameApp.h"
#include "boot/GameOptions.h"

namespace rt {
class Host;
}

namespace boot {

// Registers the stand-in extensions (the options' ad mode, analytics into the data folder) and
// launches the game on the running runtime: the document object on the stage. A test fixture
// whose runtime is already started calls this alone; the caller owns the teardown then.
std::shared_ptr<app::GameApp> launchGame(const GameOptions& o);

class Session {
  public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { end(); }

    // Starts the runtime on host with the options' device and language, then launchGame() and
    // the start's activation, as a phone's runtime sends one (the launch counts, the screen
    // stays awake, the sound is on). The host must outlive the session's end.
    std::shared_ptr<app::GameApp> start(rt::Host& host, const GameOptions& o);
    // Writes the stores, drops the game, shuts the runtime down and drops every global of the
    // system, so the next start is as fresh as a new process. Nothing when not started.
    void end();

    const std::shared_ptr<app::GameApp>& game() const { return game_; }

  private:
    std::shared_ptr<app::GameApp> game_;
    bool started_ = false;
};

}  // namespace boot
