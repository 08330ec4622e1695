/*
 * Plays AdColony videos for one ad zone and turns the package's status texts into events on a
 * dispatcher shared by the adapters. AdBase::init() leads to updateManifest(), which fills the
 * limits, and then to _init(), which picks the ids, listens for status and configures the
 * extension. A show request holds banners back until onStatus() hears the end of the video.
 * Disposal comes in two steps: _dispose() announces it at once, and release() lets go of the
 * extension later, after which ext_ is null and calls on it are skipped.
 */
#include "ads/AdAdcolony.h"

#include <vector>

#include "ads/AdIosUtil.h"
#include "ads/SplitText.h"
#include "ads/model/AdPlatform.h"
#include "ane/adcolony/AdColonyExtension.h"
#include "app/Delay.h"
#include "app/Log.h"
#include "model/LibConsts.h"
#include "rt/Device.h"
#include "app/RegisterReset.h"

namespace ads {

namespace {

// Held by pointer so that resetForTest() can swap in a new dispatcher, which drops the listeners;
// references taken before that are then invalid.
std::unique_ptr<rt::EventDispatcher>& dispatcherSlot() {
    static std::unique_ptr<rt::EventDispatcher> d = std::make_unique<rt::EventDispatcher>();
    return d;
}

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

}  // namespace

rt::EventDispatcher& AdAdcolony::eventDispatcher() { return *dispatcherSlot(); }

void AdAdcolony::resetForTest() { dispatcherSlot() = std::make_unique<rt::EventDispatcher>(); }

namespace {
IRONHOLD_REGISTER_RESET(&AdAdcolony::resetForTest)
}  // namespace

AdAdcolony::AdAdcolony(std::shared_ptr<AdManifest> manifest)
    : AdNetworkAdapter(AdPlatform::ADCOLONY, std::move(manifest)), ext_(std::make_shared<ane::AdColonyExtension>()) {}

AdAdcolony::~AdAdcolony() {
    if (ext_ && statusListener_) ext_->removeEventListener(rt::ev::Status, statusListener_);
}

void AdAdcolony::updateManifest() {
    // The base call refills these same fields from the manifest, so it must come first or it would
    // undo the cut below.
    AdBase::updateManifest();
    // Videos only on Wi-Fi: off a Wi-Fi network the platform serves nothing in this run.
    if (_manifest && _manifest->is_show_adcolony_video_only_in_wifi && !rt::device().wifi) {
        _ad_enable_interstitial = false;
        _ad_show_interstitial_at_game_start = false;
        _ad_cache_interstitial = false;
        _ad_interstitial_times = 0;
    }
}

void AdAdcolony::_init() {
    const bool amazon = model::LibConsts::targetAppStore == model::LibConsts::TARGET_APP_STORE_AMAZON;
    if (amazon || !_manifest) {
        app_id = _ad_id1;
        zone_id = _ad_id2;
    } else {
        app_id = _manifest->ad_id1_google_adcolony;
        zone_id = _manifest->ad_id2_google_adcolony;
    }
    if (ext_ && ext_->isSupported()) {
        std::weak_ptr<AdBase> self = weak_from_this();
        // Registered before configure() so that a status sent during that call is heard. The weak
        // pointer keeps the extension from holding the adapter alive.
        statusListener_ = ext_->addEventListener(rt::ev::Status, [self](rt::Event& e) {
            if (auto s = self.lock()) static_cast<AdAdcolony*>(s.get())->onStatus(e);
        });
        ext_->configure(model::LibConsts::app_version, app_id, zone_id);
    } else {
        log("AdColony is not supported");
    }
    // Must precede AdBase::_init(), which hooks onto adInstance and does nothing without one.
    setAdInstance(ext_);
    AdBase::_init();
}

bool AdAdcolony::networkReady() { return ext_ && ext_->isVideoAvailable(zone_id); }

void AdAdcolony::showInterstitial_wrap_native() {
    log("plat.showInterstitial()");
    if (ext_ && ext_->isVideoAvailable(zone_id)) {
        AdIosUtil::is_banner_hide_when_show_video_ad = true;
        AdIosUtil::getInstance().hiddenBannerAd();
        ext_->showVideoAd(zone_id);
    }
}

void AdAdcolony::showOnFirstLoad() {
    if (ext_) ext_->showVideoAd(zone_id);
}

void AdAdcolony::cancelInterstitial() {
    if (ext_) ext_->cancelAd(zone_id);
}

void AdAdcolony::announce(const char* type) {
    rt::Event e(type);
    eventDispatcher().dispatchEvent(e);
}

void AdAdcolony::_dispose() {
    announce(FINISH_ALL_PLAYABLE_TIMES);
    std::weak_ptr<AdBase> self = weak_from_this();
    // The status listener stays on during the wait, so the end of a video still playing is heard.
    // If the adapter dies first, its destructor removes the listener.
    app::Delay::doIt(static_cast<int>(RELEASE_DELAY_MS), [self] {
        if (auto s = self.lock()) static_cast<AdAdcolony*>(s.get())->release();
    });
}

void AdAdcolony::release() {
    // Repeated _dispose() calls queue more than one release; the later ones stop here.
    if (!ext_) return;
    // Cancelling ends a video that may still be playing; its end will never be heard once the
    // extension is gone, so banners must not stay held back for the rest of the run.
    ext_->cancelAd(zone_id);
    AdIosUtil::is_banner_hide_when_show_video_ad = false;
    if (statusListener_) ext_->removeEventListener(rt::ev::Status, statusListener_);
    statusListener_ = 0;
    AdBase::_dispose();  // also stop hearing the ad events of the released object
    // Cleared only now, since AdBase::_dispose() needs it to remove its listeners.
    adInstance.reset();
    ext_->dispose();
    ext_.reset();
}

void AdAdcolony::onStatus(rt::Event& e) {
    app::Log::traced("AdColony status", e.level, e.code);
    if (e.level != "AdColony") return;
    const std::string& code = e.code;
    if (code == "AdStarted") {
        announce(INTERSTITIAL_PLAY_START);
    } else if (contains(code, "AdFinished")) {
        const auto pieces = splitText(code, '|');
        // "AdFinished|true" splits into two pieces and counts as played; a missing or different
        // second piece counts as a failure.
        if (pieces.size() >= 2 && pieces[1] == "true") {
            app::Log::traced("AdFinished: Ad Play Success");
            announce(INTERSTITIAL_PLAY_FINISHED);
            if (_interstitial_request_times >= _ad_interstitial_times) {
                logQuotaReached();
                sendDispose();
            }
        } else {
            app::Log::traced("AdFinished: Ad Play Fail");
        }
        // Banners may come back with the next banner request.
        AdIosUtil::is_banner_hide_when_show_video_ad = false;
    } else if (contains(code, "AdAvailabilityChange") && !contains(code, "V4VCReward")) {
        const auto pieces = splitText(code, '|');
        if (pieces.size() >= 3 && pieces[1] == "true") announce(INTERSTITIAL_CACHE_READY);
    }
}

}  // namespace ads
