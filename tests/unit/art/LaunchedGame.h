#pragma once
// The whole game launched headless with the shipped settings and no ads, past its splash: the
// fixture of the tests that look at the game's pictures.
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "boot/Session.h"
#include "support/Headless.h"

class LaunchedGame : public support::HeadlessTest {
  protected:
    LaunchedGame() {
        hostOptions.realHttp = false;
        runtimeOptions.language = "en";
    }
    void SetUp() override {
        support::HeadlessTest::SetUp();
        boot::GameOptions o;
        o.ads = platform::extensions::AdMode::None;
        o.configPath = std::string(IRONHOLD_SOURCE_DIR) + "/config/build.json";
        doc = boot::launchGame(o);
        advance(5200);  // past the splash
    }
    std::shared_ptr<app::GameApp> doc;
};
