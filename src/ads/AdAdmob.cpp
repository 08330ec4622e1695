/*
 * Connects the common ad adapter interface to the AdMob bridge for banners and interstitials. The
 * constructor hands the bridge to the base as its event source, updateManifest() passes it the
 * keys, and AdBase::_init() then hooks up the events. Banner calls take their size from the shared
 * table that _init() fills.
 */
#include "ads/AdAdmob.h"

#include "ads/AdPosition.h"
#include "ads/model/AdPlatform.h"
#include "ane/ad/Admob.h"

namespace ads {

std::vector<AdSize> AdAdmob::sizes;

AdAdmob::AdAdmob(std::shared_ptr<AdManifest> manifest)
    : AdNetworkAdapter(AdPlatform::ADMOB, std::move(manifest)), net_(ane::Admob::getInstance()) {
    setAdInstance(net_);
}

void AdAdmob::updateManifest() {
    AdBase::updateManifest();
    // Without a first id the second serves for both: "" and "k" give "k" for banners and for
    // interstitials.
    if (_ad_id1.empty() && !_ad_id2.empty()) _ad_id1 = _ad_id2;
    net_->setBannerKeys(_ad_id1);
    net_->setInterstitialKeys(_ad_id2);
}

void AdAdmob::_init() {
    AdBase::_init();
    // Replaces a position set before init().
    banner_align = AdPosition::BOTTOM_CENTER;
    auto s = [](const ane::AdmobSize& z) { return AdSize(z.width, z.height); };
    sizes = {s(ane::Admob::BANNER), s(ane::Admob::IAB_BANNER), s(ane::Admob::IPAD_PORTRAIT),
             s(ane::Admob::IPAD_LANDSCAPE), s(ane::Admob::IAB_MRECT)};
}

bool AdAdmob::networkReady() { return net_->isInterstitialReady(); }
void AdAdmob::networkCache() { net_->cacheInterstitial(); }

void AdAdmob::showInterstitial_wrap_native() {
    net_->showInterstitial();
    // The base version only writes a log line.
    AdBase::showInterstitial_wrap_native();
}

void AdAdmob::_showBanner() {
    const AdSize z = bannerSize(sizes, false);
    net_->showBanner(ane::AdmobSize(z.width(), z.height()), banner_align);
}

void AdAdmob::_showBanner320_50() {
    const AdSize z = bannerSize(sizes, true);
    net_->showBanner(ane::AdmobSize(z.width(), z.height()), banner_align);
}

void AdAdmob::_showBannerAbsolute(double x, double y) {
    const AdSize z = bannerSize(sizes, false);
    net_->showBannerAbsolute(ane::AdmobSize(z.width(), z.height()), x, y);
}

void AdAdmob::_showBannerAbsolute320_50(double x, double y) {
    const AdSize z = bannerSize(sizes, true);
    net_->showBannerAbsolute(ane::AdmobSize(z.width(), z.height()), x, y);
}

void AdAdmob::_hideBanner() { net_->hideBanner(); }

}  // namespace ads
