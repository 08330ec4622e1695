/*
 * Builds trace lines and offers each one to several outputs with separate switches: the kept log,
 * a text field, the browser console and the program's log. The other trace calls only prepare
 * values for trace. The error call goes to errorHandler and may then post the kept log. All
 * settings are static, so they hold across the process until resetForTest puts the defaults back.
 */
#include "debug/Debug.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "rt/Display.h"
#include "app/RegisterReset.h"
#include "rt/Http.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/Time.h"
#include "rt/Function.h"

namespace debug {
namespace {

void throwUnlessEmpty(const std::string& text) {
    if (text.empty()) return;
#ifdef __cpp_exceptions
    throw std::runtime_error(text);
#else
    // A build without exceptions (the web) ends the program, as an uncaught throw would.
    rt::logLine("Debug.error: " + text);
    std::abort();
#endif
}

std::string urlEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because a byte above 127 in a signed char would be negative and so would the index
    // c >> 4. Byte 0xC3 gives 12 and 3, hence %C3; a character of several UTF-8 bytes becomes
    // several such escapes.
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string timeHeader() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    int ms = static_cast<int>(rt::nowMs()) % 1000;
    // The numbers are not padded: 09:05:03 starts as [9:5:3:.
    return "[" + std::to_string(tm.tm_hour) + ":" + std::to_string(tm.tm_min) + ":" + std::to_string(tm.tm_sec) +
           ":" + std::to_string(ms) + "]";
}

}  // namespace

bool Debug::DEBUG = false;
bool Debug::LOCAL = false;
std::optional<std::vector<std::string>> Debug::channels;
std::weak_ptr<rt::TextField> Debug::textField;
bool Debug::enabledLog = false;
std::string Debug::log;
std::optional<std::string> Debug::logUrl;
bool Debug::enabledBrowserConsole = false;
bool Debug::showTime = false;
rt::Function<void(const std::string&)> Debug::errorHandler = throwUnlessEmpty;
rt::Function<void(const std::string&, bool)> Debug::browserConsole;

void Debug::trace(const std::string& channel, const std::vector<std::string>& values) {
    std::string line = showTime ? timeHeader() : "";
    if (!channel.empty()) line += "[" + channel + "]";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) line += ",";
        line += values[i];
    }
    if (enabledLog) log += line + "\n";
    // The field is held weakly, so one that has been destroyed is simply passed over.
    if (auto field = textField.lock()) field->appendText(line + "\n");
    if (enabledBrowserConsole && isBrower()) browserConsole(line, false);
    // The channel filter applies to this output alone; the ones above take lines of every channel.
    // With no list set, every channel passes; with an empty list, only lines without a channel do.
    if (DEBUG && (!channels || channel.empty() ||
                  std::find(channels->begin(), channels->end(), channel) != channels->end()))
        rt::logLine(line);
}

void Debug::traceAll(const std::vector<std::string>& values) {
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i) joined += (i ? "," : "") + values[i];
    trace("", {joined});
}

std::string Debug::getObjectValues(const std::string& className, const rt::Json& object,
                                   const std::vector<std::string>& keys) {
    std::string out = className;
    auto add = [&](const std::string& key) {
        // A missing key prints as undefined, which keeps it apart from a key that is present with
        // a null value. Asked for hp and mp, an object holding only hp ends in " mp=undefined".
        rt::Json v = object.is_object() && object.contains(key) ? object.at(key) : rt::Json();
        out += " " + key + "=" + (object.is_object() && object.contains(key) ? app::toText(v) : "undefined");
    };
    if (!keys.empty()) {
        for (const auto& k : keys) add(k);
    } else if (object.is_object()) {
        for (auto it = object.begin(); it != object.end(); ++it) add(it.key());
    }
    return out;
}

void Debug::traceObject(const std::string& channel, const std::string& className, const rt::Json& object,
                        const std::vector<std::string>& keys) {
    trace(channel, {"[" + getObjectValues(className, object, keys) + "]"});
}

void Debug::error(const std::string& message) {
    if (DEBUG && enabledBrowserConsole && isBrower()) browserConsole(message, true);
    // The default handler does not return from a non-empty message, so the post below needs a
    // handler that returns.
    if (errorHandler) errorHandler(message);
    if (logUrl && !logUrl->empty() && rt::Runtime::get().started()) {
        // Fire and forget: the answer is not waited for.
        rt::HttpRequest req;
        req.url = *logUrl;
        req.method = "POST";
        // Sends the lines that trace kept while enabledLog was on; the message itself is not added
        // to them.
        req.body = "log=" + urlEncode(log);
        rt::Runtime::get().host().http().get(req, [](const rt::HttpResponse&) {});
        // Emptied whatever the answer will be, so the next post carries only lines traced since
        // this one.
        log.clear();
    }
}

#ifdef __cpp_rtti
std::string Debug::className(const std::type_info& t) {
    int status = 0;
    // The demangled name is allocated with malloc and must be released with free. On failure the
    // result is null, the raw name is used instead, and freeing null does nothing.
    char* name = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : t.name();
    std::free(name);
    return out;
}
#endif

bool Debug::isNetWork() { return false; }

// The callback's presence is the test, so callers ask here first and do not call an empty
// function.
bool Debug::isBrower() { return static_cast<bool>(browserConsole); }

void Debug::resetForTest() {
    DEBUG = false;
    LOCAL = false;
    channels.reset();
    textField.reset();
    enabledLog = false;
    log.clear();
    logUrl.reset();
    enabledBrowserConsole = false;
    showTime = false;
    // Put back rather than emptied: error skips an empty handler, and messages would then pass
    // unnoticed.
    errorHandler = throwUnlessEmpty;
    browserConsole = nullptr;
}

namespace {
IRONHOLD_REGISTER_RESET(&Debug::resetForTest)
}  // namespace

}  // namespace debug
