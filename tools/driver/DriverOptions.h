#pragma once
// The driver's command line: the game options, the script, and the options a restart hands to
// the fresh process.
#include <string>
#include <vector>

#include "boot/GameOptions.h"

namespace driver {

struct DriverOptions {
    boot::GameOptions game;    // dataDir "" = a new temporary folder
    std::string script;
    int startLine = 1;         // a restarted process goes on after the restart line
    bool tempDataDir = false;  // the data folder was made for this run (removed at a clean end)
    bool help = false;
};

// Parses argv (without the program name). On failure returns false with a reason.
bool parseOptions(const std::vector<std::string>& args, DriverOptions& out, std::string& error);
// The arguments that start the same run again at a line, on the same data folder.
std::vector<std::string> restartArguments(const DriverOptions& o, int startLine);
std::string usageText();

}  // namespace driver
