/*
 * Builds the ad settings from local values first and a fetched file second, then starts the ad
 * managers once, whether the fetch worked or not. initialize applies the cached or built-in text
 * before it forms the address, because that text can change the base address. A completed load is
 * applied and cached; an error leaves the local values in force. These endings all go through
 * finishFetch and then initAdManager, which reads the switches as they stand at that moment. The
 * country map, the base addresses and the first-banner flag are static, so they outlive one
 * loader.
 */
#include "ads/ManifestUtil_IOS.h"

#include <vector>

#include "ads/AdIosUtil.h"
#include "ads/AdIosUtil_video.h"
#include "ads/AdPosition.h"
#include "ads/SplitText.h"
#include "app/Log.h"
#include "app/Root.h"
#include "model/GameURLs.h"
#include "model/LibConsts.h"
#include "model/promotion/PromotionUtil_IOS.h"
#include "rt/Geometry.h"
#include "app/RegisterReset.h"
#include "utils/LocationUtil.h"
#include "utils/ReflectUtil.h"
#include "utils/SharedObjectUtil.h"

namespace ads {

using model::LibConsts;

std::optional<std::map<std::string, std::string>> ManifestUtil_IOS::vector_promotion_app_by_country;
std::string ManifestUtil_IOS::cur_promotion_app_by_country;
bool ManifestUtil_IOS::is_already_show_banner_at_first = false;
std::string ManifestUtil_IOS::baseUrlOverride_;
std::string ManifestUtil_IOS::fetchBase_;

void ManifestUtil_IOS::setManifestBaseUrl(const std::string& url) { baseUrlOverride_ = url; }
const std::string& ManifestUtil_IOS::manifestBaseUrl() { return baseUrlOverride_; }
const std::string& ManifestUtil_IOS::promotionBaseUrl() { return fetchBase_; }
void ManifestUtil_IOS::setPromotionBaseUrl(const std::string& url) { fetchBase_ = url; }

void ManifestUtil_IOS::resetForTest() {
    vector_promotion_app_by_country.reset();
    cur_promotion_app_by_country.clear();
    is_already_show_banner_at_first = false;
    baseUrlOverride_.clear();
    fetchBase_.clear();
}

namespace {
IRONHOLD_REGISTER_RESET(&ManifestUtil_IOS::resetForTest)
}  // namespace

ManifestUtil_IOS::ManifestUtil_IOS() = default;

// The listeners on the loader and the timer hold a bare this, so both must be stopped before the
// object goes.
ManifestUtil_IOS::~ManifestUtil_IOS() {
    if (loader_) loader_->close();
    if (bannerTimer_) bannerTimer_->stop();
}

// The record constructors also apply the build's own sections, so the dumped text carries those
// values besides the plain defaults.
std::string ManifestUtil_IOS::defaultManifestText() {
    rt::Json list = utils::LocationUtil::isLocatedInChina()
                        ? utils::ReflectUtil::getPropertyList(AdManifest_china())
                        : utils::ReflectUtil::getPropertyList(AdManifest());
    return list.dump();
}

void ManifestUtil_IOS::initialize(const std::string&) {
    // The record is shared through LibConsts. An existing one is reused and written over, so
    // fields that no later text names keep their values.
    if (!LibConsts::manifest) LibConsts::manifest = std::make_shared<AdManifest>();
    _manifest = LibConsts::manifest;
    app::Log::traced("updateAdManifest from embed data");

    const rt::Json cached = utils::SharedObjectUtil::getProperty(LibConsts::SHARED_OBJECT_NAME, key);
    // A missing, empty or non-text entry selects the built-in text.
    if (cached.is_string() && !cached.get_ref<const std::string&>().empty()) {
        updateAdManifest(cached.get<std::string>());
        app::Log::traced("updateAdManifest from cache");
    } else {
        updateAdManifest(defaultManifestText());
    }

    const std::string address = manifestAddress();
    app::Log::traced("load manifest", address);
    loader_ = rt::UrlLoader::create();
    // The ids are kept with their event types so that finishFetch can take the same listeners off
    // again.
    listeners_.push_back({rt::ev::Complete, loader_->addEventListener(rt::ev::Complete, [this](rt::Event& e) { completeHandler(e); })});
    listeners_.push_back({rt::ev::IoError, loader_->addEventListener(rt::ev::IoError, [this](rt::Event& e) { ioErrorHandler(e); })});
    listeners_.push_back({rt::ev::SecurityError,
                          loader_->addEventListener(rt::ev::SecurityError, [this](rt::Event& e) { securityErrorHandler(e); })});
    // Set before load, so a handler that ran inside the call could clear it without it being set
    // again afterwards.
    fetching_ = true;
    loader_->load(address);
}

std::string ManifestUtil_IOS::manifestAddress() const {
    // The option wins over the record's manifest_url. The choice is stored in fetchBase_ even
    // though this method is const, so calling it also decides where promotion files come from.
    // Nothing is put between base and path: the base "B/" gives "B/ios/config/" plus the app id
    // and the tail.
    const std::string base = !baseUrlOverride_.empty() ? baseUrlOverride_ : (_manifest ? _manifest->manifest_url : std::string());
    fetchBase_ = base;
    // The match is exact: other Chinese language codes get the plain file name.
    const bool china = utils::LocationUtil::language() == "zh-CN";
    const char* tail = china ? "_china.manifest.json" : ".manifest.json";
    if (LibConsts::isIOS) return base + "ios/config/" + model::GameURLs::APPLE_APP_ID + tail;
    return base + "android/config/" + model::GameURLs::PLAY_APP_ID + tail;
}

// Text that does not parse, or parses to something other than an object, is logged and changes
// neither the record nor the country map.
void ManifestUtil_IOS::updateAdManifest(const std::string& text) {
    std::string error;
    auto doc = rt::parseJson(text, &error);
    if (!doc) {
        app::Log::error("updateAdManifest", error);
        return;
    }
    if (!doc->is_object()) {
        app::Log::error("updateAdManifest", "the manifest is not a JSON object");
        return;
    }
    // Applied first, because the country list below is read from the record. If this text does not
    // name that list, the value from an earlier layer is read again.
    _manifest->applyJson(*doc);

    const std::string& byCountry = _manifest->promotion_app_by_country;
    if (!byCountry.empty()) {
        // For "en~A|fr~B|x" this stores en to A and fr to B; "x" has one piece and is skipped. A
        // repeated language code keeps its last app.
        for (const auto& entry : splitText(byCountry, '|')) {
            const auto pieces = splitText(entry, '~');
            if (pieces.size() != 2) continue;
            if (!vector_promotion_app_by_country) vector_promotion_app_by_country.emplace();
            (*vector_promotion_app_by_country)[pieces[0]] = pieces[1];
            app::Log::traced("promotion_app_by_country", pieces[0], pieces[1]);
        }
    }
    // The map gathers entries from successive texts, so a language found in the cached text still
    // matches when the fetched text leaves it out. Without a match the current app stays as it
    // was.
    if (vector_promotion_app_by_country) {
        const std::string lang = utils::LocationUtil::language();
        auto it = vector_promotion_app_by_country->find(lang);
        if (it != vector_promotion_app_by_country->end()) {
            cur_promotion_app_by_country = it->second;
            app::Log::traced("cur_promotion_app_by_country", it->second, lang);
        }
    }
}

void ManifestUtil_IOS::finishFetch() {
    // The handlers run inside the loader's own dispatch: stop listening and close it, but keep
    // the object until this loader goes.
    if (loader_) {
        for (const auto& [type, id] : listeners_) loader_->removeEventListener(type, id);
        loader_->close();
    }
    listeners_.clear();
    fetching_ = false;
}

void ManifestUtil_IOS::completeHandler(rt::Event&) {
    // Copied out of the loader before finishFetch closes it.
    const std::string text = loader_ ? loader_->data() : std::string();
    updateAdManifest(text);
    app::Log::traced("updateAdManifest when load from server");
    // Written at once: the trace below claims the cache is on disk.
    if (utils::SharedObjectUtil::setProperty(LibConsts::SHARED_OBJECT_NAME, key, text) &&
        utils::SharedObjectUtil::flush(LibConsts::SHARED_OBJECT_NAME))
        app::Log::traced("manifest cached under", key);
    finishFetch();
    LibConsts::setIsLoadMinifestOk(true);
    initAdManager();
    if (_manifest->promotion_enable) {
        // The promotion object is made and initialized once and then reused. While the splash is
        // still up, it is not shown from here.
        if (!LibConsts::promotion) {
            LibConsts::promotion = std::make_shared<model::PromotionUtil_IOS>();
            LibConsts::promotion->initialize();
        }
        if (splashGone()) LibConsts::promotion->show_topCenter();
    }
}

// A failed fetch still starts the ad managers, with the values of the local layers.
void ManifestUtil_IOS::ioErrorHandler(rt::Event& e) {
    finishFetch();
    LibConsts::setIsLoadMinifestOk(false);
    app::Log::traced("ioErrorHandler: " + e.text);
    initAdManager();
}

void ManifestUtil_IOS::securityErrorHandler(rt::Event& e) {
    finishFetch();
    LibConsts::setIsLoadMinifestOk(false);
    app::Log::traced("securityErrorHandler: " + e.text);
    initAdManager();
}

// With no root at all the splash counts as gone, so the start steps are not held back.
bool ManifestUtil_IOS::splashGone() const { return !LibConsts::root || !LibConsts::root->splash; }

void ManifestUtil_IOS::requestBanner() { AdIosUtil::getInstance().showBannerAd(true); }

void ManifestUtil_IOS::initAdManager() {
    // A second call does nothing, so a later change of the record's switches does not start
    // managers or timers here.
    if (adManagerStarted_) return;
    adManagerStarted_ = true;
    const AdManifest& m = *_manifest;
    // The stage gives a band of 70 units at the bottom to the banner.
    if (m.is_scale_y_small_banner || m.is_scale_y_large_banner) LibConsts::SCALE_Y_DEFAULT = 1 - 70.0 / rt::kStageHeight;
    AdIosUtil& ads = AdIosUtil::getInstance();
    // Passed on even when off, so the manager gets the master switch without being initialized.
    ads.setEnable(m.ad_enable_all);
    if (m.ad_enable_all) {
        ads.init(LibConsts::manifest);
        AdIosUtil_video::getInstance().init(LibConsts::manifest);
        ads.setBannerAligh(AdPosition::BOTTOM_CENTER);
        if (m.is_show_interstitial_on_start) ads.showGameStartInterstitial();
        if (m.is_show_banner_on_game_view) {
            if (splashGone()) {
                LibConsts::SCALE_Y = LibConsts::SCALE_Y_DEFAULT;
                if (LibConsts::root) LibConsts::root->setScaleY(LibConsts::SCALE_Y);
                // The flag is shared with the splash removal, so the first banner is requested by
                // one of them and not by both.
                if (!is_already_show_banner_at_first) {
                    is_already_show_banner_at_first = true;
                    requestBanner();
                }
            }
            // Started even while the splash is up. Its first tick comes after 60000 ms, so the
            // first banner does not depend on it.
            bannerTimer_ = rt::Timer::create(BANNER_INTERVAL_MS);
            bannerTimer_->addEventListener(rt::ev::Timer, [this](rt::Event& e) { onTimer(e); });
            bannerTimer_->start();
        }
    }
    // Stands outside the ad_enable_all block: the start offer can appear with ads switched off.
    if (splashGone() && m.is_show_promotion_on_start) tryPromotion();
}

void ManifestUtil_IOS::onTimer(rt::Event&) {
    // Ticks are skipped while the app is not active; the timer itself keeps running.
    if (LibConsts::isActvated) requestBanner();
}

}  // namespace ads
