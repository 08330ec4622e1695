#pragma once
// The design both ad managers share: adapters of the platforms the manifest names, the weighted
// banner draw, the interstitial rotation with its fallback walk, the master switch, and the
// removal of used-up platforms.
#include "rt/Function.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdBase.h"
#include "ads/AdLog.h"
#include "ads/model/AdManifest.h"

namespace ads {

class AdManagerCore {
  public:
    // A uniform fraction in [0, 1).
    using RandomSource = rt::Function<double()>;

    explicit AdManagerCore(std::string tag);
    virtual ~AdManagerCore();

    bool enable() const { return _enable; }
    void setEnable(bool on) { _enable = on; }
    void init(std::shared_ptr<AdManifest> manifest);
    void setBannerAligh(int position);
    void showBannerAd(bool small = false);
    void showBannerAbsolute(double x, double y, bool small = false);
    void hiddenBannerAd();
    void showGameStartInterstitial();
    void showInterstitialAd();
    bool showInterstitialByAdTypeAndFailTimes(int count, const std::string& platform = "");
    void showInterstitialByAdType(const std::string& platform);
    bool showInterstitialAdByWinTimes(int count);
    void cacheNextInterstitialAd();
    void increaseRation();
    bool onlyThisOneLeft(const AdBase* adapter) const;
    bool disposeInterstitialAdPlatform(const AdBase* adapter);
    AdBasePtr getAdPlatformByName(const std::string& name) const;
    void cacheAllInterstitial();
    void updateManifest();
    void showMoreApps();

    // The platform at a ration, and the same only when its quota test passes.
    AdBasePtr getInterstitialRationAt(int ration) const;
    AdBasePtr chooseInterstitialAvariableAd(int ration) const;

    // Draws come from here (tests give an exact source).
    void setRandomSource(RandomSource source);

    template <class... A>
    void log(const A&... a) const {
        const void* const list[] = {&a..., nullptr};
        writeTagged(_tag, app::logKinds<A...>(), list);
    }

    std::vector<AdBasePtr> adBannerList;
    std::vector<AdBasePtr> adInterstitialList;
    std::vector<AdBasePtr> adList;
    AdBasePtr curBanner;
    AdBasePtr curInterstitial;
    int curRation = -1;
    int curCacheInterstitialRation = -1;
    int numInterstitials = 0;
    double bannerRationTotal = 0;
    std::shared_ptr<AdManifest> manifest;
    bool inited() const { return inited_; }
    const std::string& tag() const { return _tag; }

  protected:
    // The adapter of a platform word, or nullptr for words this manager does not serve.
    virtual AdBasePtr makeAdapter(const std::string& word, const std::shared_ptr<AdManifest>& m) = 0;
    // The banner form after the manager's own rule.
    virtual bool bannerSmallForm(bool callerSmall) const = 0;
    virtual bool canShowBanner() const = 0;
    virtual bool bannerHeldForVideo() const = 0;
    // The video manager logs each interstitial request on entry and when an ad was found.
    virtual bool logsInterstitialRequests() const { return false; }

    std::string _tag;
    bool _enable = false;

  private:
    AdBasePtr drawBanner(std::int64_t* draw);
    static std::string listText(const std::vector<AdBasePtr>& list);
    RandomSource random_;
    bool inited_ = false;
    // Every adapter made lives for the rest of the run, also after it left the lists: a platform
    // leaves while one of its own operations is still running.
    std::vector<AdBasePtr> retained_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace ads
