#pragma once
// The options every way of starting the game shares (desktop window, headless driver, browser
// page, benchmarks, tests): read from a command line or set by the caller, and checked in one
// place against the runtime's device profiles and the stand-in ad modes.
#include <string>
#include <vector>

#include "platform/extensions/StandIns.h"

namespace boot {

struct GameOptions {
    std::string device = "android-phone";  // a profile of rt::deviceProfileNames()
    std::string language;                  // "" = from the environment
    std::string manifestUrl;               // "" = the address from the build settings
    std::string studioUrl;                 // "" = $IRONHOLD_STUDIO_URL, else the build settings'
    platform::extensions::AdMode ads = platform::extensions::AdMode::Fill;
    std::string dataDir;  // saves and analytics.jsonl; "" = stores in memory, no analytics file
    // The build settings: a file ("" = $IRONHOLD_CONFIG or the default path), or their text
    // (used instead of the file when not ""). Set by the executable, not on its command line.
    std::string configPath;
    std::string configText;
};

// Takes the game options out of a command line (without the program name): true with every
// other argument left in `rest`, in order, for the executable's own parser; false with one line
// saying what is wrong at the first game option with a missing or bad value (a device profile
// or ad mode that does not exist is named with the choices).
bool takeGameOptions(const std::vector<std::string>& args, GameOptions& o, std::vector<std::string>& rest,
                     std::string& error);

// Checks values that came another way (a page address): false with a reason when one is bad.
bool checkDevice(const std::string& device, std::string& error);

// The lines of a usage text for the game options (two-space indent, aligned at column 26);
// dataDirDefault says where the data folder is when none is given.
std::string gameOptionsUsage(const std::string& dataDirDefault);

// The arguments that give the same game options to a new process.
std::vector<std::string> gameOptionArguments(const GameOptions& o);

}  // namespace boot
