/*
 * Implements the shared half of a banner bridge: it stores keys, sends the banner init when it is
 * needed, and turns native status reports into app events. The family supplies the size and event
 * types and the native names, so the logic here names no platform. A derived bridge sets keys
 * first, then calls initBanner before its own show call.
 */
#pragma once
// The members of BannerBridgeBase; included only by the file that instantiates a family.
#include "ane/ad/BannerBridgeBase.h"
#include "ane/ad/StatusCodes.h"
#include "rt/Log.h"

namespace ane {

template <class Family>
BannerBridgeBase<Family>::BannerBridgeBase(const std::string& extensionId, const std::string& tag)
    : BridgeCore(extensionId, tag) {}

template <class Family>
bool BannerBridgeBase<Family>::supportDevice() const {
    return commonSupportDevice();
}

template <class Family>
void BannerBridgeBase<Family>::setTesting(const std::optional<std::string>& mark) {
    // An absent mark is stored as an empty text, so the native calls that pass isTesting send a
    // string either way.
    isTesting = mark.value_or("");
}

template <class Family>
void BannerBridgeBase<Family>::setInterstitialKeys(const std::string& appID,
                                                   const std::optional<std::string>& key) {
    storeKeys(interstitialKeys, appID, key);
}
template <class Family>
void BannerBridgeBase<Family>::setBannerKeys(const std::string& appID,
                                             const std::optional<std::string>& key) {
    storeKeys(bannerKeys, appID, key);
}
template <class Family>
void BannerBridgeBase<Family>::setMoreAppKeys(const std::string& appID,
                                              const std::optional<std::string>& key) {
    storeKeys(moreAppKeys, appID, key);
}

template <class Family>
void BannerBridgeBase<Family>::onAdHandler(rt::Event& status) {
    using Event = typename Family::Event;
    // Log reports stop here and are never dispatched as events, even when tracing is off.
    if (status.code == StatusCodes::onLogging) {
        if (enableTrace) rt::logLine(status.level);
        return;
    }
    if (status.code == StatusCodes::onBannerReceive) {
        // The level text is parsed into a size, so the event's data is an object that
        // BannerEvent::size() can read. The raw text still travels as the last argument.
        Event e(status.code, Size::fromLevel(status.level).toJson(), status.level);
        dispatchEvent(e);
        return;
    }
    // Other statuses carry the level text as their data, so size() on such an event gives 0 by 0.
    Event e(status.code, status.level, status.level);
    dispatchEvent(e);
}

template <class Family>
void BannerBridgeBase<Family>::dispose() {
    closeExtension();
}

template <class Family>
void BannerBridgeBase<Family>::initBanner(const Size& size) {
    // Returns before the size is remembered, so the same size is still sent once keys have been
    // set.
    if (!bannerKeys) return;
    // Only the size is compared. Requests for 320 by 50, 320 by 50 and 728 by 90 send two inits,
    // the first and the third.
    if (size.equals(lastBannerSize)) return;
    lastBannerSize = size;
    callNative(Family::FunNames::initBanner, {size.width, size.height, bannerKeys->appID});
    hasBannerInited = true;
}

template <class Family>
void BannerBridgeBase<Family>::showLogFromNativeSide(bool on) {
    if (supportDevice()) callNative(Family::FunNames::showLogFromNativeSide, {on});
}

template <class Family>
void BannerBridgeBase<Family>::sendCacheAfterDismiss(bool on) {
    // The function name comes from the family itself and not from FunNames, because families name
    // this switch differently.
    if (supportDevice()) callNative(Family::cacheAfterDismissFunction, {on});
}

}  // namespace ane
