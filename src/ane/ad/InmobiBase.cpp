#include "ane/ad/InmobiBase.h"

#include "ane/ad/InmobiEvent.h"
#include "ane/ad/InmobiFunNames.h"
#include "rt/Log.h"

namespace ane {

InmobiBase::InmobiBase(const std::string& extensionId, const std::string& tag) : BridgeCore(extensionId, tag) {}

bool InmobiBase::supportDevice() const { return commonSupportDevice(); }

void InmobiBase::setTesting(const std::optional<std::string>& mark) { isTesting = mark.value_or(""); }

void InmobiBase::setInterstitialKeys(const std::string& appID, const std::optional<std::string>& key) {
    storeKeys(interstitialKeys, appID, key);
}
void InmobiBase::setBannerKeys(const std::string& appID, const std::optional<std::string>& key) {
    storeKeys(bannerKeys, appID, key);
}
void InmobiBase::setMoreAppKeys(const std::string& appID, const std::optional<std::string>& key) {
    storeKeys(moreAppKeys, appID, key);
}

void InmobiBase::onAdHandler(rt::Event& status) {
    if (status.code == StatusCodes::onLogging) {
        if (enableTrace) rt::logLine(status.level);
        return;
    }
    if (status.code == StatusCodes::onBannerReceive) {
        InmobiEvent e(status.code, InmobiSize::fromLevel(status.level).toJson(), status.level);
        dispatchEvent(e);
        return;
    }
    InmobiEvent e(status.code, status.level, status.level);
    dispatchEvent(e);
}

void InmobiBase::dispose() { closeExtension(); }

void InmobiBase::initBanner(const InmobiSize& size) {
    if (!bannerKeys) return;
    if (size.equals(lastBannerSize)) return;
    lastBannerSize = size;
    callNative(InmobiFunNames::initBanner, {size.width, size.height, bannerKeys->appID});
    hasBannerInited = true;
}

void InmobiBase::showLogFromNativeSide(bool on) {
    if (supportDevice()) callNative(InmobiFunNames::showLogFromNativeSide, {on});
}

void InmobiBase::cacheInterstitialAfterDismissInterstitial(bool on) {
    if (supportDevice()) callNative(InmobiFunNames::cacheInterstitialAfterDismissInterstitial, {on});
}

}  // namespace ane
