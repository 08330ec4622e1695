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

// A script is a file (or a FIFO) of at most this many bytes.
constexpr std::size_t kMaxScriptBytes = 1 << 20;
// The whole script; false with a readable reason for a folder, an unreadable or a too long one.
bool readScript(const std::string& path, std::string& text, std::string& why);

RunResult runScript(platform::headless::HeadlessHost& host, const DriverOptions& opts);

}  // namespace driver
