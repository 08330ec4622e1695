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

// A local static is built on first use, so the mode is ready even for code that runs during static
// initialisation.
AdMode& currentMode() {
    static AdMode mode = AdMode::Fill;
    return mode;
}

StandInOptions& currentOptions() {
    static StandInOptions o;
    return o;
}

}  // namespace

// Matches exact lower-case names; on any other text it returns false and leaves mode as the caller
// set it.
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
    // Reached only by a value outside the four enumerators, for instance one cast from an integer.
    return "fill";
}

void setAdMode(AdMode mode) { currentMode() = mode; }
AdMode adMode() { return currentMode(); }
// The reference is to the shared object itself, so a later registration shows through it.
const StandInOptions& standInOptions() { return currentOptions(); }

// Resets the options to their defaults, also when an earlier registration had set others.
void registerStandIns(AdMode mode, const std::string& dataDir) { registerStandIns(mode, dataDir, StandInOptions{}); }

void registerStandIns(AdMode mode, const std::string& dataDir, const StandInOptions& options) {
    currentMode() = mode;
    currentOptions() = options;
    // One factory for all: the extension's row in the table picks what it makes.
    enum Kind { AdMob, InMobi, Chartboost, Baidu, AdColony, Analytics, Alert, TwoButton, Rate, Share };
    namespace p = protocol;
    static constexpr struct {
        const char* id;
        Kind kind;
    } kTable[] = {{p::ADMOB_ID, AdMob},         {p::INMOBI_ID, InMobi},       {p::CHARTBOOST_ID, Chartboost},
                  {p::BAIDU_ID, Baidu},         {p::ADCOLONY_ID, AdColony},   {p::ANALYTICS_ID, Analytics},
                  {p::ALERT_ID, Alert},         {p::TWO_BUTTON_ID, TwoButton}, {p::RATE_ID, Rate},
                  {p::SHARE_ID, Share}};
    auto& reg = rt::ExtensionRegistry::instance();
    for (const auto& row : kTable)
        reg.add(row.id, [kind = row.kind, dataDir]() -> std::unique_ptr<rt::ExtensionImpl> {
            // The factory holds its own copies of the kind and the data folder, so it can run long
            // after registerStandIns() has returned.
            switch (kind) {
                case AdMob: return std::make_unique<AdNetworkStandIn>(AdNetworkProtocol::admob());
                case InMobi: return std::make_unique<AdNetworkStandIn>(AdNetworkProtocol::inmobi());
                case Chartboost: return std::make_unique<AdNetworkStandIn>(AdNetworkProtocol::chartboost());
                case Baidu: return std::make_unique<AdNetworkStandIn>(AdNetworkProtocol::baidu());
                case AdColony: return std::make_unique<AdColonyStandIn>();
                case Analytics: return std::make_unique<AnalyticsStandIn>(dataDir);
                case Alert: return std::make_unique<AlertStandIn>(false);
                case TwoButton: return std::make_unique<AlertStandIn>(true);
                case Rate: return std::make_unique<RatePromptStandIn>();
                // Leaves the switch for the return below it, which also gives the lambda a result
                // on every path.
                case Share: break;
            }
            return std::make_unique<ShareStandIn>();
        });
    const bool native = rt::device().hasNativeExtensions;
    // The factories are added even on a device without native extensions; only this switch
    // differs.
    reg.setEnabled(native);
    rt::logLine(std::string("Stand-in extensions registered (ads: ") + adModeName(mode) + ")" +
                (native ? "" : "; this device has no native extensions"));
}

}  // namespace platform::extensions
