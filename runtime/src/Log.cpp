// The debug log: stderr (unless silenced), a ring of recent lines, and an optional extra sink.
#include "rt/Log.h"

#include <cstdio>
#include "rt/Function.h"

namespace rt {
namespace {
constexpr std::size_t kRing = 500;
struct LogState {
    std::vector<std::string> ring;
    bool toStderr = true;
    rt::Function<void(const std::string&)> sink;
};
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void logLine(const std::string& line) {
    auto& s = state();
    s.ring.push_back(line);
    if (s.ring.size() > kRing) s.ring.erase(s.ring.begin(), s.ring.end() - kRing);
#ifndef __EMSCRIPTEN__
    // The web page has no stderr worth writing to: its lines go to the sink (the console).
    if (s.toStderr) {
        // One write with its line end: stderr is unbuffered, and no putc helper is linked.
        const std::string text = line + '\n';
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
#endif
    if (s.sink) s.sink(line);
}

void logLine(const char* line) { logLine(std::string(line)); }

const std::vector<std::string>& recentLog() { return state().ring; }

bool logContains(const std::string& text) {
    for (const auto& l : state().ring)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

void clearRecentLog() { state().ring.clear(); }
void setLogToStderr(bool on) { state().toStderr = on; }
void setLogSink(rt::Function<void(const std::string&)> sink) { state().sink = std::move(sink); }

}  // namespace rt
