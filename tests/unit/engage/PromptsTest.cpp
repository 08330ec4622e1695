// The hint button's walkthrough and rate-for-walkthrough prompt, the walkthrough-video prompt,
// the share flow and share prompts, and the one-time sequel prompt.
#include "EngageFixture.h"
#include "ane/share/ShareExtension.h"
#include "events/Dispatcher.h"
#include "events/VexEvent.h"
#include "app/Classes.h"
#include "rt/Library.h"
#include "utils/ShareUtil.h"

namespace engagetest {
namespace {

using model::LibConsts;
using utils::ShareUtil;

// The tests here never put this address into the manifest themselves; they expect it from the
// set-up they start with.
constexpr const char* WALK = "http://127.0.0.1:8377/walkthrough.html";

using PromptsTest = EngageTest;

TEST_F(PromptsTest, DefaultManifestHidesTheRateButtonOpensTheWalkthroughAtOnceAndRateIsMoreGames) {
    ASSERT_FALSE(manifest().is_enable_illegal_rate);
    // rt::create() looks the button up by its name, so the classes have to be registered first.
    component_buttons::registerClasses();
    auto rateBtn = rt::create("RateBtn");
    EXPECT_FALSE(rateBtn->visible());

    ShareUtil::walkthrough();
    EXPECT_FALSE(rt::Dialogs::isOpen());
    EXPECT_EQ(opened(), std::vector<std::string>{WALK});
    // With rating switched off, walkthrough() skips the prompt but still records the game as
    // rated.
    EXPECT_TRUE(stats().isRated());

    rt::clearOpenedUrls();
    ShareUtil::rate();
    // Kept as a copy, because the list is cleared before the second call. Comparing both results
    // shows that rate() opens just what MOREGAMES() opens, and the last check ties that to
    // url_allgame.
    const std::vector<std::string> viaRate = opened();
    rt::clearOpenedUrls();
    ShareUtil::MOREGAMES();
    EXPECT_EQ(viaRate, opened());
    EXPECT_EQ(viaRate, std::vector<std::string>{manifest().url_allgame});

    // With rating on, a rate button built then shows.
    manifest().is_enable_illegal_rate = true;
    EXPECT_TRUE(rt::create("RateBtn")->visible());
}

TEST_F(PromptsTest, RateForWalkthroughPromptYesRatesAndTheNextPressOpensTheWalkthroughNoAsksAgain) {
    manifest().is_enable_illegal_rate = true;
    struct Case {
        const char* answer;
        bool rated;
        std::vector<std::string> openedByAnswer;
    };
    // "Yes" opens the store's review page and sets both flags, so the second press goes straight
    // to the walkthrough. "No" opens nothing and leaves the flags unset, so the second press asks
    // again.
    const Case cases[] = {{"Yes", true, {std::string(GOOGLE_DETAILS) + PACKAGE + "&reviewId=0"}}, {"No", false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Both flags are reset because the "Yes" round sets them, and with them set walkthrough()
        // would no longer ask.
        stats().isRated(false);
        stats().isAlreadyClickRatePromt(false);
        rt::clearOpenedUrls();
        ShareUtil::walkthrough();
        ASSERT_TRUE(rt::Dialogs::isOpen());
        EXPECT_EQ(dialog().title, "Rate");
        EXPECT_EQ(dialog().message, "Give us 5 star rate, you will get walkthrough!");
        EXPECT_EQ(dialog().buttons, (std::vector<std::string>{"No", "Yes"}));
        press(c.answer);
        EXPECT_EQ(opened(), c.openedByAnswer);
        EXPECT_EQ(stats().isRated(), c.rated);
        EXPECT_EQ(stats().isAlreadyClickRatePromt(), c.rated);

        rt::clearOpenedUrls();
        ShareUtil::walkthrough();
        EXPECT_EQ(rt::Dialogs::isOpen(), !c.rated);
        EXPECT_EQ(opened(), c.rated ? std::vector<std::string>{WALK} : std::vector<std::string>{});
        // Closes the prompt that the second press brought up after "No", so that none is left
        // open.
        if (rt::Dialogs::isOpen()) press("No");
    }
}

TEST_F(PromptsTest, PromptTextsFollowTheLanguageAndTheVideoPromptIsEnglishForRuAndIt) {
    manifest().is_enable_illegal_rate = true;
    // The number is filled into the reward message, so each language's text below has to contain a
    // 3.
    manifest().hints_share = 3;
    struct Case {
        const char* lang;
        const char* rateMessage;
        const char* videoTitle;
        const char* videoYes;
        const char* shareOnly;
        const char* rewardMessage;
        const char* helpTitle;
        const char* helpYes;
    };
    // French has no texts of its own and gets the English ones. Russian and Italian have their own
    // rate and share texts but the English title and button for the video prompt.
    const Case cases[] = {
        {"ru", "Дайте нам 5 играют главные роли тариф, вы получите ответ!", "Walkthrough", "YES",
         "Поделиться этой игрой с друзьями!", "Поделиться этой игрой с друзьями, вы получите 3 намек!",
         "обратитесь за помощью", "Yes"},
        {"it", "Dacci tasso di 5 stelle, si otterrà risposta!", "Walkthrough", "YES", "Condividi questo gioco ai tuoi amici!",
         "Condividi questo gioco ai tuoi amici, otterrete 3 suggerimento!", "Cercate aiuto", "Yes"},
        {"zh-TW", "给我们一个五星评价, 你將得到 通关秘籍!", "通關秘籍", "是", "分享此遊戲給你的朋友!", "分享此遊戲給你的朋友, 你將得到3 個 提示!",
         "尋求幫助", "求助小伙伴"},
        {"fr", "Give us 5 star rate, you will get walkthrough!", "Walkthrough", "YES", "Share the game to your friends!",
         "Share the game to your friends, you will get 3 hint!", "Ask For Help", "Yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        language(c.lang);
        // The rate prompt comes up again in each round because "No" leaves the game unrated.
        ShareUtil::walkthrough();
        EXPECT_EQ(dialog().message, c.rateMessage);
        press("No");
        ShareUtil::walkthrough_ignore_rate();
        EXPECT_EQ(dialog().title, c.videoTitle);
        ASSERT_EQ(dialog().buttons.size(), 2u);
        EXPECT_EQ(dialog().buttons[0], c.videoYes);
        // The video prompt lists its accepting button first, so refusing means button 1. The help
        // prompt has it second, so there button 0 refuses. The labels change with the language,
        // which is why the buttons are pressed by position.
        press(dialog().buttons[1]);
        ShareUtil::share_only();
        EXPECT_EQ(dialog().message, c.shareOnly);
        press("No");
        ShareUtil::shareToGetReward();
        EXPECT_EQ(dialog().message, c.rewardMessage);
        press("No");
        ShareUtil::askForHelp();
        EXPECT_EQ(dialog().title, c.helpTitle);
        EXPECT_EQ(dialog().buttons[1], c.helpYes);
        press(dialog().buttons[0]);
    }
    // Every prompt in the loop was refused, so not a single page may have been opened.
    EXPECT_TRUE(opened().empty());
}

TEST_F(PromptsTest, WalkthroughVideoPromptOpensTheWalkthroughWithoutCountingAsRated) {
    ShareUtil::walkthrough_ignore_rate();
    EXPECT_EQ(dialog().message, "Do you want see the walkthrough video now?");
    EXPECT_EQ(dialog().buttons, (std::vector<std::string>{"YES", "NO"}));
    press("YES");
    EXPECT_EQ(opened(), std::vector<std::string>{WALK});
    // This is the difference from walkthrough(), which opens the same page with the default
    // manifest but marks the game as rated.
    EXPECT_FALSE(stats().isRated());
}

TEST_F(PromptsTest, EnglishAndroidShareMessageCharacterForCharacter) {
    ShareUtil::share_1();
    auto calls = callsTo(ane::ShareExtension::EXTENSION_ID);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].function, "shareText");
    // Spelled out piece by piece so that every blank and sign counts: "Try to beat my Highscore
    // in: #Ironhold EN# for android @ " followed by the store address with the package name.
    const std::string message = std::string("Try to beat my Highscore in: ") + "#" + "Ironhold EN" + "#" + " for " +
                                "android" + " @" + " " + GOOGLE_DETAILS + PACKAGE;
    EXPECT_EQ(calls[0].args, (std::vector<rt::Json>{"Ironhold EN", message, "Share"}));
}

TEST_F(PromptsTest, ShareLinkByPlatformLanguageAndStore) {
    manifest().app_link = "http://127.0.0.1:8377/cn/market/own.html";
    model::GameURLs::APPLE_APP_ID = "99";
    struct Case {
        bool ios;
        const char* lang;
        const char* store;
        std::string tail;
    };
    // The platform decides first: on iOS the link is built from APPLE_APP_ID although the store is
    // set to "google". On Android, zh-CN takes app_link from the manifest, "amazon" has its own
    // address, and "samsung" ends up with the Google address.
    const Case cases[] = {
        {true, "en", "google", "#Ironhold EN# for ios @ https://itunes.apple.com/app/id99?mt=8"},
        {false, "zh-CN", "google", "#铁牢CN# for android @ http://127.0.0.1:8377/cn/market/own.html"},
        {false, "ru", "amazon", "#Ironhold RU# for android @ http://www.amazon.com/gp/mas/dl/android?p=" + std::string(PACKAGE)},
        {false, "it", "samsung", "#Ironhold IT# for android @ " + std::string(GOOGLE_DETAILS) + PACKAGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        LibConsts::isIOS = c.ios;
        language(c.lang);
        LibConsts::targetAppStore = c.store;
        const std::string m = ShareUtil::shareMessage();
        // The opening words are not compared, only the end of the message. A message shorter than
        // the tail would make the unsigned subtraction wrap and substr() throw, so the length is
        // checked first.
        ASSERT_GE(m.size(), c.tail.size());
        EXPECT_EQ(m.substr(m.size() - c.tail.size()), c.tail);
    }
}

TEST_F(PromptsTest, ShareYesSharesASecondLaterThroughTheYesShareEventAndCountsAsRated) {
    ShareUtil::init();
    ShareUtil::share_only();
    press("Yes");
    // The game counts as rated as soon as "Yes" is pressed, before anything has been shared.
    EXPECT_TRUE(stats().isRated());
    EXPECT_TRUE(callsTo(ane::ShareExtension::EXTENSION_ID).empty());
    // With the 50 ms the press itself takes, nothing has been shared after 950 ms, and the share
    // has to be there by 1050 ms.
    advance(900);
    EXPECT_TRUE(callsTo(ane::ShareExtension::EXTENSION_ID).empty());
    advance(100);
    EXPECT_EQ(callsTo(ane::ShareExtension::EXTENSION_ID).size(), 1u);

    // "No" shares nothing.
    ShareUtil::askForHelp();
    press("No");
    advance(2000);
    // The count is still the one from the first share: 2000 ms are well past the delay, so a share
    // caused by "No" would have been added.
    EXPECT_EQ(callsTo(ane::ShareExtension::EXTENSION_ID).size(), 1u);
}

TEST_F(PromptsTest, ShareRewardIsAnnouncedSixSecondsLater) {
    int announced = 0;
    events::Dispatcher::eventDispatcher().addEventListener(events::VexEvent::SHARE_COMPLETE,
                                                           [&](rt::Event&) { ++announced; });
    ShareUtil::delayToGiveShareReward();
    // No button is pressed here, so the limit can be checked to the millisecond: silent at 5999,
    // announced once at 6000.
    advance(5999);
    EXPECT_EQ(announced, 0);
    advance(1);
    EXPECT_EQ(announced, 1);
}

TEST_F(PromptsTest, SequelPromptShowsUntilAcceptedOnce) {
    manifest().sequel_app = "air.sequel";
    // The return value tells whether a prompt was put up. "No" leaves isAlreadyTrySequel() false,
    // so the next call asks again; "Yes" sets it, and from then on the call returns false and
    // opens nothing.
    EXPECT_TRUE(ShareUtil::trySequel());
    EXPECT_EQ(dialog().title, "Next Ironhold EN");
    EXPECT_EQ(dialog().message, "Continue to challenge the second part! <<Ironhold EN>>");
    press("No");
    EXPECT_FALSE(stats().isAlreadyTrySequel());
    EXPECT_TRUE(ShareUtil::trySequel());
    press("Yes");
    EXPECT_EQ(opened(), std::vector<std::string>{std::string(GOOGLE_DETAILS) + "air.sequel"});
    EXPECT_TRUE(stats().isAlreadyTrySequel());
    EXPECT_FALSE(ShareUtil::trySequel());
    EXPECT_FALSE(rt::Dialogs::isOpen());
}

TEST_F(PromptsTest, WithoutTheTwoButtonAlertNoPromptShowsAndNothingFollows) {
    rt::ExtensionRegistry::instance().setEnabled(false);
    manifest().is_enable_illegal_rate = true;
    // With rating on, walkthrough() has to ask first. As the prompt cannot appear, it must neither
    // open the page nor mark the game as rated.
    ShareUtil::walkthrough();
    ShareUtil::share_only();
    EXPECT_FALSE(rt::Dialogs::isOpen());
    EXPECT_TRUE(opened().empty());
    EXPECT_FALSE(stats().isRated());
    // The registry is a single shared instance, so it is switched on again for the tests that
    // follow. The checks above are EXPECTs, which do not leave the test early and skip this line.
    rt::ExtensionRegistry::instance().setEnabled(true);
}

}  // namespace
}  // namespace engagetest
