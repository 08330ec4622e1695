#pragma once
// The behaviour the five network adapters share on top of AdBase: the ready test, loading, the
// interstitial request that counts against the quota, the immediate show of the first loaded ad
// for the game-start platform, moving the rotation on when an ad is on screen or failed, and
// giving up after failures in a row.
#include <memory>
#include <string>
#include <vector>

#include "ads/AdBase.h"
#include "ads/AdSize.h"

namespace ads {

class AdNetworkAdapter : public AdBase {
  public:
    using AdBase::AdBase;
    bool isInterstitialReady() override;

  protected:
    // The network's answers and actions.
    virtual bool networkReady() = 0;
    virtual void networkCache() = 0;
    // Shows the first loaded interstitial at once (the game-start platform).
    virtual void showOnFirstLoad() { showInterstitial_wrap_native(); }
    // A request with nothing ready starts a load (AdColony calls the show step instead).
    virtual void whenNothingReady() { cacheInterstitial(); }
    // After failures in a row: leave the rotation.
    virtual void giveUp();

    // The size for a banner request from a table indexed by the AdSize slots.
    AdSize bannerSize(const std::vector<AdSize>& table, bool smallForm) const;

    void _showInterstitial() override;
    void _cacheInterstitial() override { networkCache(); }
    void _dispose() override {}
    void onInterstitialReceive(const rt::Json& data) override;
    void onInterstitialPresent(const rt::Json& data) override;
    void onInterstitialFailedReceive(const rt::Json& data) override;
};

}  // namespace ads
