#include "ane/ad/AdmobBase.h"

#include "ane/ad/AdmobEvent.h"
#include "ane/ad/AdmobFunNames.h"
#include "rt/Log.h"

namespace ane {

AdmobBase::AdmobBase(const std::string& extensionId, const std::string& tag) : BridgeCore(extensionId, tag) {}

bool AdmobBase::supportDevice() const { return commonSupportDevice(); }

void AdmobBase::setTesting(const std::optional<std::string>& mark) { isTesting = mark.value_or(""); }

void AdmobBase::setInterstitialKeys(const std::string& appID, const std::optional<std::string>& key) {
    storeKeys(interstitialKeys, appID, key);
}
void AdmobBase::setBannerKeys(const std::string& appID, const std::optional<std::string>& key) {
    storeKeys(bannerKeys, appID, key);
}
void AdmobBase::setMoreAppKeys(const std::string& appID, const std::optional<std::string>& key) {
    storeKeys(moreAppKeys, appID, key);
}

void AdmobBase::onAdHandler(rt::Event& status) {
    if (status.code == StatusCodes::onLogging) {
        if (enableTrace) rt::logLine(status.level);
        return;
    }
    if (status.code == StatusCodes::onBannerReceive) {
        AdmobEvent e(status.code, AdmobSize::fromLevel(status.level).toJson(), status.level);
        dispatchEvent(e);
        return;
    }
    AdmobEvent e(status.code, status.level, status.level);
    dispatchEvent(e);
}

void AdmobBase::dispose() { closeExtension(); }

void AdmobBase::initBanner(const AdmobSize& size) {
    if (!bannerKeys) return;
    if (size.equals(lastBannerSize)) return;
    lastBannerSize = size;
    callNative(AdmobFunNames::initBanner, {size.width, size.height, bannerKeys->appID});
    hasBannerInited = true;
}

void AdmobBase::showLogFromNativeSide(bool on) {
    if (supportDevice()) callNative(AdmobFunNames::showLogFromNativeSide, {on});
}

void AdmobBase::setCacheInterstitialAfterDismissInterstitial(bool on) {
    if (supportDevice()) callNative(AdmobFunNames::setCacheInterstitialAfterDismissInterstitial, {on});
}

}  // namespace ane
