// The quit dialog, the two-button variant and the native alert underneath, through the alert
// stand-ins and the runtime's dialogs.
#include "AneFixture.h"
#include "ads/ManifestUtil_IOS.h"
#include "ads/model/AdManifest.h"
#include "ane/dialog/PendingDialog.h"
#include "ane/dialog/TwoButtonAlert.h"
#include "model/LibConsts.h"
#include "model/ane/AneUtil.h"
#include "model/ane/MyDialogForIosAndAndroid.h"
#include "rt/App.h"
#include "rt/Dialogs.h"
#include "rt/Log.h"

namespace anetest {
namespace {

// The extension id under which the native alert's calls are recorded. callsTo filters the call
// record by it, so the showAlert checks below depend on this exact text.
constexpr const char* ALERT = "com.vex.ane.dialog.alert";

using DialogTest = AneTest;

TEST_F(DialogTest, QuitDialogShowsItsTextsAndEachAnswerDoesItsOwnThing) {
    struct Case {
        const char* press;
        bool exits;
        bool moreGames;
    };
    // One row for each of the dialog's three buttons, and at most one effect per row. "No" has
    // both flags false, so its pass proves that the answer neither exits nor opens a page.
    const Case cases[] = {{"No", false, false}, {"Yes", true, false}, {"More Games", false, true}};
    // A Google Play build whose manifest names one more-games page: that page, and no other.
    const std::string moreGamesPage = "http://127.0.0.1:9/more-games.html";
    auto m = std::make_shared<ads::AdManifest>();
    m->is_moregame_linkto_all_apps = false;
    m->is_moregame_target_one = true;
    m->url_moregame = moreGamesPage;
    // Deliberately different from url_moregame: if the wrong field were followed, the opened
    // address would not match moreGamesPage.
    m->url_allgame = "http://127.0.0.1:9/all-games.html";
    model::LibConsts::manifest = m;
    model::LibConsts::targetAppStore = model::LibConsts::TARGET_APP_STORE_GOOGLE;
    ads::ManifestUtil_IOS::cur_promotion_app_by_country.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        // App state, opened addresses, log and call record outlive a pass. Without these resets
        // the exit asked for by "Yes" would still be set in the "More Games" pass, and showAlert
        // would be counted twice in the second pass instead of once.
        rt::App::instance().reset();
        rt::clearOpenedUrls();
        rt::clearRecentLog();
        rt::ExtensionRegistry::instance().clearCalls();
        model::AneUtil::exitGame();
        ASSERT_TRUE(rt::Dialogs::isOpen());
        const rt::DialogSpec* d = rt::Dialogs::current();
        EXPECT_EQ(d->title, "Quit Game");
        EXPECT_EQ(d->message, "Are you sure you want quit the game?");
        EXPECT_EQ(d->buttons, (std::vector<std::string>{"More Games", "Yes", "No"}));
        // The native alert takes message, title, then the labels.
        auto shows = callsTo(ALERT, "showAlert");
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_EQ(shows[0].args, (std::vector<rt::Json>{"Are you sure you want quit the game?", "Quit Game",
                                                        rt::Json::array({"More Games", "Yes", "No"})}));
        ASSERT_TRUE(rt::Dialogs::press(c.press));
        advance(100);
        EXPECT_FALSE(rt::Dialogs::isOpen());
        EXPECT_EQ(rt::App::instance().exitRequested(), c.exits);
        EXPECT_EQ(rt::openedUrls(), c.moreGames ? std::vector<std::string>{moreGamesPage} : std::vector<std::string>{});
        // Whichever button was pressed, the answered dialog must leave no entry waiting.
        EXPECT_EQ(ane::pendingDialogCount(), 0);
    }
}

// A second exitGame neither replaces the first dialog nor is swallowed by it. Two alerts are
// recorded, answering one with "No" leaves the other open, and that one still reacts to "Yes".
TEST_F(DialogTest, EveryBackPressOpensAnotherQuitDialog) {
    model::AneUtil::exitGame();
    model::AneUtil::exitGame();
    EXPECT_EQ(callsTo(ALERT, "showAlert").size(), 2u);
    ASSERT_TRUE(rt::Dialogs::press("No"));
    advance(100);
    EXPECT_TRUE(rt::Dialogs::isOpen());
    ASSERT_TRUE(rt::Dialogs::press("Yes"));
    advance(100);
    EXPECT_TRUE(rt::App::instance().exitRequested());
}

TEST_F(DialogTest, ShowDialogPutsTheFourthArgumentFirstAndKeepsEachLabelsAction) {
    struct Case {
        const char* press;
        const char* ran;
    };
    for (const Case& c : {Case{"Alpha", "A"}, Case{"Beta", "B"}}) {
        SCOPED_TRACE(c.press);
        // The actions append instead of assigning, so an action that ran twice would give "AA",
        // and both running would give "AB" or "BA"; either fails the comparison.
        std::string ran;
        model::AneUtil::showDialog("T", "M", "Alpha", "Beta", [&] { ran += "A"; }, [&] { ran += "B"; });
        ASSERT_TRUE(rt::Dialogs::isOpen());
        // The labels swap places but keep their actions: "Alpha" is passed first and shown second,
        // yet pressing it must still run the "A" action.
        EXPECT_EQ(rt::Dialogs::current()->buttons, (std::vector<std::string>{"Beta", "Alpha"}));
        ASSERT_TRUE(rt::Dialogs::press(c.press));
        advance(100);
        EXPECT_EQ(ran, c.ran);
    }
}

TEST_F(DialogTest, APressWithoutAnActionOnlyCloses) {
    int ran = 0;
    // Three labels but a single action, which belongs to "One". "Three" has index 2, past the end
    // of the action list, and must close the dialog without running anything.
    model::MyDialogForIosAndAndroid::getInstance().showAlert("T", "M", {"One", "Two", "Three"},
                                                             {[&] { ++ran; }});
    ASSERT_TRUE(rt::Dialogs::press("Three"));
    advance(100);
    EXPECT_FALSE(rt::Dialogs::isOpen());
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(rt::logContains("NativeAlert answer 2 Three"));
}

TEST_F(DialogTest, TwoButtonAlertRunsTheActionOfThePressedButton) {
    std::string ran;
    ASSERT_TRUE(ane::TwoButtonAlert::show("Rate", "Like it?", "No", [&] { ran += "no"; }, "Yes",
                                          [&] { ran += "yes"; }));
    // Here the labels keep the order they were passed in, unlike showDialog. Only the four texts
    // reach the extension call; the two actions stay on the calling side.
    EXPECT_EQ(callsTo("com.vex.ane.dialog.twobutton", "show")[0].args,
              (std::vector<rt::Json>{"Rate", "Like it?", "No", "Yes"}));
    EXPECT_EQ(rt::Dialogs::current()->buttons, (std::vector<std::string>{"No", "Yes"}));
    ASSERT_TRUE(rt::Dialogs::press("Yes"));
    advance(100);
    EXPECT_EQ(ran, "yes");
}

TEST_F(DialogTest, NoDialogAndNoActionOnTheDesktopProfile) {
    rt::device() = rt::deviceProfile("desktop");
    useStandIns(platform::extensions::AdMode::Fill);
    bool ran = false;
    model::AneUtil::exitGame();
    // The refusal shows in the return value. Both actions set the same flag, so either of them
    // running would be noticed.
    EXPECT_FALSE(ane::TwoButtonAlert::show("T", "M", "No", [&] { ran = true; }, "Yes", [&] { ran = true; }));
    advance(100);
    EXPECT_FALSE(rt::Dialogs::isOpen());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(rt::ExtensionRegistry::instance().calls().empty());
}

}  // namespace
}  // namespace anetest
