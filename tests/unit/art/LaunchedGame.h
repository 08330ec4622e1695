#pragma once
// The whole game launched headless with the shipped settings and no ads, past its splash: the
// fixture of the tests that look at the game's pictures.
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "app/Launch.h"
#include "platform/extensions/StandIns.h"
#include "support/Headless.h"

class LaunchedGame : public support::HeadlessTest {
  protected:
    LaunchedGame() {
        hostOptions.realHttp = false;
        runtimeOptions.language = "en";
    }
    void SetUp() override {
        support::HeadlessTest::SetUp();
        platform::extensions::registerStandIns(platform::extensions::AdMode::None, "");
        app::LaunchOptions o;
        o.configPath = std::string(IRONHOLD_SOURCE_DIR) + "/config/build.json";
        doc = app::launch(o);
        advance(5200);  // past the splash
    }
    std::shared_ptr<app::GameApp> doc;
};
