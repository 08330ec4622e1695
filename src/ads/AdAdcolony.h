#pragma once
// AdColony video ads through the AdColony video package, for the video ad manager. Video events
// are announced to the video button on one dispatcher shared by all AdColony adapters.
#include <memory>
#include <string>

#include "ads/AdNetworkAdapter.h"
#include "rt/Events.h"

namespace ane { class AdColonyExtension; }

namespace ads {

class AdAdcolony : public AdNetworkAdapter {
  public:
    static constexpr const char* INTERSTITIAL_CACHE_READY = "INTERSTITIAL_CACHE_READY";
    static constexpr const char* INTERSTITIAL_PLAY_START = "INTERSTITIAL_PLAY_START";
    static constexpr const char* INTERSTITIAL_PLAY_FINISHED = "INTERSTITIAL_PLAY_FINISHED";
    static constexpr const char* FINISH_ALL_PLAYABLE_TIMES = "FINISH_ALL_PLAYABLE_TIMES";
    static constexpr double RELEASE_DELAY_MS = 10000;

    static rt::EventDispatcher& eventDispatcher();
    static void resetForTest();

    explicit AdAdcolony(std::shared_ptr<AdManifest> manifest);
    ~AdAdcolony() override;
    void updateManifest() override;
    void showInterstitial_wrap_native() override;
    void cancelInterstitial();

    std::string app_id;
    std::string zone_id;
    // The extension object; nullptr once released after dispose.
    const std::shared_ptr<ane::AdColonyExtension>& extension() const { return ext_; }

  protected:
    bool networkReady() override;
    void networkCache() override {}
    void showOnFirstLoad() override;
    void whenNothingReady() override { showInterstitial_wrap_native(); }
    void giveUp() override { _ad_enable_interstitial = false; }
    void _init() override;
    void _dispose() override;

  private:
    void onStatus(rt::Event& e);
    void announce(const char* type);
    void release();
    std::shared_ptr<ane::AdColonyExtension> ext_;
    rt::ListenerId statusListener_ = 0;
};

}  // namespace ads
