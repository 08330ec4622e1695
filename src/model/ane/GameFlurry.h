#pragma once
// The static front of analytics: every operation makes sure the analytics are initialised first.
#include <string>

#include "rt/Json.h"

namespace model {

struct GameFlurry {
    static bool inited;

    static void init();
    static void startSession();
    static void endSession();
    static void logEvent(const std::string& name, const rt::Json& params = nullptr);

    static void logWhenClickFacebook();
    static void logWhenClickTwitter();
    static void logWhenClickWeibo();
    static void logWhenClickWeixin();
    static void logWhenClickRate();
    static void logWhenClickRateLater();
    static void logWhenClickRateCancel();
    static void logWhenClickInstall(const std::string& app);
    static void logWhenClickMoreGames(const std::string& url);

    static void resetForTest();
};

}  // namespace model
