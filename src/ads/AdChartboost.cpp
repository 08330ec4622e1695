/*
 * Connects the shared adapter logic to the Chartboost bridge, which is a single instance also set
 * as the source of this adapter's events. Keys flow from the manifest through updateManifest into
 * handKeysOver, which gives one pair to both interstitials and the more-apps page.
 */
#include "ads/AdChartboost.h"

#include "ads/model/AdPlatform.h"
#include "ane/ad/Chartboost.h"
#include "model/LibConsts.h"

namespace ads {

AdChartboost::AdChartboost(std::shared_ptr<AdManifest> manifest)
    : AdNetworkAdapter(AdPlatform::CHARTBOOST, std::move(manifest)), net_(ane::Chartboost::getInstance()) {
    setAdInstance(net_);
}

void AdChartboost::updateManifest() {
    AdBase::updateManifest();
    // Without a manifest the Amazon ids keep their former values, yet the keys are still handed
    // over below.
    if (_manifest) {
        _ad_id1_amazon = _manifest->ad_id1_amazon_chartboost;
        _ad_id2_amazon = _manifest->ad_id2_amazon_chartboost;
    }
    handKeysOver();
}

// Amazon builds use their own app id and signature.
void AdChartboost::handKeysOver() {
    const bool amazon = model::LibConsts::targetAppStore == model::LibConsts::TARGET_APP_STORE_AMAZON;
    const std::string& appId = amazon ? _ad_id1_amazon : _ad_id1;
    const std::string& signature = amazon ? _ad_id2_amazon : _ad_id2;
    net_->setInterstitialKeys(appId, signature);
    net_->setMoreAppKeys(appId, signature);
}

void AdChartboost::_init() {
    // The bridge gets its keys before the shared start-up runs, so that anything begun there
    // already finds them set.
    handKeysOver();
    AdBase::_init();
}

bool AdChartboost::networkReady() { return net_->isInterstitialReady(); }
void AdChartboost::networkCache() { net_->cacheInterstitial(); }
void AdChartboost::showOnFirstLoad() { net_->showInterstitial(); }

void AdChartboost::showInterstitial_wrap_native() {
    // The bridge shows the ad before the base class does its part.
    net_->showInterstitial();
    AdBase::showInterstitial_wrap_native();
}

void AdChartboost::cacheMoreApps() {
    log("cacheMoreApps");
    net_->cacheMoreApp();
}

void AdChartboost::showMoreApps() {
    log("showMoreAppPage");
    net_->showMoreApp();
}

bool AdChartboost::isMoreAppReady() {
    const bool ready = net_->isMoreAppReady();
    log("hasCachedMoreAppPage", ready);
    return ready;
}

}  // namespace ads
