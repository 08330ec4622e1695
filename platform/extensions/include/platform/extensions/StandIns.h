#pragma once
// Stand-ins for every native extension the system calls, registered in rt::ExtensionRegistry
// under the real extension ids and speaking their protocol: the AdMob, InMobi, Chartboost and
// Baidu ad networks, the AdColony videos, analytics, the native alert, the two-button alert,
// the rate prompt and the share extension.
#include <string>

namespace platform::extensions {

// How the stand-in ad networks serve: after the load delay, after the slow delay, failing
// after the load delay, or never answering.
enum class AdMode { Fill, Slow, Fail, None };

struct StandInOptions {
    double loadDelayMs = 800;    // Fill and Fail
    double slowDelayMs = 12000;  // Slow
    double videoMs = 3000;       // a test video plays this long before it finishes by itself
};

// "fill", "slow", "fail", "none"; false for any other text (mode left unchanged).
bool parseAdMode(const std::string& text, AdMode& mode);
const char* adModeName(AdMode mode);

// Registers all stand-ins. dataDir is where analytics.jsonl is written ("" = not written).
// On a device without native extensions (the desktop profile) the registry is disabled, so no
// extension opens.
void registerStandIns(AdMode mode, const std::string& dataDir = "");
void registerStandIns(AdMode mode, const std::string& dataDir, const StandInOptions& options);

// The mode and delays every later load uses (tests and the driver may switch them at any time).
void setAdMode(AdMode mode);
AdMode adMode();
const StandInOptions& standInOptions();

}  // namespace platform::extensions
