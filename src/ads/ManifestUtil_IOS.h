#pragma once
// Fills the manifest record in three layers (record defaults; the cached text or the built-in
// defaults of the language; the file fetched at start), caches the fetched text, then starts
// the ad managers, the banner layout and timer, and the cross-promotion.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/model/AdManifest.h"
#include "rt/Events.h"
#include "rt/Function.h"
#include "rt/Http.h"
#include "rt/Time.h"

namespace ads {

class ManifestUtil_IOS : public std::enable_shared_from_this<ManifestUtil_IOS> {
  public:
    static constexpr const char* CACHE_KEY = "game_ad_manifest";
    static constexpr double BANNER_INTERVAL_MS = 60000;

    // Language code -> app; made on the first entry read, never emptied during the run.
    static std::optional<std::map<std::string, std::string>> vector_promotion_app_by_country;
    // The app of the entry of the device language, "" until one matches.
    static std::string cur_promotion_app_by_country;
    // Set by whoever requests the first banner of the run (the loader or the splash removal).
    static bool is_already_show_banner_at_first;

    // The --manifest-url option: replaces the manifest base address when not "".
    static void setManifestBaseUrl(const std::string& url);
    static const std::string& manifestBaseUrl();
    // The base the manifest file was asked from: the manifest base as it stood after the
    // cached or built-in values were applied (or the option's). The promotion list and its
    // logos are fetched from the same base. "" before initialize.
    static const std::string& promotionBaseUrl();
    // The base for a bar made without a manifest load (a bar on its own in tests).
    static void setPromotionBaseUrl(const std::string& url);

    // Drops the static state (a fresh run in tests).
    static void resetForTest();

    ManifestUtil_IOS();
    ~ManifestUtil_IOS();

    // Applies the local layers at once and starts the fetch; the argument carries nothing in.
    void initialize(const std::string& s);
    // The sequel offers (defined with the cross-promotion).
    void tryPromotion(bool force = false);
    void tryPromotion_gameing(bool force = false);
    void yesSequel();
    void notSequel();
    void tryPromotionByNot();
    void yesSequel_gameing();
    void notSequel_gameing();
    void tryPromotionByNot_gameing();
    // The in-game sequel offer was shown in this run.
    static bool isAlreadyShowPromotion_gameing;
    // Clears the run flags of the sequel offers (a fresh run in tests).
    static void resetPromotionForTest();

    void completeHandler(rt::Event& e);
    void ioErrorHandler(rt::Event& e);
    void securityErrorHandler(rt::Event& e);
    void onTimer(rt::Event& e);

    // Applies one manifest text to the record (and the promotion map); logs when it is no JSON.
    void updateAdManifest(const std::string& text);
    // The manifest file's address for this platform and language.
    std::string manifestAddress() const;
    // The default text: the fields of the language's default record as JSON.
    static std::string defaultManifestText();

    std::shared_ptr<AdManifest> _manifest;
    std::string key = CACHE_KEY;

    bool fetching() const { return fetching_; }
    bool adManagerStarted() const { return adManagerStarted_; }
    const std::shared_ptr<rt::Timer>& bannerTimer() const { return bannerTimer_; }

  private:
    using Step = void (ManifestUtil_IOS::*)();
    // The step, run later for as long as this loader lives.
    rt::Function<void()> later(Step step);
    void offerSequel(const std::string& title, Step no, Step yes);
    void afterNo(bool forced, bool both, Step again, Step yes);
    void initAdManager();
    void finishFetch();
    bool splashGone() const;
    void requestBanner();

    std::shared_ptr<rt::UrlLoader> loader_;
    std::vector<std::pair<const char*, rt::ListenerId>> listeners_;
    bool fetching_ = false;
    std::shared_ptr<rt::Timer> bannerTimer_;
    bool adManagerStarted_ = false;
    static std::string baseUrlOverride_;
    static std::string fetchBase_;
    // The start sequel offer was shown in this run.
    static bool isAlreadyShowPromotion;
};

}  // namespace ads
