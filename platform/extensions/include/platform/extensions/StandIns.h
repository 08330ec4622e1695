#pragma once
// Stand-ins for every native extension the system calls, registered in rt::ExtensionRegistry
// under the real extension ids and speaking their protocol.
#include <string>

namespace platform::extensions {

// How the stand-in ad networks serve: at once, after a long delay, always failing, or never.
enum class AdMode { Fill, Slow, Fail, None };

// "fill", "slow", "fail", "none"; false for any other text (mode left unchanged).
bool parseAdMode(const std::string& text, AdMode& mode);

// Registers all stand-ins. dataDir is where analytics.jsonl is written ("" = not written).
// On a device without native extensions the registry is disabled instead.
void registerStandIns(AdMode mode, const std::string& dataDir = "");

}  // namespace platform::extensions
