/*
 * Supplies what the shared manager core leaves open for banners and interstitials: the single
 * instance, the adapter for each platform word and the choice of banner form. The core calls
 * makeAdapter while it reads the manifest and bannerSmallForm on each showBannerAd.
 */
#include "ads/AdIosUtil.h"

#include "ads/AdAdmob.h"
#include "ads/AdBaidu.h"
#include "ads/AdChartboost.h"
#include "ads/AdInmobi.h"
#include "ads/model/AdPlatform.h"
#include "app/RegisterReset.h"

namespace ads {

bool AdIosUtil::is_can_show_banner = true;
bool AdIosUtil::is_banner_hide_when_show_video_ad = false;

namespace {
// A function-local static is built on first use, so the order in which source files initialize
// their globals does not matter.
std::unique_ptr<AdIosUtil>& slot() {
    static std::unique_ptr<AdIosUtil> instance;
    return instance;
}
}  // namespace

AdIosUtil& AdIosUtil::getInstance() {
    auto& s = slot();
    if (!s) s = std::make_unique<AdIosUtil>();
    return *s;
}

void AdIosUtil::resetForTest() {
    // Destroys the manager, so references from an earlier getInstance dangle after this.
    slot().reset();
    is_can_show_banner = true;
    is_banner_hide_when_show_video_ad = false;
}

namespace {
IRONHOLD_REGISTER_RESET(&AdIosUtil::resetForTest)
}  // namespace

AdIosUtil::AdIosUtil() : AdManagerCore("Ios AdManager") {}

// A null result makes the core skip the word, which is how platforms handled elsewhere, such as
// AdColony, are passed over.
AdBasePtr AdIosUtil::makeAdapter(const std::string& word, const std::shared_ptr<AdManifest>& m) {
    if (word == AdPlatform::ADMOB) return std::make_shared<AdAdmob>(m);
    if (word == AdPlatform::CHARTBOOST) return std::make_shared<AdChartboost>(m);
    if (word == AdPlatform::INMOBI) return std::make_shared<AdInmobi>(m);
    if (word == AdPlatform::BAIDU) return std::make_shared<AdBaidu>(m);
    return nullptr;
}

// The manifest decides the form first; the caller's flag stands only when it decides nothing.
bool AdIosUtil::bannerSmallForm(bool callerSmall) const {
    if (manifest) {
        // If the manifest sets both flags, small wins because it is tested first.
        if (manifest->is_scale_y_small_banner) return true;
        if (manifest->is_scale_y_large_banner) return false;
    }
    return callerSmall;
}

}  // namespace ads
