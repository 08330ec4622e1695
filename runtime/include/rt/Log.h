#pragma once
// The debug output. Lines go to stderr (unless silenced) and to a ring of recent lines that the
// driver prints in its state. Nothing here is ever shown to the player or stored.
#include "rt/Function.h"
#include <string>
#include <vector>

namespace rt {

void logLine(const std::string& line);
void logLine(const char* line);  // a literal: no temporary string at each caller
// The last lines written, oldest first (at most 500 are kept).
const std::vector<std::string>& recentLog();
// Whether any recent line contains the text.
bool logContains(const std::string& text);
void clearRecentLog();
// When false, lines are kept in the ring only (tests and the driver keep stderr quiet).
void setLogToStderr(bool on);
// An extra sink (the web console, a test capture); empty to remove.
void setLogSink(rt::Function<void(const std::string&)> sink);

}  // namespace rt
