#include "AnalyticsStandIn.h"

#include <sys/stat.h>

#include <cstdio>

#include "rt/Log.h"
#include "rt/Time.h"

namespace platform::extensions {

namespace {
#ifndef __EMSCRIPTEN__
// Makes each missing folder on the way to the file; a failure shows when the file is written.
// (Plain mkdir: std::filesystem would add its whole library to the web build for this.)
void makeFoldersFor(const std::string& file) {
    for (std::size_t i = 1; i < file.size(); ++i)
        if (file[i] == '/' && file[i - 1] != '/') ::mkdir(file.substr(0, i).c_str(), 0777);
}

void writeLine(const std::string& path, const std::string& fn, const std::vector<rt::Json>& args) {
    makeFoldersFor(path);
    rt::Json written = args;
    // The analytics key is a credential of the build: only its last four characters are kept.
    if (fn == "startSession" && !written.empty() && written[0].is_string()) {
        const std::string key = written[0].get<std::string>();
        written[0] = std::string(key.size() > 4 ? key.size() - 4 : key.size(), '*') +
                     (key.size() > 4 ? key.substr(key.size() - 4) : std::string());
    }
    const rt::Json line = {{"time", rt::getTimer()}, {"function", fn}, {"args", written}};
    // Replacement of invalid UTF-8 keeps one bad text from failing the write.
    const std::string text = line.dump(-1, ' ', false, rt::Json::error_handler_t::replace) + '\n';
    std::FILE* out = std::fopen(path.c_str(), "ab");
    bool ok = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (out && std::fclose(out) != 0) ok = false;
    if (!ok) rt::logLine("analytics: cannot write " + path);
}
#endif
}  // namespace

std::string AnalyticsStandIn::filePath(const std::string& dataDir) {
    if (dataDir.empty()) return "";
    return dataDir + (dataDir.back() == '/' ? "" : "/") + "analytics.jsonl";
}

AnalyticsStandIn::AnalyticsStandIn(std::string dataDir) : path_(filePath(dataDir)) {}

rt::Json AnalyticsStandIn::call(const std::string& fn, const std::vector<rt::Json>& args) {
#ifndef __EMSCRIPTEN__
    if (!path_.empty()) writeLine(path_, fn, args);
#endif
    auto num = [&](size_t i) { return i < args.size() && args[i].is_number() ? args[i].get<double>() : 0.0; };
    auto flag = [&](size_t i) { return i < args.size() && args[i].is_boolean() && args[i].get<bool>(); };
    if (fn == "isSupported") return true;
    if (fn == "getFlurryAgentVersion") return "stand-in 1.0";
    if (fn == "getSessionContinueSeconds") return continueSeconds_;
    if (fn == "setSessionContinueSeconds") continueSeconds_ = static_cast<int>(num(0));
    if (fn == "getSecureTransportEnabled") return secure_;
    if (fn == "setSecureTransportEnabled") secure_ = flag(0);
    if (fn == "getEventLoggingEnabled") return eventLogging_;
    if (fn == "setEventLoggingEnabled") eventLogging_ = flag(0);
    return nullptr;
}

}  // namespace platform::extensions
