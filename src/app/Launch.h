#pragma once
// Boot: registers the art and the classes, reads the per-build settings, and puts the document
// object on the stage.
#include <memory>
#include <string>

#include "app/GameApp.h"

namespace app {

struct LaunchOptions {
    std::string configPath;   // config/build.json; "" = IRONHOLD_CONFIG env or the default path
    std::string configText;   // the settings themselves, used instead of a file when not ""
    std::string manifestUrl;  // overrides the manifest base address from the config when not ""
    std::string studioUrl;    // the studio base address of this run when not "" (else config/env)
};

// Registers library symbols and system classes, creates the document object GameApp (which
// starts everything) and adds it to the runtime's stage. Call after rt::Runtime::start and after
// the stand-in extensions are registered.
std::shared_ptr<GameApp> launch(const LaunchOptions& o);
// Drops every global of the system (records, singletons) so a test or a restart starts fresh.
void resetGlobals();

}  // namespace app
