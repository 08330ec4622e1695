// Status events of the ad networks' extensions: the first byte picks the network, then the code
// and the level follow, one a line (banner sizes in "onBannerReceive" levels, AdColony's
// "AdFinished|..." codes and the like).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRuntime.h"
#include "ads/AdIosUtil.h"
#include "ads/AdIosUtil_video.h"
#include "ads/model/AdManifest.h"
#include "model/LibConsts.h"

namespace {
// Hands one and the same manifest object to LibConsts and to both managers. It runs after the
// first start of the runtime and again after each restart.
void startManagers() {
    auto m = std::make_shared<ads::AdManifest>();
    m->applyJson({{"ad_enable_all", true},
                  {"ad_enable_banner_admob", true}, {"ad_enable_interstitial_admob", true},
                  {"ad_enable_banner_inmobi", true}, {"ad_enable_interstitial_inmobi", true},
                  {"ad_enable_interstitial_chartboost", true}, {"ad_enable_interstitial_adcolony", true},
                  {"ad_interstitial_times_adcolony", 3}});
    model::LibConsts::manifest = m;
    ads::AdIosUtil::getInstance().init(m);
    ads::AdIosUtil_video::getInstance().init(m);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzsupport::FuzzRuntime* runtime = [] {
        auto* r = new fuzzsupport::FuzzRuntime();
        startManagers();
        r->host().advance(100);
        return r;
    }();
    static int runs = 0;
    // Every 300th input begins on a restarted runtime, and the managers have to be started on it
    // again before the event is sent.
    if (++runs % 300 == 0) {
        runtime->restart();
        startManagers();
        runtime->host().advance(100);
    }
    // An empty input has no network byte, and size - 1 below would wrap round to a huge length.
    if (size < 1) return 0;
    static const char* ids[] = {fuzzsupport::ADMOB_ID, fuzzsupport::INMOBI_ID, fuzzsupport::CHARTBOOST_ID,
                                fuzzsupport::ADCOLONY_ID};
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A first byte of 6 gives 6 % 4 = 2, Chartboost; piece 0 of the remainder is the code and
    // piece 1 the level.
    runtime->send(ids[data[0] % 4], fuzzsupport::piece(rest, 0), fuzzsupport::piece(rest, 1));
    // The event is delivered in this turn, so the two requests after it meet whatever state it
    // left in the managers.
    runtime->host().turn();
    ads::AdIosUtil::getInstance().showBannerAd();
    ads::AdIosUtil::getInstance().showInterstitialAd();
    runtime->host().advance(20);
    return 0;
}
