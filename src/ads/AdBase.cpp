/*
 * Holds what the ad adapters share: reading settings from the manifest, deciding whether an ad may
 * be shown, and passing network events on to handlers. Public calls such as showBanner() check the
 * switches and limits and then call the underscore method that an adapter fills in. init() must
 * run first, since it reads the settings and registers the listeners; events from adInstance then
 * go through onAdEvent() to a handler chosen by type. When the interstitial quota is used up, the
 * adapter sends out a dispose event, while the release itself is left to dispose().
 */
#include "ads/AdBase.h"

#include "ads/AdEvent.h"
#include "ads/AdIosUtil.h"
#include "ads/AdPlatformEvent.h"
#include "model/LibConsts.h"
#include "rt/Device.h"
#include "utils/DeviceUtil.h"

namespace ads {

// The order is free, but the list must have count entries: a missing name would leave a null
// pointer that _init() passes on as an event type.
const char* const* AdEvent::all() {
    static const char* const names[count] = {
        onBannerDismiss,        onBannerFailedReceive,       onBannerLeaveApplication,       onBannerPresent,
        onBannerReceive,        onInterstitialDismiss,       onInterstitialFailedReceive,    onInterstitialLeaveApplication,
        onInterstitialPresent,  onInterstitialReceive,       onMoreAppDismiss,               onMoreAppFailedReceive,
        onMoreAppLeaveApplication, onMoreAppPresent,         onMoreAppReceive};
    return names;
}

AdBase::AdBase(std::string tag, std::shared_ptr<AdManifest> manifest)
    : _tag(std::move(tag)), _manifest(std::move(manifest)) {}

AdBase::~AdBase() {
    // The source is shared and may outlive the adapter, so the listeners are taken off here unless
    // _dispose() already did it.
    if (adInstance)
        for (const auto& [type, id] : adListeners_) adInstance->removeEventListener(type, id);
}

void AdBase::init() {
    if (_initedOk || !supportDevice()) return;
    updateManifest();
    // Returns without setting _initedOk, so a later init() tries again, for example once a
    // manifest with ads enabled is in place.
    if (!isBannerEnable() && !_ad_enable_interstitial) return;
    _init();
    _initedOk = true;
    log("init");
}

void AdBase::updateManifest() {
    // The app-wide manifest wins over the one from the constructor; with neither, the fields keep
    // their values.
    if (model::LibConsts::manifest) _manifest = model::LibConsts::manifest;
    if (!_manifest) return;
    const AdManifest& m = *_manifest;
    _isLandscape = m.is_landscape;
    // With the tag "x", the key "ad_id1" reads the field "ad_id1_x".
    auto field = [&](const char* key) { return m.getField(std::string(key) + "_" + _tag); };
    _ad_enable_interstitial = AdManifest::toFlag(field("ad_enable_interstitial"));
    _ad_enable_banner = AdManifest::toFlag(field("ad_enable_banner"));
    _ad_show_interstitial_at_game_start = AdManifest::toFlag(field("ad_show_interstitial_at_game_start"));
    _ad_cache_interstitial = AdManifest::toFlag(field("ad_cache_interstitial"));
    _ad_id1 = AdManifest::toText(field("ad_id1")).value_or("");
    _ad_id2 = AdManifest::toText(field("ad_id2")).value_or("");
    _ad_interstitial_ration = AdManifest::toInteger(field("ad_interstitial_ration"));
    _ad_interstitial_times = AdManifest::toInteger(field("ad_interstitial_times"));
    _ad_banner_ration = AdManifest::toInteger(field("ad_banner_ration"));
    log("updateManifest");
}

void AdBase::dispose() {
    _dispose();
    log("dispose");
}

bool AdBase::isBannerEnable() const { return _ad_enable_banner && _ad_banner_ration > 0; }

// More than a query: at the quota it also sends the dispose event, again on each call. With a
// limit of 3, request counts 0 to 2 pass and 3 does not.
bool AdBase::isInterstitialEnable() {
    if (_interstitial_request_times >= _ad_interstitial_times) {
        logQuotaReached();
        sendDispose();
        return false;
    }
    return _ad_enable_interstitial;
}

bool AdBase::isInterstitialReady() { return _hasCachedInterstitial; }

void AdBase::setBannerAlign(int position) {
    banner_align = position;
    log("setBannerAlign", position);
}

void AdBase::showBanner() {
    if (isBannerEnable()) _showBanner();
    log("showBanner");
}

void AdBase::showBanner320_50() {
    if (isBannerEnable()) _showBanner320_50();
    log("showBanner320_50");
}

void AdBase::showBannerAbsolute(double x, double y) {
    if (isBannerEnable()) _showBannerAbsolute(x, y);
    log("showBannerAbsolute", x, y);
}

void AdBase::showBannerAbsolute320_50(double x, double y) {
    if (isBannerEnable()) _showBannerAbsolute320_50(x, y);
    log("showBannerAbsolute", x, y);
}

void AdBase::hideBanner() {
    if (isBannerEnable()) _hideBanner();
    log("hideBanner");
}

void AdBase::showInterstitial() {
    if (isInterstitialEnable()) _showInterstitial();
    log("showInterstitial");
}

void AdBase::cacheInterstitial() {
    // The quota check comes first, so its dispose event goes out even when an ad is already
    // cached.
    if (isInterstitialEnable() && !isInterstitialReady()) _cacheInterstitial();
    log("cacheInterstitial");
}

void AdBase::hideInterstitial() {
    if (isInterstitialEnable()) _hideInterstitial();
    log("hideInterstitial");
}

void AdBase::showInterstitial_wrap_native() { log("showInterstitial_wrap_native"); }

void AdBase::loadInterstitialFailed() { log("_loadInterstitialFailed"); }

bool AdBase::isAndroid() const { return rt::device().manufacturer.find("Android") != std::string::npos; }
bool AdBase::isIOS() const { return rt::device().manufacturer.find("iOS") != std::string::npos; }
bool AdBase::supportDevice() const { return isAndroid() || isIOS(); }
bool AdBase::isIpad() const { return utils::DeviceUtil::isIpad(); }

// Storing the count can end this platform's interstitials: at the quota the check sends the
// dispose event, and then, as with interstitials switched off, the adapter is handed to AdIosUtil
// for disposal.
void AdBase::set_interstitial_request_times(int v) {
    _interstitial_request_times = v;
    if (!isInterstitialEnable()) AdIosUtil::getInstance().disposeInterstitialAdPlatform(this);
}

// Call this before _init(). The listener ids belong to the source they were registered on, so a
// swap while listeners are registered would send their removal to the wrong object.
void AdBase::setAdInstance(std::shared_ptr<rt::EventDispatcher> source) { adInstance = std::move(source); }

void AdBase::sendDispose() {
    AdPlatformEvent e(AdPlatformEvent::AD_PLATFORM_DISPOSE);
    dispatchEvent(e);
}

void AdBase::logQuotaReached() const {
    log("全屏广告展示次数超过", _ad_interstitial_times, "次最大展示次数,将不再显示");
}

void AdBase::_init() {
    // An adapter without a source can still be used but hears no events.
    if (!adInstance) return;
    std::weak_ptr<AdBase> self = weak_from_this();
    for (int i = 0; i < AdEvent::count; ++i) {
        const char* type = AdEvent::all()[i];
        // The weak pointer turns an event that arrives after the adapter is gone into a no-op.
        auto id = adInstance->addEventListener(type, [self](rt::Event& e) {
            if (auto s = self.lock()) s->onAdEvent(e);
        });
        adListeners_.emplace_back(type, id);
    }
}

void AdBase::_dispose() {
    if (adInstance)
        for (const auto& [type, id] : adListeners_) adInstance->removeEventListener(type, id);
    // With the ids cleared, a second _dispose() and the destructor find nothing left to remove.
    adListeners_.clear();
}

void AdBase::onAdEvent(rt::Event& e) {
    const rt::Json& data = e.params;
    log("onAdEvent", _tag, e.type, data);
    const std::string& t = e.type;
    if (t == AdEvent::onBannerFailedReceive) onBannerFailedReceive(data);
    else if (t == AdEvent::onBannerPresent) onBannerPresent(data);
    else if (t == AdEvent::onBannerReceive) onBannerReceive(data);
    else if (t == AdEvent::onBannerDismiss) onBannerDismiss(data);
    else if (t == AdEvent::onInterstitialDismiss) onInterstitialDismiss(nullptr);
    else if (t == AdEvent::onInterstitialFailedReceive) onInterstitialFailedReceive(data);
    else if (t == AdEvent::onInterstitialPresent) onInterstitialPresent(data);
    else if (t == AdEvent::onInterstitialReceive) onInterstitialReceive(data);
    else if (t == AdEvent::onMoreAppDismiss) onMoreAppDismiss(data);
    else if (t == AdEvent::onMoreAppFailedReceive) onMoreAppFailedReceive(data);
    else if (t == AdEvent::onMoreAppPresent) onMoreAppPresent(data);
    else if (t == AdEvent::onMoreAppReceive) onMoreAppReceive(data);
    // The LeaveApplication events are only logged.
}

void AdBase::onBannerFailedReceive(const rt::Json&) { log("onBannerFailedReceive"); }
void AdBase::onBannerPresent(const rt::Json&) { log("onBannerPresent"); }
void AdBase::onBannerDismiss(const rt::Json&) { log("onBannerDismiss"); }
void AdBase::onBannerReceive(const rt::Json&) { log("onBannerReceive"); }

// onAdEvent() passes null here, which selects the short log line. The reload goes through
// cacheInterstitial() and so through the quota check.
void AdBase::onInterstitialDismiss(const rt::Json& data) {
    if (data.is_null()) log("onInterstitialDismiss");
    else log("onInterstitialDismiss", data);
    if (_ad_cache_interstitial) cacheInterstitial();
}

void AdBase::onInterstitialFailedReceive(const rt::Json&) { log("onInterstitialFailedReceive"); }

void AdBase::onInterstitialPresent(const rt::Json&) {
    // Counts ads that appeared, while the quota compares _interstitial_request_times.
    ++_interstitial_present_times;
    log("onInterstitialPresent");
}

void AdBase::onInterstitialReceive(const rt::Json&) { log("onInterstitialReceive"); }
void AdBase::onMoreAppDismiss(const rt::Json&) { log("onMoreAppDismiss"); }
void AdBase::onMoreAppFailedReceive(const rt::Json&) { log("onMoreAppFailedReceive"); }
void AdBase::onMoreAppPresent(const rt::Json&) { log("onMoreAppPresent"); }
void AdBase::onMoreAppReceive(const rt::Json&) { log("onMoreAppReceive"); }

}  // namespace ads
