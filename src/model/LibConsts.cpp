/*
 * Defines the process-wide settings and object references with their start values. The fields are
 * plain statics that callers read and write directly; only the manifest outcome goes through a
 * setter, because writing it also notifies listeners. Nothing here locks.
 */
#include "model/LibConsts.h"

#include "events/Dispatcher.h"
#include "events/VexEvent.h"
#include "app/RegisterReset.h"

namespace model {

// The stage and root are plain pointers that own nothing, so they must be cleared before their
// objects go away. The three below share ownership.
rt::Stage* LibConsts::stage = nullptr;
app::Root* LibConsts::root = nullptr;
std::shared_ptr<MyStatistics> LibConsts::statistics;
std::shared_ptr<ads::AdManifest> LibConsts::manifest;
std::shared_ptr<PromotionUtil_IOS> LibConsts::promotion;

// The start values from here on are repeated in resetForTest(); change both together, or a reset
// differs from a fresh start.
std::string LibConsts::targetAppStore = "google";
bool LibConsts::isIOS = false;
bool LibConsts::isIOS7 = false;
std::string LibConsts::os_version = "";
bool LibConsts::isTablet = false;
bool LibConsts::isLandscape = true;
bool LibConsts::isDebug = false;
std::string LibConsts::app_version = "1.0.0";
std::string LibConsts::SHARED_OBJECT_NAME = "";
std::string LibConsts::FLURRY_API_KEY_ANDROID = "";
std::string LibConsts::FLURRY_API_KEY_IOS = "";
std::string LibConsts::APP_NAME_EN;
std::string LibConsts::APP_NAME_CN;
std::string LibConsts::APP_NAME_TW;
std::string LibConsts::APP_NAME_RU;
std::string LibConsts::APP_NAME_IT;

double LibConsts::WIDTH_FLA = 640;
double LibConsts::HEIGHT_FLA = 480;
double LibConsts::SCALE_Y_DEFAULT = 1;
double LibConsts::SCALE_Y = 1;

int LibConsts::SPLASH_TIME = 3500;
bool LibConsts::isActvated = true;

bool LibConsts::isLoadMinifestOk_ = false;

bool LibConsts::isLoadMinifestOk() { return isLoadMinifestOk_; }

// The flag is stored before the event goes out, so a listener that asks isLoadMinifestOk() already
// sees the new value. Writing the same value again dispatches again.
void LibConsts::setIsLoadMinifestOk(bool value) {
    isLoadMinifestOk_ = value;
    rt::Event e = events::VexEvent::make(events::VexEvent::LOAD_MANIFEST_AD_OK, value);
    events::Dispatcher::eventDispatcher().dispatchEvent(e);
}

// Writes the manifest flag directly and not through the setter, so a reset sends no event to
// listeners.
void LibConsts::resetForTest() {
    stage = nullptr;
    root = nullptr;
    statistics.reset();
    manifest.reset();
    promotion.reset();
    targetAppStore = "google";
    isIOS = false;
    isIOS7 = false;
    os_version = "";
    isTablet = false;
    isLandscape = true;
    isDebug = false;
    app_version = "1.0.0";
    SHARED_OBJECT_NAME = "";
    FLURRY_API_KEY_ANDROID = "";
    FLURRY_API_KEY_IOS = "";
    APP_NAME_EN.clear();
    APP_NAME_CN.clear();
    APP_NAME_TW.clear();
    APP_NAME_RU.clear();
    APP_NAME_IT.clear();
    WIDTH_FLA = 640;
    HEIGHT_FLA = 480;
    SCALE_Y_DEFAULT = 1;
    SCALE_Y = 1;
    SPLASH_TIME = 3500;
    isActvated = true;
    isLoadMinifestOk_ = false;
}

namespace {
IRONHOLD_REGISTER_RESET(&LibConsts::resetForTest)
}  // namespace

}  // namespace model
