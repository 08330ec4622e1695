/*
 * Connects the common ad adapter interface to the Baidu package for banners and interstitials. The
 * package object is the event source given to the base in the constructor, and it receives both
 * ids on each manifest update. Banner calls take their size from the shared table that _init()
 * fills.
 */
#include "ads/AdBaidu.h"

#include "ads/AdPosition.h"
#include "ads/model/AdPlatform.h"
#include "ane/baidu/BaiduAd.h"

namespace ads {

std::vector<AdSize> AdBaidu::sizes;

AdBaidu::AdBaidu(std::shared_ptr<AdManifest> manifest)
    : AdNetworkAdapter(AdPlatform::BAIDU, std::move(manifest)), net_(ane::BaiduAd::getInstance()) {
    setAdInstance(net_);
}

void AdBaidu::updateManifest() {
    AdBase::updateManifest();
    // AdBase::init() gets here before _init(), so the package has its keys before the events are
    // hooked up.
    net_->setKeys(_ad_id1, _ad_id2);
}

void AdBaidu::_init() {
    AdBase::_init();
    banner_align = AdPosition::BOTTOM_CENTER;
    auto s = [](const ane::BaiduSize& z) { return AdSize(z.width, z.height); };
    // IAB_LEADERBOARD stands twice to keep IAB_MRECT in the fifth slot.
    sizes = {s(ane::BaiduAd::BANNER), s(ane::BaiduAd::IAB_BANNER), s(ane::BaiduAd::IAB_LEADERBOARD),
             s(ane::BaiduAd::IAB_LEADERBOARD), s(ane::BaiduAd::IAB_MRECT)};
}

bool AdBaidu::networkReady() { return net_->isInterstitialReady(); }
void AdBaidu::networkCache() { net_->cacheInterstitial(); }
// Goes straight to the package, so the log line of showInterstitial_wrap_native() is not written.
void AdBaidu::showOnFirstLoad() { net_->showInterstitial(); }

void AdBaidu::showInterstitial_wrap_native() {
    net_->showInterstitial();
    AdBase::showInterstitial_wrap_native();
}

// The package places its banners at its own bottom centre, whatever banner_align says.
void AdBaidu::_showBanner() {
    const AdSize z = bannerSize(sizes, false);
    net_->showBanner(ane::BaiduSize(z.width(), z.height()), ane::BaiduAd::BOTTOM_CENTER);
}

void AdBaidu::_showBanner320_50() {
    const AdSize z = bannerSize(sizes, true);
    net_->showBanner(ane::BaiduSize(z.width(), z.height()), ane::BaiduAd::BOTTOM_CENTER);
}

void AdBaidu::_showBannerAbsolute(double x, double y) {
    const AdSize z = bannerSize(sizes, false);
    net_->showBannerAbsolute(ane::BaiduSize(z.width(), z.height()), x, y);
}

void AdBaidu::_showBannerAbsolute320_50(double x, double y) {
    const AdSize z = bannerSize(sizes, true);
    net_->showBannerAbsolute(ane::BaiduSize(z.width(), z.height()), x, y);
}

void AdBaidu::_hideBanner() { net_->hideBanner(); }

}  // namespace ads
