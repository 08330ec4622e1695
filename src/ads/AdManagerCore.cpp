/*
 * Chooses which network serves each ad request. init turns the manifest into adapters and sorts
 * them into a banner list and an interstitial list by ration. Banners are drawn at random with the
 * rations as weights, while interstitials start from curRation and fall back to a walk through the
 * list. An adapter whose quota is used up announces it by event and is removed, so any call into
 * an adapter may shrink the lists; the code here therefore holds its own shared_ptr or copy across
 * such calls.
 */
#include "ads/AdManagerCore.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include "ads/AdPlatformEvent.h"
#include "app/Log.h"
#include "rt/Sort.h"
#include "utils/ReflectUtil.h"
#include "utils/ShareUtil.h"

namespace ads {

namespace {

// A uniform number in [0, 1): splitmix64, seeded once from the platform's entropy, its top 53
// bits as the fraction. Ad choices need no more than that, and it is far smaller than a
// Mersenne twister.
double defaultRandom() {
    static std::uint64_t state = [] {
        std::random_device dev;
        // Two draws of the device fill the high and low halves of the 64-bit seed.
        return (static_cast<std::uint64_t>(dev()) << 32) ^ dev();
    }();
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // Dropping 11 bits leaves 53, the precision of a double, so the largest result is (2^53 - 1) /
    // 2^53, still below 1.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

// What follows this prefix in a manifest property name is the platform word, used both to create
// the adapter and as its name.
constexpr const char* kPlatformPrefix = "ad_enable_interstitial_";

// count is a whole multiple of frequency; a frequency of 0 never matches. Computed in 64 bits
// so that the smallest integer divided by -1 stays defined.
bool isMultiple(int count, int frequency) {
    if (frequency == 0) return false;
    // A count of 6 matches a frequency of 3 and 7 does not; a count of 0 matches every frequency
    // except 0.
    return static_cast<std::int64_t>(count) % static_cast<std::int64_t>(frequency) == 0;
}

}  // namespace

AdManagerCore::AdManagerCore(std::string tag) : _tag(std::move(tag)), random_(defaultRandom) {}

AdManagerCore::~AdManagerCore() = default;

// An empty function restores the default generator, so random_ can be called without a test.
void AdManagerCore::setRandomSource(RandomSource source) { random_ = source ? std::move(source) : defaultRandom; }

std::string AdManagerCore::listText(const std::vector<AdBasePtr>& list) {
    std::string s;
    for (const auto& a : list) {
        if (!s.empty()) s += ',';
        s += a->name();
    }
    return s;
}

// Can run again with a new manifest. A null one empties the lists and returns, leaving _enable and
// inited_ as they were.
void AdManagerCore::init(std::shared_ptr<AdManifest> m) {
    adBannerList.clear();
    adInterstitialList.clear();
    adList.clear();
    manifest = std::move(m);
    if (!manifest) return;
    _enable = manifest->ad_enable_all;
    inited_ = true;

    const rt::Json props = utils::ReflectUtil::getPropertyList(*manifest);
    std::vector<std::string> words;
    const std::string prefix = kPlatformPrefix;
    for (auto it = props.begin(); it != props.end(); ++it)
        if (it.key().compare(0, prefix.size(), prefix) == 0) words.push_back(it.key().substr(prefix.size()));
    std::string joined;
    for (const auto& w : words) joined += (joined.empty() ? "" : ",") + w;
    log(joined);

    std::vector<AdBasePtr> fresh;
    for (const auto& w : words) {
        auto known = std::find_if(adList.begin(), adList.end(), [&](const AdBasePtr& a) { return a->name() == w; });
        if (known != adList.end()) {
            (*known)->updateManifest();
            continue;
        }
        // Words this manager has no adapter for give null and are skipped.
        if (auto a = makeAdapter(w, manifest)) fresh.push_back(a);
    }

    // The listener below captures a bare this and may outlive the manager; the expired token tells
    // it to do nothing then.
    std::weak_ptr<int> alive = alive_;
    for (const auto& a : fresh) {
        a->init();
        // Held weakly because the adapter stores this listener: a shared_ptr would make the
        // adapter own itself and never be freed.
        std::weak_ptr<AdBase> wa = a;
        a->addEventListener(AdPlatformEvent::AD_PLATFORM_DISPOSE, [this, alive, wa](rt::Event&) {
            if (alive.expired()) return;
            if (auto s = wa.lock()) disposeInterstitialAdPlatform(s.get());
        });
        const bool banner = a->supportedBanner();
        // This test may itself send the dispose event. The adapter is not listed yet, so the
        // removal then finds nothing and returns false.
        const bool inter = a->supportedInterstitial();
        if (banner) adBannerList.push_back(a);
        if (inter) adInterstitialList.push_back(a);
        if (banner || inter) adList.push_back(a);
        // Keeps every adapter alive, including those enabled for neither kind and those later
        // removed from the lists.
        retained_.push_back(a);
    }

    // Ascending order, and stable, so platforms with equal rations keep the order in which the
    // manifest listed them.
    rt::stableSortShort(adBannerList,
                        [](const AdBasePtr& x, const AdBasePtr& y) { return x->ad_banner_ration() < y->ad_banner_ration(); });
    rt::stableSortShort(adInterstitialList, [](const AdBasePtr& x, const AdBasePtr& y) {
        return x->ad_interstitial_ration() < y->ad_interstitial_ration();
    });
    // Starts the rotation at the lowest ration; a positive curRation from before is kept, so a
    // second init does not restart it.
    if (!adInterstitialList.empty() && curRation <= 0) curRation = adInterstitialList.front()->ad_interstitial_ration();

    log("initAdPlatforms", "adBannerList", listText(adBannerList));
    log("initAdPlatforms", "adInterstitialList", listText(adInterstitialList));
}

void AdManagerCore::setBannerAligh(int position) {
    for (const auto& a : adBannerList) a->setBannerAlign(position);
}

// Picks an adapter with its ration as weight and reports the drawn number through draw, which must
// not be null. An empty list gives null.
AdBasePtr AdManagerCore::drawBanner(std::int64_t* draw) {
    // Weights come from the manifest: the sum and the draw are taken in 64 bits, where even
    // every weight at the 32-bit maximum cannot overflow.
    std::int64_t total = 0;
    for (const auto& a : adBannerList) total += a->ad_banner_ration();
    bannerRationTotal = static_cast<double>(total);
    // With rations 30 and 70 and a random value of 0.5, r is 50: the running sum 30 is too small,
    // 100 is enough, so the second adapter is chosen.
    const std::int64_t r = static_cast<std::int64_t>(random_() * static_cast<double>(total));
    *draw = r;
    std::int64_t sum = 0;
    for (const auto& a : adBannerList) {
        sum += a->ad_banner_ration();
        if (r <= sum) return a;
    }
    return nullptr;
}

void AdManagerCore::showBannerAd(bool small) {
    const bool smallForm = bannerSmallForm(small);
    // Checked before the draw, so a refused request uses up no random number and leaves the
    // current banner alone.
    if (!_enable || !canShowBanner() || bannerHeldForVideo()) return;
    std::int64_t r = 0;
    AdBasePtr chosen = drawBanner(&r);
    if (!chosen) return;
    // Only a different network's banner is hidden; when the same one is drawn again it is simply
    // asked to show once more.
    if (curBanner && curBanner != chosen) curBanner->hideBanner();
    if (smallForm) chosen->showBanner320_50();
    else chosen->showBanner();
    curBanner = chosen;
    log("showBanner", r, chosen->ad_banner_ration(), bannerRationTotal);
}

// Takes the caller's form as given: bannerSmallForm and canShowBanner are consulted by
// showBannerAd alone.
void AdManagerCore::showBannerAbsolute(double x, double y, bool small) {
    if (!_enable || bannerHeldForVideo()) return;
    std::int64_t r = 0;
    AdBasePtr chosen = drawBanner(&r);
    if (!chosen) return;
    if (curBanner && curBanner != chosen) curBanner->hideBanner();
    if (small) chosen->showBannerAbsolute320_50(x, y);
    else chosen->showBannerAbsolute(x, y);
    curBanner = chosen;
    log("showBannerAbsolute", r, chosen->ad_banner_ration(), bannerRationTotal);
}

void AdManagerCore::hiddenBannerAd() {
    // curBanner stays set, so the next request still knows which network was shown last.
    if (_enable && curBanner) curBanner->hideBanner();
}

// Needs an exact match; among equal rations the first in the list wins.
AdBasePtr AdManagerCore::getInterstitialRationAt(int ration) const {
    for (const auto& a : adInterstitialList)
        if (a->ad_interstitial_ration() == ration) return a;
    return nullptr;
}

AdBasePtr AdManagerCore::chooseInterstitialAvariableAd(int ration) const {
    // The local copy keeps the adapter valid even if its availability test removes it from the
    // list.
    AdBasePtr a = getInterstitialRationAt(ration);
    return a && a->isInterstitialAvariable() ? a : nullptr;
}

void AdManagerCore::showInterstitialAd() {
    if (logsInterstitialRequests()) log("showInterstitialAd");
    if (!_enable) return;
    ++numInterstitials;
    // The very first request takes the platform at curRation without the availability test; later
    // ones must pass it. If this finds none, the walk below tries the rest in ration order.
    AdBasePtr candidate = numInterstitials == 1 ? getInterstitialRationAt(curRation) : chooseInterstitialAvariableAd(curRation);
    // Walk by position: a used-up platform leaves the list during its own test, and the one that
    // moves into its place is not tried in this request.
    for (std::size_t i = 0; !candidate && i < adInterstitialList.size(); ++i) {
        // A copy, because the test on the next line may erase this element.
        AdBasePtr at = adInterstitialList[i];
        candidate = chooseInterstitialAvariableAd(at->ad_interstitial_ration());
    }
    if (candidate) {
        if (logsInterstitialRequests()) log("showInterstitialAd 发现有广告");
        candidate->showInterstitial();
        curInterstitial = candidate;
    } else {
        log("所有全屏广告名额已经用完!");
    }
}

// Moves the rotation to the next platform. With rations 1, 3 and 5, curRation 1 goes to 2, finds
// no match and steps to 3; from 5, the next value 6 is past the last and wraps to 1.
void AdManagerCore::increaseRation() {
    // Rations come from the manifest and may stand at the 32-bit maximum: one past it counts
    // as past the last platform, never as a wrap to the minimum.
    const std::int64_t next = static_cast<std::int64_t>(curRation) + 1;
    if (adInterstitialList.empty()) {
        // With no platforms there is nothing to wrap to, so the counter grows and stops at the
        // 32-bit maximum.
        curRation = static_cast<int>(std::min<std::int64_t>(next, INT32_MAX));
        return;
    }
    if (next > adInterstitialList.back()->ad_interstitial_ration()) {
        curRation = adInterstitialList.front()->ad_interstitial_ration();
        return;
    }
    curRation = static_cast<int>(next);
    const std::size_t n = adInterstitialList.size();
    // Steps over gaps, at most once per listed platform. After a wider gap curRation may match
    // none, and showInterstitialAd then relies on its walk.
    for (std::size_t i = 0; i < n; ++i) {
        if (getInterstitialRationAt(curRation)) return;
        ++curRation;
    }
}

void AdManagerCore::cacheNextInterstitialAd() {
    if (!_enable) return;
    // Prepares only the platform at curRation; if that one is missing or used up, no other is
    // tried.
    if (AdBasePtr a = chooseInterstitialAvariableAd(curRation)) {
        log("cacheNextInterstitialAd");
        curCacheInterstitialRation = a->ad_interstitial_ration();
        a->cacheInterstitial();
    }
}

void AdManagerCore::showGameStartInterstitial() {
    app::Log::traced("showGameStartInterstitial");
    if (!_enable) return;
    for (const auto& a : adInterstitialList) {
        if (!a->ad_show_interstitial_at_game_start()) continue;
        // Showing may erase this element and leave the reference a dangling, so a copy is held,
        // and the loop is left at once.
        AdBasePtr keep = a;
        // The rotation continues from the platform shown at the start, and the count below means
        // the next showInterstitialAd is no longer the first.
        curRation = keep->ad_interstitial_ration();
        ++numInterstitials;
        keep->showInterstitial();
        curInterstitial = keep;
        return;
    }
}

void AdManagerCore::showInterstitialByAdType(const std::string& platform) {
    if (!_enable) return;
    for (const auto& a : adInterstitialList) {
        // Tests the adapter's settings directly instead of its quota, so looking for the platform
        // cannot change the list being walked.
        if (a->name() == platform && a->ad_enable_interstitial() && a->ad_interstitial_times() > 0) {
            AdBasePtr keep = a;
            // Counts as a request, but curRation and curInterstitial stay as they are, so the
            // rotation is undisturbed.
            ++numInterstitials;
            keep->showInterstitial();
            return;
        }
    }
    log("showInterstitialByAdType", "指定的", platform, "无法显示插屏广告");
}

bool AdManagerCore::showInterstitialByAdTypeAndFailTimes(int count, const std::string& platform) {
    if (!_enable || !manifest) return false;
    if (!isMultiple(count, manifest->interstitial_frequency_gameFail)) return false;
    showInterstitialByAdType(platform.empty() ? manifest->ad_interstitial_gameFail : platform);
    // True means the count was due, not that an ad appeared: the platform may have been unable to
    // show one.
    return true;
}

bool AdManagerCore::showInterstitialAdByWinTimes(int count) {
    if (!_enable || !manifest) return false;
    if (!isMultiple(count, manifest->interstitial_frequency)) return false;
    // May find every quota used up; the result still reports only that the count was due.
    showInterstitialAd();
    return true;
}

bool AdManagerCore::onlyThisOneLeft(const AdBase* adapter) const {
    // Compares addresses, not names, so it holds only for the very adapter in the list.
    return inited_ && adInterstitialList.size() == 1 && adInterstitialList.front().get() == adapter;
}

// Takes an adapter out of the interstitial rotation. A repeated event for the same adapter finds
// nothing and returns false, so it is not disposed twice from here.
bool AdManagerCore::disposeInterstitialAdPlatform(const AdBase* adapter) {
    auto it = std::find_if(adInterstitialList.begin(), adInterstitialList.end(),
                           [&](const AdBasePtr& a) { return a.get() == adapter; });
    if (it == adInterstitialList.end()) return false;
    // Copied before the erase, since the iterator is invalid afterwards and the adapter is still
    // needed below.
    AdBasePtr a = *it;
    adInterstitialList.erase(it);
    adList.erase(std::remove(adList.begin(), adList.end(), a), adList.end());
    log("Remove InterstitialAdPlatform", a->name());
    // An adapter that still serves banners must stay usable, so it leaves the rotation without
    // being disposed.
    if (std::find(adBannerList.begin(), adBannerList.end(), a) == adBannerList.end()) a->dispose();
    return true;
}

AdBasePtr AdManagerCore::getAdPlatformByName(const std::string& name) const {
    // Searches the interstitial list alone; a platform that only serves banners gives null.
    for (const auto& a : adInterstitialList)
        if (a->name() == name) return a;
    return nullptr;
}

void AdManagerCore::cacheAllInterstitial() {
    if (!_enable) return;
    // Walks a copy, since caching may make an adapter leave the real list in mid-loop.
    const auto list = adInterstitialList;
    for (const auto& a : list) a->cacheInterstitial();
}

void AdManagerCore::updateManifest() {
    if (!manifest) return;
    _enable = manifest->ad_enable_all;
    // Adapters reread their settings, but the lists are not sorted or filled again; that takes a
    // new init.
    for (const auto& a : adList) a->updateManifest();
}

void AdManagerCore::showMoreApps() {
    if (_enable) utils::ShareUtil::MOREGAMES();
}

}  // namespace ads
