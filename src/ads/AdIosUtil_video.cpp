/*
 * Runs a second, independent manager on the shared core, with its own instance and banner flags,
 * that creates AdColony adapters alone.
 */
#include "ads/AdIosUtil_video.h"

#include "ads/AdAdcolony.h"
#include "ads/model/AdPlatform.h"
#include "app/RegisterReset.h"

namespace ads {

bool AdIosUtil_video::is_can_show_banner = true;
bool AdIosUtil_video::is_banner_hide_when_show_video_ad = false;

namespace {
std::unique_ptr<AdIosUtil_video>& slot() {
    static std::unique_ptr<AdIosUtil_video> instance;
    return instance;
}
}  // namespace

AdIosUtil_video& AdIosUtil_video::getInstance() {
    auto& s = slot();
    if (!s) s = std::make_unique<AdIosUtil_video>();
    return *s;
}

void AdIosUtil_video::resetForTest() {
    slot().reset();
    is_can_show_banner = true;
    is_banner_hide_when_show_video_ad = false;
    // The adapter keeps static state of its own, which dropping the manager would not clear.
    AdAdcolony::resetForTest();
}

namespace {
IRONHOLD_REGISTER_RESET(&AdIosUtil_video::resetForTest)
}  // namespace

AdIosUtil_video::AdIosUtil_video() : AdManagerCore("Ios Video AdManager") {}

AdBasePtr AdIosUtil_video::makeAdapter(const std::string& word, const std::shared_ptr<AdManifest>& m) {
    if (word == AdPlatform::ADCOLONY) return std::make_shared<AdAdcolony>(m);
    // The manifest lists banner and interstitial platforms too; null makes the core skip them
    // here.
    return nullptr;
}

}  // namespace ads
