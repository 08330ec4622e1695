#include "model/ane/GameFlurry.h"

#include "rt/Log.h"

namespace model {

bool GameFlurry::inited = false;

void GameFlurry::init() { inited = true; rt::logLine("GameFlurry.init (pending)"); }
void GameFlurry::startSession() { if (!inited) init(); }
void GameFlurry::endSession() { if (!inited) init(); }
void GameFlurry::logEvent(const std::string&, const rt::Json&) { if (!inited) init(); }
void GameFlurry::logWhenClickFacebook() { logEvent("logWhenClickFacebook"); }
void GameFlurry::logWhenClickTwitter() { logEvent("logWhenClickTwitter"); }
void GameFlurry::logWhenClickWeibo() { logEvent("logWhenClickWeibo"); }
void GameFlurry::logWhenClickWeixin() { logEvent("logWhenClickWeixin"); }
void GameFlurry::logWhenClickRate() { logEvent("logWhenClickRate"); }
void GameFlurry::logWhenClickRateLater() { logEvent("logWhenClickRateLater"); }
void GameFlurry::logWhenClickRateCancel() { logEvent("logWhenClickRateCancel"); }
void GameFlurry::logWhenClickInstall(const std::string& app) { logEvent("logWhenClickInstall", {{"app", app}}); }
void GameFlurry::logWhenClickMoreGames(const std::string& url) { logEvent("logWhenClickMoreGames", {{"url", url}}); }
void GameFlurry::resetForTest() { inited = false; }

}  // namespace model
