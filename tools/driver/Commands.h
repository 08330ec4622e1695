#pragma once
// One script command on the running game.
#include <string>

#include "platform/headless/HeadlessHost.h"

namespace driver {

enum class Outcome { Done, Failed, Restart };

struct CommandResult {
    Outcome outcome = Outcome::Done;
    std::string message;  // why it failed
};

// Runs one command line (comments and blank lines already removed).
CommandResult runCommand(platform::headless::HeadlessHost& host, const std::string& line);

}  // namespace driver
