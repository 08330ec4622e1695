/*
 * Fronts the single MyFlurry instance, setting it up on the first operation that needs it.
 * Starting, ending and logging each test the shared flag first, and the click helpers get the same
 * test through logEvent(). The app version, platform and keys come from LibConsts, so those must
 * be filled before the first call.
 */
#include "model/ane/GameFlurry.h"

#include "model/LibConsts.h"
#include "model/ane/MyFlurry.h"
#include "rt/Device.h"
#include "app/RegisterReset.h"

namespace model {

bool GameFlurry::inited = false;

// Sets the analytics up but opens no session; that takes startSession().
void GameFlurry::init() {
    inited = true;
    MyFlurry& f = MyFlurry::getInstance();
    f.initialize();
    f.setAppVersion(LibConsts::app_version);
    f.eventLoggingEnabled(true);
    f.sessionContinueSeconds(100);
}

void GameFlurry::startSession() {
    if (!inited) init();
    MyFlurry& f = MyFlurry::getInstance();
    // The platform is read at this moment, so isIOS must be settled before the session starts.
    f.startSession(LibConsts::isIOS ? LibConsts::FLURRY_API_KEY_IOS : LibConsts::FLURRY_API_KEY_ANDROID);
    f.logEvent("Game started", {{"width", rt::device().screenWidth}, {"height", rt::device().screenHeight}});
}

// The order matters: the closing event is logged while the session is still open, and the instance
// is disposed last because endSession() still needs it.
void GameFlurry::endSession() {
    if (!inited) init();
    MyFlurry& f = MyFlurry::getInstance();
    f.logEvent("Flurry stoped");
    f.endSession();
    f.dispose();
}

void GameFlurry::logEvent(const std::string& name, const rt::Json& params) {
    if (!inited) init();
    MyFlurry::getInstance().logEvent(name, params);
}

void GameFlurry::logWhenClickFacebook() { logEvent("logWhenClickFacebook"); }
void GameFlurry::logWhenClickTwitter() { logEvent("logWhenClickTwitter"); }
void GameFlurry::logWhenClickWeibo() { logEvent("logWhenClickWeibo"); }
void GameFlurry::logWhenClickWeixin() { logEvent("logWhenClickWeixin"); }
void GameFlurry::logWhenClickRate() { logEvent("logWhenClickRate"); }
void GameFlurry::logWhenClickRateLater() { logEvent("logWhenClickRateLater"); }
void GameFlurry::logWhenClickRateCancel() { logEvent("logWhenClickRateCancel"); }
// The double braces build a record with one member, such as {"app": "x"}.
void GameFlurry::logWhenClickInstall(const std::string& app) { logEvent("logWhenClickInstall", {{"app", app}}); }
void GameFlurry::logWhenClickMoreGames(const std::string& url) { logEvent("logWhenClickMoreGames", {{"url", url}}); }

// Resets the instance together with the flag, so the next operation runs init() on a fresh start.
void GameFlurry::resetForTest() {
    inited = false;
    MyFlurry::resetForTest();
}

namespace {
IRONHOLD_REGISTER_RESET(&GameFlurry::resetForTest)
}  // namespace

}  // namespace model
