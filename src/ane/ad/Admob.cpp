/*
 * Guards each AdMob request with a device check, sends the native init that must come first, and
 * then makes the native call. Interstitials are initialised once per instance, while banners go
 * through initBanner in the base, which sends again when the size changes. The single instance
 * lives in slot(), which getInstance() fills and both dispose() and resetForTest() empty.
 */
#include "ane/ad/Admob.h"

#include "ane/ad/AdmobFunNames.h"
#include "app/RegisterReset.h"

namespace ane {
namespace {

// The static is built on the first call, so code that runs during start-up can use it whatever
// order the files are initialised in.
std::shared_ptr<Admob>& slot() {
    static std::shared_ptr<Admob> instance;
    return instance;
}

}  // namespace

std::shared_ptr<Admob> Admob::getInstance() {
    if (!slot()) slot().reset(new Admob());
    return slot();
}

// Closes the extension before letting go of the pointer, because another holder of the shared_ptr
// may keep the object itself alive.
void Admob::resetForTest() {
    if (slot()) slot()->closeExtension();
    slot().reset();
}

namespace {
IRONHOLD_REGISTER_RESET(&Admob::resetForTest)
}  // namespace

void Admob::initInterstitialOnce() {
    if (hasInterstitialInited) return;
    // The adapters set the keys before the first request; without them the id is empty.
    callNative(AdmobFunNames::initInterstitial, {interstitialKeys ? interstitialKeys->appID : std::string()});
    // From here on the init is skipped for this instance, so interstitial keys set later do not
    // reach the native side through this method.
    hasInterstitialInited = true;
}

bool Admob::cacheInterstitial() {
    if (!supportedInterstitial()) return false;
    trace({"cacheInterstitial"});
    initInterstitialOnce();
    callNative(AdmobFunNames::cacheInterstitial, {isTesting});
    return true;
}

bool Admob::showInterstitial() {
    if (!supportedInterstitial()) return false;
    trace({"showInterstitial"});
    initInterstitialOnce();
    callNative(AdmobFunNames::showInterstitial, {isTesting});
    return true;
}

bool Admob::isInterstitialReady() {
    // Before the first cache or show request there is nothing to ask about, so the answer is false
    // without a native call. A reply that is not a boolean also counts as not ready.
    if (!supportedInterstitial() || !hasInterstitialInited) return false;
    const rt::Json r = callNative(AdmobFunNames::isInterstitialReady);
    return r.is_boolean() && r.get<bool>();
}

void Admob::showBanner(const AdmobSize& size, int position) {
    if (!supportedBanner()) return;
    trace({"showBanner", std::to_string(size.width) + "x" + std::to_string(size.height), std::to_string(position)});
    // Must come before the show call. Showing 320 by 50 twice sends the init once but the show
    // call both times.
    initBanner(size);
    callNative(AdmobFunNames::showBanner, {position, isTesting});
}

void Admob::showBannerAbsolute(const AdmobSize& size, double x, double y) {
    if (!supportedBanner()) return;
    initBanner(size);
    callNative(AdmobFunNames::showBannerAbsolute, {x, y, isTesting});
}

void Admob::hideBanner() {
    // Without a banner init there is no banner to hide, so the call is dropped.
    if (supportedBanner() && hasBannerInited) callNative(AdmobFunNames::hideBanner);
}

void Admob::onAdHandler(rt::Event& status) {
    trace({"onAdHandler", status.code, status.level});
    AdmobBase::onAdHandler(status);
}

void Admob::dispose() {
    AdmobBase::dispose();
    trace({"dispose"});
    // The comparison keeps an old instance that is disposed late from dropping a newer one. The
    // reset may release the last reference and destroy this object, so no member may be used after
    // it.
    if (slot().get() == this) slot().reset();
}

}  // namespace ane
