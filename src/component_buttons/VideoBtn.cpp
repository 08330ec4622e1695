/*
 * Drives the button's visibility from the events of the shared AdColony dispatcher, each checked
 * against the manifest's flags; without a manifest those events change nothing. The constructor
 * hides the button and subscribes, and the destructor unsubscribes. Once onAllPlayed clears
 * is_visible_able, later cache-ready events can no longer show the button.
 */
#include "component_buttons/VideoBtn.h"

#include <memory>

#include "ads/AdAdcolony.h"
#include "ads/AdIosUtil_video.h"
#include "ads/model/AdManifest.h"
#include "model/LibConsts.h"
#include "utils/ShareUtil.h"

namespace component_buttons {

using model::LibConsts;

VideoBtn::VideoBtn() {
    buttonMode = true;
    setVisible(false);
    // A timeline places its children visible: the button stays hidden on arrival, unless a
    // video was cached before the button existed (a fast network caches one during the splash,
    // and its ready event went out to nobody): then it shows as if it had heard that event.
    addEventListener(rt::ev::Added, [this, first = true](rt::Event&) mutable {
        // Only the first arrival resets the button; if it is added again, it keeps the visibility
        // that events have given it since.
        if (!first) return;
        first = false;
        setVisible(false);
        if (videoReady()) onCacheReady();
    });
    rt::EventDispatcher& d = ads::AdAdcolony::eventDispatcher();
    auto on = [&](const char* type, void (VideoBtn::*fn)()) {
        // The handler holds a plain this on a dispatcher that is not the button's own, so the id
        // is kept with its type for the destructor to remove.
        listeners_.emplace_back(type, d.addEventListener(type, [this, fn](rt::Event&) { (this->*fn)(); }));
    };
    on(ads::AdAdcolony::INTERSTITIAL_CACHE_READY, &VideoBtn::onCacheReady);
    on(ads::AdAdcolony::INTERSTITIAL_PLAY_FINISHED, &VideoBtn::onPlayFinished);
    on(ads::AdAdcolony::FINISH_ALL_PLAYABLE_TIMES, &VideoBtn::onAllPlayed);
    listeners_.emplace_back(ads::AdAdcolony::INTERSTITIAL_PLAY_START,
                            d.addEventListener(ads::AdAdcolony::INTERSTITIAL_PLAY_START, [](rt::Event&) {}));
    addEventListener(rt::ev::Click, [this](rt::Event&) { onClick(); });
}

VideoBtn::~VideoBtn() {
    rt::EventDispatcher& d = ads::AdAdcolony::eventDispatcher();
    for (const auto& [type, id] : listeners_) d.removeEventListener(type, id);
}

void VideoBtn::onCacheReady() {
    const auto& m = LibConsts::manifest;
    if (m && m->is_show_adcolony_video_icon_when_video_loaded && is_visible_able) setVisible(true);
}

void VideoBtn::onPlayFinished() {
    const auto& m = LibConsts::manifest;
    if (!m) return;
    if (m->is_hide_adcolony_video_icon_when_video_played_once) setVisible(false);
    // The default flag wins: when both flags are set, showWalkthrough runs and the dialog choice
    // is skipped.
    if (m->is_show_walkthrough_after_adcolony_video_finish_by_default)
        utils::ShareUtil::showWalkthrough();
    else if (m->is_show_walkthrough_after_adcolony_video_finish_by_dialog_choose)
        utils::ShareUtil::walkthrough_ignore_rate();
}

void VideoBtn::onAllPlayed() {
    const auto& m = LibConsts::manifest;
    if (m && m->is_hide_adcolony_video_icon_when_video_finish_all_times) {
        setVisible(false);
        is_visible_able = false;
    }
}

bool VideoBtn::videoReady() {
    auto adcolony = ads::AdIosUtil_video::getInstance().getAdPlatformByName("adcolony");
    return adcolony && adcolony->isInterstitialAvariable() && adcolony->isInterstitialReady();
}

void VideoBtn::onClick() {
    // Asked again at press time, because the button can still be visible after its video was
    // played if the manifest does not hide it.
    if (videoReady()) ads::AdIosUtil_video::getInstance().showInterstitialByAdType("adcolony");
}

}  // namespace component_buttons
