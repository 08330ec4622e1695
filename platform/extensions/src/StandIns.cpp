#include "platform/extensions/StandIns.h"

#include <memory>

#include "AdColonyStandIn.h"
#include "AdNetworkStandIn.h"
#include "AnalyticsStandIn.h"
#include "DialogStandIns.h"
#include "Protocol.h"
#include "RatePromptStandIn.h"
#include "ShareStandIn.h"
#include "rt/Device.h"
#include "rt/Extension.h"
#include "rt/Log.h"

namespace platform::extensions {
namespace {

AdMode& currentMode() {
    static AdMode mode = AdMode::Fill;
    return mode;
}

StandInOptions& currentOptions() {
    static StandInOptions o;
    return o;
}

}  // namespace

bool parseAdMode(const std::string& text, AdMode& mode) {
    if (text == "fill") mode = AdMode::Fill;
    else if (text == "slow") mode = AdMode::Slow;
    else if (text == "fail") mode = AdMode::Fail;
    else if (text == "none") mode = AdMode::None;
    else return false;
    return true;
}

const char* adModeName(AdMode mode) {
    switch (mode) {
        case AdMode::Fill: return "fill";
        case AdMode::Slow: return "slow";
        case AdMode::Fail: return "fail";
        case AdMode::None: return "none";
    }
    return "fill";
}

void setAdMode(AdMode mode) { currentMode() = mode; }
AdMode adMode() { return currentMode(); }
const StandInOptions& standInOptions() { return currentOptions(); }

void registerStandIns(AdMode mode, const std::string& dataDir) { registerStandIns(mode, dataDir, StandInOptions{}); }

void registerStandIns(AdMode mode, const std::string& dataDir, const StandInOptions& options) {
    currentMode() = mode;
    currentOptions() = options;
    auto& reg = rt::ExtensionRegistry::instance();
    namespace p = protocol;
    reg.add(p::ADMOB_ID, [] { return std::make_unique<AdNetworkStandIn>(AdNetworkProtocol::admob()); });
    reg.add(p::INMOBI_ID, [] { return std::make_unique<AdNetworkStandIn>(AdNetworkProtocol::inmobi()); });
    reg.add(p::CHARTBOOST_ID, [] { return std::make_unique<AdNetworkStandIn>(AdNetworkProtocol::chartboost()); });
    reg.add(p::BAIDU_ID, [] { return std::make_unique<AdNetworkStandIn>(AdNetworkProtocol::baidu()); });
    reg.add(p::ADCOLONY_ID, [] { return std::make_unique<AdColonyStandIn>(); });
    reg.add(p::ANALYTICS_ID, [dataDir] { return std::make_unique<AnalyticsStandIn>(dataDir); });
    reg.add(p::ALERT_ID, [] { return std::make_unique<AlertStandIn>(false); });
    reg.add(p::TWO_BUTTON_ID, [] { return std::make_unique<AlertStandIn>(true); });
    reg.add(p::RATE_ID, [] { return std::make_unique<RatePromptStandIn>(); });
    reg.add(p::SHARE_ID, [] { return std::make_unique<ShareStandIn>(); });
    const bool native = rt::device().hasNativeExtensions;
    reg.setEnabled(native);
    rt::logLine(std::string("Stand-in extensions registered (ads: ") + adModeName(mode) + ")" +
                (native ? "" : "; this device has no native extensions"));
}

}  // namespace platform::extensions
