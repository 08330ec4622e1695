#include "ScriptRunner.h"

#include <cstdio>
#include <fstream>

#include "Commands.h"

namespace driver {

namespace {
std::string trimmed(std::string s) {
    auto hash = s.find('#');
    if (hash != std::string::npos) s.erase(hash);
    std::size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}
}  // namespace

RunResult runScript(platform::headless::HeadlessHost& host, const DriverOptions& opts) {
    std::ifstream in(opts.script);
    if (!in) {
        std::fprintf(stderr, "ironhold-driver: cannot read the script %s\n", opts.script.c_str());
        return {1, 0};
    }
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (lineNo < opts.startLine) continue;
        std::string line = trimmed(raw);
        if (line.empty()) continue;
        CommandResult r = runCommand(host, line);
        if (r.outcome == Outcome::Restart) return {0, lineNo};
        if (r.outcome == Outcome::Failed) {
            std::fprintf(stderr, "%s:%d: %s\n  failed: %s\n", opts.script.c_str(), lineNo, line.c_str(),
                         r.message.c_str());
            return {1, 0};
        }
    }
    return {0, 0};
}

}  // namespace driver
