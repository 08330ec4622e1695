// The whole app on the stand-ins: the back key opens the quit dialog and the session start
// reaches the analytics file in the data folder.
#include <fstream>

#include "AneFixture.h"
#include "boot/Session.h"
#include "rt/App.h"
#include "rt/Dialogs.h"
#include "rt/Stage.h"

namespace anetest {
namespace {

struct LaunchTest : AneTest {
    void SetUp() override {
        AneTest::SetUp();
        platform::headless::HeadlessOptions opts;
        opts.dataDir = tempDir();
        opts.realHttp = false;  // no server: the manifest download fails and the app goes on
        restart(opts);
        boot::GameOptions o;
        o.dataDir = tempDir();
        o.configPath = std::string(IRONHOLD_SOURCE_DIR) + "/config/build.json";
        game = boot::launchGame(o);
        advance(6000);  // past the splash
    }
    void TearDown() override {
        game.reset();
        AneTest::TearDown();
    }
    std::shared_ptr<app::GameApp> game;
};

TEST_F(LaunchTest, BackKeyOpensTheQuitDialogAndYesExits) {
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(rt::Dialogs::isOpen());
    stage().keyDown(rt::Key::Back);
    advance(50);
    ASSERT_TRUE(rt::Dialogs::isOpen());
    EXPECT_EQ(rt::Dialogs::current()->title, "Quit Game");
    ASSERT_TRUE(rt::Dialogs::press("No"));
    advance(50);
    EXPECT_FALSE(rt::Dialogs::isOpen());
    EXPECT_FALSE(rt::App::instance().exitRequested());
    stage().keyDown(rt::Key::Back);
    advance(50);
    ASSERT_TRUE(rt::Dialogs::press("Yes"));
    advance(50);
    EXPECT_TRUE(rt::App::instance().exitRequested());
}

TEST_F(LaunchTest, SessionStartIsWrittenToTheAnalyticsFile) {
    std::ifstream in(tempDir() + "/analytics.jsonl");
    ASSERT_TRUE(in.good());
    bool started = false;
    for (std::string line; std::getline(in, line);) {
        auto j = rt::parseJson(line);
        ASSERT_TRUE(j.has_value()) << line;
        if ((*j)["function"] == "logEvent" && (*j)["args"][0] == "Game started") started = true;
    }
    EXPECT_TRUE(started);
}

}  // namespace
}  // namespace anetest
