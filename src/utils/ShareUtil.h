#pragma once
// Store pages, the more-games target, the review page, the share flow and the walkthrough,
// share and sequel prompts, with their texts in the device language.
#include <string>

namespace utils {

struct ShareUtil {
    // Subscribes share_1 to "yesShare" on the app-wide dispatcher.
    static void init();

    // Opens the store page of another app (China: the manifest's sequel_app address).
    static void gotoMarket(const std::string& appId = "");
    static void MOREGAMES();
    static void MOREGAMES_LIST() { MOREGAMES(); }
    static void ALL_GAMES();
    static void more_chartboost_game() { ALL_GAMES(); }
    // The review page, or the more-games target when rating is switched off.
    static void rate();

    // The hint button: the walkthrough, or first the rate-for-walkthrough prompt.
    static void walkthrough();
    static void showWalkthrough();
    static void walkthrough_ignore_rate();
    static void showWalkthrough_ignore_rate();

    // The share flow: the message with the own page, handed to the share extension.
    static void share_1();
    static std::string shareMessage();
    static void shareOnFacebook(const std::string& text);
    static void shareOnTwitter(const std::string& text);
    static void shareOnWeibo(const std::string& text);
    static void share(const std::string& text);

    // Share prompts; "Yes" runs yesShare.
    static void shareToGetReward();
    static void share_only();
    static void askForHelp();
    static void yesShare();
    static void delayToGiveShareReward();
    static void giveShareReward();

    // The one-time sequel prompt; true when it was shown.
    static bool trySequel();

    // Which of five texts the device language picks: 0 English, 1 zh-CN, 2 zh-TW, 3 ru, 4 it.
    static int languageSlot();
    // The text of the device language: zh-CN, zh-TW, ru and it have their own, others English.
    static std::string inLanguage(const std::string& en, const std::string& cn, const std::string& tw,
                                  const std::string& ru, const std::string& it);
    // The same for texts written in the code: only the chosen one becomes a string.
    static std::string inLanguage(const char* en, const char* cn, const char* tw, const char* ru, const char* it);
    // The display name of the device language.
    static const std::string& appName();

    static void resetForTest();
};

}  // namespace utils
