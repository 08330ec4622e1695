/*
 * Runs InMobi banners and interstitials through one shared bridge object. Interstitial requests
 * send the native init once before their own call, while banner requests pass the size to
 * initBanner before each show. On an unsupported device nothing is sent: the interstitial methods
 * answer false and the banner methods just return.
 */
#include "ane/ad/Inmobi.h"

#include "ane/ad/InmobiFunNames.h"
#include "app/RegisterReset.h"

namespace ane {
namespace {

std::shared_ptr<Inmobi>& slot() {
    static std::shared_ptr<Inmobi> instance;
    return instance;
}

}  // namespace

std::shared_ptr<Inmobi> Inmobi::getInstance() {
    if (!slot()) slot().reset(new Inmobi());
    return slot();
}

void Inmobi::resetForTest() {
    // Closes the extension even when another holder keeps the pointer alive.
    if (slot()) slot()->closeExtension();
    slot().reset();
}

namespace {
IRONHOLD_REGISTER_RESET(&Inmobi::resetForTest)
}  // namespace

void Inmobi::initInterstitialOnce() {
    // Keys stored after the first request are not sent, since the flag stays set for the life of
    // this object.
    if (hasInterstitialInited) return;
    // The adapters set the keys before the first request; without them the id is empty.
    callNative(InmobiFunNames::initInterstitial, {interstitialKeys ? interstitialKeys->appID : std::string()});
    hasInterstitialInited = true;
}

bool Inmobi::cacheInterstitial() {
    if (!supportedInterstitial()) return false;
    initInterstitialOnce();
    callNative(InmobiFunNames::cacheInterstitial, {isTesting});
    return true;
}

bool Inmobi::showInterstitial() {
    if (!supportedInterstitial()) return false;
    initInterstitialOnce();
    callNative(InmobiFunNames::showInterstitial, {isTesting});
    return true;
}

bool Inmobi::isInterstitialReady() {
    // Asking does not trigger the init, so the answer is false until a cache or show request was
    // made.
    if (!supportedInterstitial() || !hasInterstitialInited) return false;
    const rt::Json r = callNative(InmobiFunNames::isInterstitialReady);
    return r.is_boolean() && r.get<bool>();
}

void Inmobi::showBanner(const InmobiSize& size, int position) {
    if (!supportedBanner()) return;
    // The size travels only here; the show call itself carries the position and the testing mark.
    initBanner(size);
    callNative(InmobiFunNames::showBanner, {position, isTesting});
}

void Inmobi::showBannerAbsolute(const InmobiSize& size, double x, double y) {
    if (!supportedBanner()) return;
    initBanner(size);
    callNative(InmobiFunNames::showBannerAbsolute, {x, y, isTesting});
}

void Inmobi::hideBanner() {
    if (supportedBanner() && hasBannerInited) callNative(InmobiFunNames::hideBanner);
}

void Inmobi::dispose() {
    InmobiBase::dispose();
    // Last step, since it may destroy this object; an old bridge that was already replaced leaves
    // the current one in place.
    if (slot().get() == this) slot().reset();
}

}  // namespace ane
