#pragma once
// Reads a script and runs it line by line on a booted game, stopping at the first failure.
#include <string>

#include "DriverOptions.h"
#include "platform/headless/HeadlessHost.h"

namespace driver {

struct RunResult {
    int exitCode = 0;
    int restartAfterLine = 0;  // > 0: the script asked for a restart on this line
};

RunResult runScript(platform::headless::HeadlessHost& host, const DriverOptions& opts);

}  // namespace driver
