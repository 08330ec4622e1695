/*
 * Runs one game at a time on the runtime: start() ends an earlier run, brings the runtime up and
 * launches the game, and end() takes it all down.
 */
#include "boot/Session.h"

#include "app/Launch.h"
#include "platform/extensions/StandIns.h"
#include "rt/App.h"
#include "rt/Runtime.h"
#include "rt/Store.h"

namespace boot {

std::shared_ptr<app::GameApp> launchGame(const GameOptions& o) {
    platform::extensions::registerStandIns(o.ads, o.dataDir);
    app::LaunchOptions lo;
    lo.configPath = o.configPath;
    lo.configText = o.configText;
    lo.manifestUrl = o.manifestUrl;
    lo.studioUrl = o.studioUrl;
    return app::launch(lo);
}

std::shared_ptr<app::GameApp> Session::start(rt::Host& host, const GameOptions& o) {
    end();
    rt::RuntimeOptions ro;
    ro.deviceProfile = o.device;
    ro.language = o.language;
    rt::Runtime::get().start(host, ro);
    // Set before the launch, so end() still shuts the runtime down if launchGame throws.
    started_ = true;
    game_ = launchGame(o);
    rt::App::instance().activate();
    return game_;
}

void Session::end() {
    if (!started_) return;
    started_ = false;
    if (rt::Runtime::get().started()) rt::SharedObject::flushAll();
    // The game is released while the runtime is still up.
    game_.reset();
    rt::Runtime::get().shutdown();
    app::resetGlobals();
}

}  // namespace boot
