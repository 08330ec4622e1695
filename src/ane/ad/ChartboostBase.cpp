/*
 * Supplies what the Chartboost bridge needs besides the ad requests: key storage, the testing
 * mark, the native switches and the routing of status events. Log statuses end here, while the
 * others are dispatched to the app as ChartboostEvent.
 */
#include "ane/ad/ChartboostBase.h"

#include "ane/ad/ChartboostEvent.h"
#include "ane/ad/ChartboostFunNames.h"
#include "rt/Log.h"

namespace ane {

ChartboostBase::ChartboostBase(const std::string& extensionId, const std::string& tag) : BridgeCore(extensionId, tag) {}

bool ChartboostBase::supportDevice() const { return commonSupportDevice(); }

// No mark becomes an empty string, so the native calls still receive a text argument.
void ChartboostBase::setTesting(const std::optional<std::string>& mark) { isTesting = mark.value_or(""); }

void ChartboostBase::setInterstitialKeys(const std::string& appID, const std::optional<std::string>& key) {
    storeKeys(interstitialKeys, appID, key);
}
void ChartboostBase::setMoreAppKeys(const std::string& appID, const std::optional<std::string>& key) {
    storeKeys(moreAppKeys, appID, key);
}

void ChartboostBase::onAdHandler(rt::Event& status) {
    if (status.code == StatusCodes::onLogging) {
        // Log texts are dropped while enableTrace is off, and in neither case do they become app
        // events.
        if (enableTrace) rt::logLine(status.level);
        return;
    }
    // Every other code, "onBannerReceive" included, goes on with the level text.
    ChartboostEvent e(status.code, status.level, status.level);
    dispatchEvent(e);
}

// Afterwards supportDevice() is false and callNative returns null, so later requests on this
// object do nothing.
void ChartboostBase::dispose() { closeExtension(); }

void ChartboostBase::showLogFromNativeSide(bool on) {
    // supportDevice() is virtual, so on a Chartboost object its iOS version check applies here as
    // well.
    if (supportDevice()) callNative(ChartboostFunNames::showLogFromNativeSide, {on});
}
void ChartboostBase::cacheInterstitialAfterDismissInterstitial(bool on) {
    if (supportDevice()) callNative(ChartboostFunNames::cacheInterstitialAfterDismissInterstitial, {on});
}
// This switch and the two below rely on callNative alone, which does nothing when the extension is
// closed.
void ChartboostBase::setAnimationsOff(bool off) { callNative(ChartboostFunNames::setAnimationsOff, {off}); }
void ChartboostBase::displayLoadingViewForMoreApps(bool on) {
    callNative(ChartboostFunNames::displayLoadingViewForMoreApps, {on});
}
void ChartboostBase::cacheMoreAppsAfterDismissMoreApps(bool on) {
    callNative(ChartboostFunNames::cacheMoreAppsAfterDismissMoreApps, {on});
}

}  // namespace ane
