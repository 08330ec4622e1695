#include "app/Root.h"

#include "ads/AdIosUtil.h"
#include "ads/ManifestUtil_IOS.h"
#include "app/Delay.h"
#include "app/Log.h"
#include "controller/manager/KeyboardManager.h"
#include "debug/MovieMonitor.h"
#include "model/LibConsts.h"
#include "model/ane/GameFlurry.h"
#include "rt/App.h"
#include "rt/Device.h"
#include "rt/Library.h"
#include "rt/Runtime.h"
#include "rt/Sound.h"
#include "rt/Time.h"
#include "utils/DeviceUtil.h"
#include "utils/Mobile.h"
#include "utils/RateUtil_dovo_ane.h"
#include "utils/ShareUtil.h"

namespace app {

using model::LibConsts;

Root::Root() = default;

Root::~Root() {
    rt::App::instance().removeEventListener(rt::ev::Activate, activateId_);
    rt::App::instance().removeEventListener(rt::ev::Deactivate, deactivateId_);
    if (LibConsts::root == this) LibConsts::root = nullptr;
}

rt::DisplayPtr Root::makeSplash() {
    rt::DisplayPtr pic = rt::create("Splash");
    rt::Stage& stage = rt::Runtime::get().stage();
    rt::Rect b = pic->localBounds();
    if (!b.empty()) {
        pic->setScaleX(stage.stageWidth() / b.width);
        pic->setScaleY(stage.stageHeight() / b.height);
        pic->setPosition(-b.x * pic->scaleX(), -b.y * pic->scaleY());
    }
    pic->setName("splash");
    pic->opaqueCover = true;  // the splash art fills the stage: nothing beneath it is drawn
    return pic;
}

void Root::startUp() {
    rt::Stage& stage = rt::Runtime::get().stage();
    // 1. The stage is aligned top-left and stretched exactly in both directions by the runtime.

    // 2. Platform by the manufacturer text.
    LibConsts::isIOS = utils::Mobile::isIOS();

    // 3. Tablet form on iOS: the exact aspect ratio of a tablet.
    if (LibConsts::isIOS) {
        double w = rt::device().screenWidth, h = rt::device().screenHeight;
        double ratio = LibConsts::isLandscape ? h / w : w / h;
        LibConsts::isTablet = ratio == LibConsts::IOS_IPAD_RATE;
    }

    // 4. The iOS version; only its first character decides iOS 7 and later.
    auto words = utils::DeviceUtil::osWords();
    if (words.size() >= 2 && words[0] == "iPhone" && words[1] == "OS") {
        LibConsts::os_version = words.size() > 2 ? words[2] : "";
        char first = LibConsts::os_version.empty() ? '\0' : LibConsts::os_version[0];
        LibConsts::isIOS7 = first >= '0' && first <= '9' && first - '0' >= 7;
    }

    // 5. The manifest loader: the cached or default manifest at once, then the remote load.
    manifest = std::make_shared<ads::ManifestUtil_IOS>();
    manifest->initialize("");

    // 6. The splash over everything on the stage (the document object stands beneath it).
    splash = makeSplash();
    stage.addChild(splash);

    // 7. Share, keys, rate prompt, lifecycle, audio mode, the splash timer.
    initialize();

    // 8. Analytics.
    model::GameFlurry::startSession();
}

void Root::initialize() {
    utils::ShareUtil::init();
    controller::KeyboardManager::getInstance().initialize();
    utils::RateUtil_dovo_ane::init();
    rt::App& a = rt::App::instance();
    activateId_ = a.addEventListener(rt::ev::Activate, [this](rt::Event& e) { onActivate(e); });
    deactivateId_ = a.addEventListener(rt::ev::Deactivate, [this](rt::Event& e) { onDeactivate(e); });
    a.setAmbientAudio(true);
    std::weak_ptr<int> alive = alive_;
    Delay::doIt(LibConsts::SPLASH_TIME, [this, alive] {
        if (alive.lock()) removeSplash();
    });
}

void Root::removeSplash() {
    if (splash) {
        if (auto* p = splash->parent()) p->removeChild(splash.get());
        if (auto* bmp = rt::as<rt::Bitmap>(splash.get())) bmp->setImage(nullptr);
        splash = nullptr;
    }
    if (utils::Mobile::isIOS() && LibConsts::isDebug) {
        m = std::make_shared<debug::MovieMonitor>();
        rt::Runtime::get().stage().addChild(m);
    }
    const auto& record = LibConsts::manifest;
    if (record && record->is_show_promotion_on_start && manifest) manifest->tryPromotion();
    // With the ads switched off no banner can come: the game view keeps its whole height.
    if (record && record->ad_enable_all && record->is_show_banner_on_game_view) {
        LibConsts::SCALE_Y = LibConsts::SCALE_Y_DEFAULT;
        if (!ads::ManifestUtil_IOS::is_already_show_banner_at_first) {
            ads::ManifestUtil_IOS::is_already_show_banner_at_first = true;
            ads::AdIosUtil::getInstance().showBannerAd(true);
        }
        if (LibConsts::root) LibConsts::root->setScaleY(LibConsts::SCALE_Y);
    }
}

void Root::onDeactivate(rt::Event&) {
    Log::traced("onDeactivate");
    LibConsts::isActvated = false;
    m_lastDeactiveTime = rt::getTimer();
    rt::SoundMixer::setVolume(0);
}

void Root::onActivate(rt::Event&) {
    Log::traced("onActivate");
    utils::RateUtil_dovo_ane::onAppActivate();
    LibConsts::isActvated = true;
    if (rt::getTimer() - m_lastDeactiveTime >= LibConsts::INTERVAL_FULLSCREEN_BETWEEN_ACTIVATTE_DEACTIVATE) {
        m_lastDeactiveTime = NO_DEACTIVATION;
        ads::AdIosUtil::getInstance().showInterstitialAd();
    }
    rt::App::instance().setKeepAwake(true);
    rt::SoundMixer::setVolume(1);
}

}  // namespace app
