/*
 * Keeps the failure and request counts of one network's interstitials and moves the manager's
 * rotation from them. A show request either presents a ready ad or starts a load, and it is
 * counted afterwards in both cases. A received ad clears the row of failures, an ad on screen
 * advances the rotation, and a failure either takes the platform out or passes the turn on.
 */
#include "ads/AdNetworkAdapter.h"

#include "ads/AdIosUtil.h"

namespace ads {

bool AdNetworkAdapter::isInterstitialReady() {
    const bool ready = networkReady();
    _hasCachedInterstitial = ready;
    log("hasCachedInterstitial", ready);
    return ready;
}

AdSize AdNetworkAdapter::bannerSize(const std::vector<AdSize>& table, bool smallForm) const {
    int slot;
    // Only iOS tablets count as tablets; the small form is the phone-portrait banner on phones.
    if (isIpad()) slot = _isLandscape ? AdSize::PAD_LANDSCAPE : AdSize::PAD_PORTRAIT;
    else if (smallForm) slot = AdSize::PHONE_PORTRAIT;
    else slot = _isLandscape ? AdSize::PHONE_LANDSCAPE : AdSize::PHONE_PORTRAIT;
    // A short table is allowed: with two sizes, PAD_PORTRAIT (2) is out of range and the banner
    // falls back to 320x50.
    if (slot < 0 || static_cast<std::size_t>(slot) >= table.size()) return AdSize(320, 50);
    return table[static_cast<std::size_t>(slot)];
}

void AdNetworkAdapter::_showInterstitial() {
    if (isInterstitialReady()) {
        showInterstitial_wrap_native();
        log("showInterstitial success (interstitial already cached)");
    } else {
        whenNothingReady();
    }
    // Every request counts, whether it showed an ad or only started a load.
    set_interstitial_request_times(_interstitial_request_times + 1);
}

void AdNetworkAdapter::onInterstitialReceive(const rt::Json& data) {
    setLoadAdFailedTimes(0);
    ++onInterstitialReceiveTimes;
    // A second request before the first ad arrives makes the count 2, so that ad waits for a later
    // show call. A receive fired inside the load call itself would still see the count before its
    // increase.
    if (_ad_show_interstitial_at_game_start && _interstitial_request_times == 1 && onInterstitialReceiveTimes == 1)
        showOnFirstLoad();
    AdBase::onInterstitialReceive(data);
}

void AdNetworkAdapter::onInterstitialPresent(const rt::Json& data) {
    AdIosUtil::getInstance().increaseRation();
    AdIosUtil::getInstance().cacheNextInterstitialAd();
    AdBase::onInterstitialPresent(data);
}

void AdNetworkAdapter::onInterstitialFailedReceive(const rt::Json& data) {
    setLoadAdFailedTimes(loadAdFailedTimes() + 1);
    AdBase::onInterstitialFailedReceive(data);
    // Both limits must be reached: with limits 3 and 5, the third failure in a row still moves the
    // rotation on and the fifth gives up.
    if (loadAdFailedTimes() >= interstitial_max_failed && loadAdFailedTimes() >= _ad_interstitial_times) {
        giveUp();
    } else if (!AdIosUtil::getInstance().onlyThisOneLeft(this)) {
        AdIosUtil::getInstance().increaseRation();
        AdIosUtil::getInstance().cacheNextInterstitialAd();
    }
}

void AdNetworkAdapter::giveUp() {
    // Cleared before the dispose call, so code reached from it already finds the platform
    // disabled.
    _ad_enable_interstitial = false;
    sendDispose();
}

}  // namespace ads
