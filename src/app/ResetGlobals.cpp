#include "ads/AdIosUtil.h"
#include "ads/AdIosUtil_video.h"
#include "ads/ManifestUtil_IOS.h"
#include "ane/ResetGlobals.h"
#include "app/Launch.h"
#include "controller/manager/KeyboardManager.h"
#include "debug/Debug.h"
#include "events/Dispatcher.h"
#include "game/Data.h"
#include "model/BuildConfig.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "model/ane/GameFlurry.h"
#include "utils/Mobile.h"
#include "utils/RateUtil_dovo_ane.h"
#include "utils/ShareUtil.h"

namespace app {

// Each owner of globals adds its reset here.
void resetGlobals() {
    model::LibConsts::resetForTest();
    model::BuildConfig::resetForTest();
    events::Dispatcher::resetForTest();
    controller::KeyboardManager::resetForTest();
    utils::Mobile::resetForTest();
    debug::Debug::resetForTest();
    ads::ManifestUtil_IOS::resetForTest();
    ads::ManifestUtil_IOS::resetPromotionForTest();
    ads::AdIosUtil::resetForTest();
    ads::AdIosUtil_video::resetForTest();
    model::GameFlurry::resetForTest();
    ane::resetGlobals();
    utils::ShareUtil::resetForTest();
    model::GameURLs::resetForTest();
    utils::RateUtil_dovo_ane::resetForTest();
    game::Data::resetForTest();
}

}  // namespace app
