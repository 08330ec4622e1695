// The whole app on the stand-ins: the back key opens the quit dialog (after closing what the
// system shows over the game) and the session start reaches the analytics file in the data
// folder.
#include <fstream>

#include "AneFixture.h"
#include "app/GameApp.h"
#include "boot/Session.h"
#include "game/Symbol2_1.h"
#include "rt/App.h"
#include "rt/Dialogs.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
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

// The end view shares by itself; the back key then closes what the system lays over the game
// (the interstitial that comes with the end view, then the share panel) one press at a time, and
// only a press with nothing of them left opens the quit dialog.
TEST_F(LaunchTest, BackKeyClosesTheEndViewsAdAndSharePanelBeforeTheQuitDialog) {
    ASSERT_NE(game, nullptr);
    game->gameMc->gotoAndStop("cong");
    advance(3000);
    rt::Container& overlay = rt::Runtime::get().overlay();
    auto shown = [&overlay](const char* name) { return overlay.getChildByName(name) != nullptr; };
    ASSERT_TRUE(shown("sharePanel"));
    ASSERT_TRUE(shown("testAdInterstitial"));
    const struct {
        bool ad, panel, dialog;
    } afterPress[] = {{false, true, false}, {false, false, false}, {false, false, true}};
    int press = 0;
    for (const auto& want : afterPress) {
        SCOPED_TRACE("back key press " + std::to_string(++press));
        EXPECT_FALSE(stage().keyDown(rt::Key::Back)) << "the default (leaving the app) ran";
        stage().keyUp(rt::Key::Back);
        advance(50);
        EXPECT_EQ(shown("testAdInterstitial"), want.ad);
        EXPECT_EQ(shown("sharePanel"), want.panel);
        EXPECT_EQ(rt::Dialogs::isOpen(), want.dialog);
    }
    ASSERT_TRUE(rt::Dialogs::isOpen());
    EXPECT_EQ(rt::Dialogs::current()->title, "Quit Game");
    EXPECT_TRUE(rt::logContains("Share panel: Cancel"));
    EXPECT_EQ(rt::clipboardText(), "");
    EXPECT_FALSE(rt::App::instance().exitRequested());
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
