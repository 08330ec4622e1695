/*
 * Connects the shared adapter logic to the InMobi bridge for banners and interstitials. The bridge
 * is a single instance that also serves as the event source. Each banner call asks bannerSize for
 * an entry of the size table, turns it into the bridge's own size type and passes it on with
 * either an alignment or coordinates.
 */
#include "ads/AdInmobi.h"

#include "ads/AdPosition.h"
#include "ads/model/AdPlatform.h"
#include "ane/ad/Admob.h"
#include "ane/ad/Inmobi.h"

namespace ads {

// Shared by all instances and empty until _init fills it, so banners must not be requested before
// init.
std::vector<AdSize> AdInmobi::sizes;

AdInmobi::AdInmobi(std::shared_ptr<AdManifest> manifest)
    : AdNetworkAdapter(AdPlatform::INMOBI, std::move(manifest)), net_(ane::Inmobi::getInstance()) {
    setAdInstance(net_);
}

void AdInmobi::updateManifest() {
    AdBase::updateManifest();
    // The same two ids serve all three ad kinds; the base call above must come first to refresh
    // them.
    net_->setBannerKeys(_ad_id1, _ad_id2);
    net_->setInterstitialKeys(_ad_id1, _ad_id2);
    net_->setMoreAppKeys(_ad_id1, _ad_id2);
}

void AdInmobi::_init() {
    AdBase::_init();
    // Set after the base start-up, so this alignment is the one that stands until setBannerAlign
    // changes it.
    banner_align = AdPosition::BOTTOM_CENTER;
    // The AdMob bridge's constants, but the first width from the InMobi bridge's banner.
    sizes = {AdSize(ane::Inmobi::BANNER.width, ane::Admob::BANNER.height),
             AdSize(ane::Admob::IAB_BANNER.width, ane::Admob::IAB_BANNER.height),
             AdSize(ane::Admob::IAB_LEADERBOARD.width, ane::Admob::IAB_LEADERBOARD.height),
             AdSize(ane::Admob::IAB_LEADERBOARD.width, ane::Admob::IAB_LEADERBOARD.height),
             AdSize(ane::Admob::IAB_MRECT.width, ane::Admob::IAB_MRECT.height)};
}

bool AdInmobi::networkReady() { return net_->isInterstitialReady(); }
void AdInmobi::networkCache() { net_->cacheInterstitial(); }

void AdInmobi::showInterstitial_wrap_native() {
    net_->showInterstitial();
    AdBase::showInterstitial_wrap_native();
}

void AdInmobi::_showBanner() {
    // The flag picks the form: false here for the regular banner, true in the 320_50 variants.
    const AdSize z = bannerSize(sizes, false);
    net_->showBanner(ane::InmobiSize(z.width(), z.height()), banner_align);
}

void AdInmobi::_showBanner320_50() {
    const AdSize z = bannerSize(sizes, true);
    net_->showBanner(ane::InmobiSize(z.width(), z.height()), banner_align);
}

// Placed by x and y, so banner_align plays no part.
void AdInmobi::_showBannerAbsolute(double x, double y) {
    const AdSize z = bannerSize(sizes, false);
    net_->showBannerAbsolute(ane::InmobiSize(z.width(), z.height()), x, y);
}

void AdInmobi::_showBannerAbsolute320_50(double x, double y) {
    const AdSize z = bannerSize(sizes, true);
    net_->showBannerAbsolute(ane::InmobiSize(z.width(), z.height()), x, y);
}

void AdInmobi::_hideBanner() { net_->hideBanner(); }

}  // namespace ads
