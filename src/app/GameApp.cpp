#include "app/GameApp.h"

#include "game/Symbol2_1.h"
#include "model/BuildConfig.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "model/ane/MyStatistics.h"
#include "rt/Http.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"
#include "utils/DeviceUtil.h"

namespace app {
namespace {
GameApp* current = nullptr;
}

GameApp* gameApp() { return current; }

GameApp::GameApp() {
    using model::BuildConfig;
    using model::LibConsts;
    current = this;
    rt::Stage& stage = rt::Runtime::get().stage();

    LibConsts::SHARED_OBJECT_NAME = "Ironhold2_kqm_so";
    LibConsts::targetAppStore = LibConsts::TARGET_APP_STORE_GOOGLE;
    LibConsts::stage = &stage;
    LibConsts::root = this;
    LibConsts::isIOS = utils::DeviceUtil::isIOS();

    LibConsts::statistics = std::make_shared<model::MyStatistics>();
    LibConsts::statistics->initialize();

    LibConsts::WIDTH_FLA = rt::kStageWidth;
    LibConsts::HEIGHT_FLA = rt::kStageHeight;

    model::GameURLs::PLAY_APP_ID = BuildConfig::text("package_id");
    // A download that sends nothing for this long fails, and so does one not finished after the
    // total time; 60 s and 120 s unless the build says otherwise. Deliberately limits and not
    // "no time limit": the ads (and the promotion) start only when the manifest's fetch ends, so
    // a stalled or trickling server must not hold that start back for the whole run.
    double stallMs = 60000, totalMs = 120000;
    const rt::Json& cfg = BuildConfig::get();
    auto network = cfg.find("network");
    if (network != cfg.end() && network->is_object()) {
        auto v = network->find("stall_timeout_ms");
        if (v != network->end() && v->is_number() && v->get<double>() > 0) stallMs = v->get<double>();
        v = network->find("total_timeout_ms");
        if (v != network->end() && v->is_number() && v->get<double>() > 0) totalMs = v->get<double>();
    }
    rt::setHttpStallTimeoutMs(stallMs);
    rt::setHttpTotalTimeoutMs(totalMs);

    LibConsts::app_version = "1.0.0";
    LibConsts::APP_NAME_EN = BuildConfig::text("titles.en");
    LibConsts::APP_NAME_CN = BuildConfig::text("titles.zh-CN");
    LibConsts::APP_NAME_TW = BuildConfig::text("titles.zh-TW");
    LibConsts::APP_NAME_RU = LibConsts::APP_NAME_EN;
    LibConsts::APP_NAME_IT = LibConsts::APP_NAME_EN;
    LibConsts::isLandscape = true;
    LibConsts::isDebug = false;
    LibConsts::SPLASH_TIME = 5000;
    LibConsts::FLURRY_API_KEY_ANDROID = BuildConfig::text("analytics.flurry_key_android");

    if ((utils::DeviceUtil::isIOS() && utils::DeviceUtil::isLowAppleProduct()) || utils::DeviceUtil::isAndroid())
        stage.quality = rt::StageQuality::Low;

    startUp();

    addFrameScript(1, [this] {
        stop();
        gameMc = child<game::Symbol2_1>("gameMc");
        Game_Name = "";
        Game_url = "";
        WalkThrough_url = "";
    });
}

GameApp::~GameApp() {
    if (current == this) current = nullptr;
}

}  // namespace app
