/*
 * Lets the ad manager drive every network through one type: public show, cache and hide calls are
 * non-virtual, while their underscored counterparts are virtual and empty by default, so an
 * adapter overrides just the forms its network has. The settings start disabled or at -1 and are
 * copied out of the manifest by updateManifest. Events reported by adInstance end in the on...
 * handlers. The rations and quota kept here decide the adapter's place in the manager's lists, and
 * AD_PLATFORM_DISPOSE is how an adapter asks to leave them.
 */
#pragma once
// What every ad network adapter shares: the platform's slice of the manifest, whether it may
// serve banners and interstitials, the per-run interstitial quota, and the wiring of the
// network's events to overridable handlers.
#include <memory>
#include <string>
#include <vector>

#include "ads/AdLog.h"
#include "ads/model/AdManifest.h"
#include "rt/Events.h"

namespace ads {

// Because of enable_shared_from_this, an adapter must be owned by a shared_ptr, as the managers'
// make_shared calls arrange.
class AdBase : public rt::EventDispatcher, public std::enable_shared_from_this<AdBase> {
  public:
    static constexpr int interstitial_max_failed = 5;

    // The tag must be the platform word the manager compares with name(), not just a label for the
    // log.
    AdBase(std::string tag, std::shared_ptr<AdManifest> manifest);
    ~AdBase() override;

    // A separate step after construction: inside the base constructor neither shared_from_this nor
    // the derived class's overrides would work yet.
    void init();
    // Overrides call this version first, since it refreshes the ids they then pass on to their
    // network's bridge.
    virtual void updateManifest();
    // The manager calls this when an adapter leaves the interstitial list, but not while the
    // adapter still serves banners.
    void dispose();
    bool isBannerEnable() const;
    // Not const, because the quota test can take the adapter out of the manager's lists. A caller
    // walking such a list must hold its own shared_ptr and must not rely on iterators afterwards.
    bool isInterstitialEnable();
    // Forwards to isInterstitialEnable, so it has the same side effect on the manager's lists.
    bool isInterstitialAvariable() { return isInterstitialEnable(); }
    virtual bool isInterstitialReady();
    void setBannerAlign(int position);
    void showBanner();
    void showBanner320_50();
    void showBannerAbsolute(double x, double y);
    void showBannerAbsolute320_50(double x, double y);
    void hideBanner();
    void showInterstitial();
    void cacheInterstitial();
    void hideInterstitial();
    // Adapters override this to show the network's own interstitial first and then call this base
    // version.
    virtual void showInterstitial_wrap_native();
    void loadInterstitialFailed();
    bool supportDevice() const;
    bool isAndroid() const;
    bool isIOS() const;

    // Read-only properties.
    const std::string& name() const { return _tag; }
    bool isIpad() const;
    bool supportedBanner() const { return isBannerEnable(); }
    bool supportedInterstitial() { return isInterstitialEnable(); }
    bool initedOk() const { return _initedOk; }
    const std::shared_ptr<AdManifest>& manifest() const { return _manifest; }

    // Settings read from the manifest.
    bool ad_enable_interstitial() const { return _ad_enable_interstitial; }
    // The setters from here on change this adapter's copy; the manager's lists are not sorted or
    // filtered again by them.
    void set_ad_enable_interstitial(bool v) { _ad_enable_interstitial = v; }
    bool ad_enable_banner() const { return _ad_enable_banner; }
    void set_ad_enable_banner(bool v) { _ad_enable_banner = v; }
    bool ad_show_interstitial_at_game_start() const { return _ad_show_interstitial_at_game_start; }
    void set_ad_show_interstitial_at_game_start(bool v) { _ad_show_interstitial_at_game_start = v; }
    bool ad_cache_interstitial() const { return _ad_cache_interstitial; }
    void set_ad_cache_interstitial(bool v) { _ad_cache_interstitial = v; }
    const std::string& ad_id1() const { return _ad_id1; }
    void set_ad_id1(const std::string& v) { _ad_id1 = v; }
    const std::string& ad_id2() const { return _ad_id2; }
    void set_ad_id2(const std::string& v) { _ad_id2 = v; }
    const std::string& ad_id1_amazon() const { return _ad_id1_amazon; }
    void set_ad_id1_amazon(const std::string& v) { _ad_id1_amazon = v; }
    const std::string& ad_id2_amazon() const { return _ad_id2_amazon; }
    void set_ad_id2_amazon(const std::string& v) { _ad_id2_amazon = v; }
    int ad_interstitial_ration() const { return _ad_interstitial_ration; }
    void set_ad_interstitial_ration(int v) { _ad_interstitial_ration = v; }
    int ad_interstitial_times() const { return _ad_interstitial_times; }
    void set_ad_interstitial_times(int v) { _ad_interstitial_times = v; }
    int ad_banner_ration() const { return _ad_banner_ration; }
    void set_ad_banner_ration(int v) { _ad_banner_ration = v; }
    int interstitial_request_times() const { return _interstitial_request_times; }
    // Stores the count, then runs the quota test; a used-up platform leaves the ad manager's
    // interstitial rotation.
    void set_interstitial_request_times(int v);
    int interstitial_present_times() const { return _interstitial_present_times; }
    void set_interstitial_present_times(int v) { _interstitial_present_times = v; }

    // Position handed to the bridge for aligned banners; the absolute forms take x and y instead.
    int banner_align = 0;
    int onInterstitialReceiveTimes = 0;

    template <class... A>
    void log(const A&... a) const {
        // Pointers to the arguments, read during this call only, so temporaries are fine. The
        // closing nullptr keeps the array from having zero length when log() gets no values; the
        // kinds word tells writeTagged how to read each pointer.
        const void* const list[] = {&a..., nullptr};
        writeTagged(_tag, app::logKinds<A...>(), list);
    }

  protected:
    int loadAdFailedTimes() const { return _loadAdFailedTimes; }
    void setLoadAdFailedTimes(int v) { _loadAdFailedTimes = v; }

    // Names the source of network events (a bridge or an extension object).
    void setAdInstance(std::shared_ptr<rt::EventDispatcher> source);
    void onAdEvent(rt::Event& e);
    // Sends AD_PLATFORM_DISPOSE on this adapter.
    void sendDispose();
    // The quota line of the log.
    void logQuotaReached() const;

    // An override must call the base version as well; whether before or after its own work depends
    // on what that work needs.
    virtual void _init();
    virtual void _dispose();
    // These empty bodies let a network without banners, such as Chartboost, leave the banner hooks
    // out.
    virtual void _showBanner() {}
    virtual void _showBannerAbsolute(double, double) {}
    virtual void _showBanner320_50() {}
    virtual void _showBannerAbsolute320_50(double, double) {}
    virtual void _hideBanner() {}
    virtual void _showInterstitial() {}
    virtual void _cacheInterstitial() {}
    virtual void _hideInterstitial() {}
    // The handlers receive the event's data, not the event itself; AdEvent carries that data in
    // params.
    virtual void onBannerFailedReceive(const rt::Json& data);
    virtual void onBannerPresent(const rt::Json& data);
    virtual void onBannerDismiss(const rt::Json& data);
    virtual void onInterstitialDismiss(const rt::Json& data);
    virtual void onInterstitialFailedReceive(const rt::Json& data);
    virtual void onInterstitialPresent(const rt::Json& data);
    virtual void onInterstitialReceive(const rt::Json& data);
    virtual void onMoreAppDismiss(const rt::Json& data);
    virtual void onMoreAppFailedReceive(const rt::Json& data);
    virtual void onMoreAppPresent(const rt::Json& data);
    virtual void onMoreAppReceive(const rt::Json& data);
    virtual void onBannerReceive(const rt::Json& data);

    // Serves both as the log prefix and as the name() that platform lookups match.
    std::string _tag;
    std::shared_ptr<AdManifest> _manifest;
    bool _ad_enable_interstitial = false;
    bool _ad_enable_banner = false;
    bool _ad_show_interstitial_at_game_start = false;
    bool _ad_cache_interstitial = false;
    std::string _ad_id1, _ad_id2, _ad_id1_amazon, _ad_id2_amazon;
    // Both the sort key of the interstitial list and the value curRation is matched against, so it
    // is a place in the rotation rather than a share.
    int _ad_interstitial_ration = -1;
    // showInterstitialByAdType requires a value above 0, so the initial -1 keeps the platform out
    // of it.
    int _ad_interstitial_times = -1;
    // A weight in the random banner draw, and also the sort key of the banner list.
    int _ad_banner_ration = -1;
    bool _initedOk = false;
    bool _isLandscape = true;
    bool _hasCachedInterstitial = false;
    int _interstitial_request_times = 0;
    int _interstitial_present_times = 0;
    int _loadAdFailedTimes = 0;
    std::shared_ptr<rt::EventDispatcher> adInstance;

  private:
    // The names are kept as bare pointers, so they must have static lifetime, as the AdEvent
    // constants do.
    std::vector<std::pair<const char*, rt::ListenerId>> adListeners_;
};

using AdBasePtr = std::shared_ptr<AdBase>;

}  // namespace ads
