#pragma once
// A headless runtime with the whole app launched on it: scripted HTTP (the manifest fetch fails
// at once, as with no server), the stand-in extensions filling every ad request.
#include <memory>
#include <string>

#include "boot/Session.h"
#include "support/Headless.h"

namespace shelltest {

class ShellApp : public support::HeadlessTest {
  protected:
    explicit ShellApp(std::string profile = "android-phone") {
        hostOptions.realHttp = false;
        runtimeOptions.deviceProfile = std::move(profile);
        runtimeOptions.language = "en";
    }
    // Extensions, then the document object, as the executables do.
    std::shared_ptr<app::GameApp> launchApp() {
        boot::GameOptions o;
        o.configPath = std::string(IRONHOLD_SOURCE_DIR) + "/config/build.json";
        doc = boot::launchGame(o);
        return doc;
    }
    std::shared_ptr<app::GameApp> doc;
};

}  // namespace shelltest
