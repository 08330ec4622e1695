// Application lifecycle, keep-awake, exit, opening addresses and the clipboard.
#include "rt/App.h"

#include <algorithm>
#include <cstring>
#include <cctype>

#include "rt/Format.h"
#include "rt/Log.h"
#include "rt/Runtime.h"

namespace rt {
namespace {
// Addresses accepted by openUrl, in call order and with repeats kept. They are recorded even while
// the runtime is not started.
std::vector<std::string> g_opened;
std::string g_clipboard;

// The address as a log can show it: control characters escaped.
std::string printable(const std::string& s) {
    std::string out;
    // Read as unsigned char so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and
    // pass for control characters. They are copied unchanged.
    for (unsigned char ch : s) {
        if (ch < 0x20 || ch == 0x7F) {
            out += "\\x";
            appendHex(out, ch, 2);
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out;
}

bool allowedScheme(const std::string& url) {
    static const char* schemes[] = {"http://", "https://", "market:", "itms-apps:", "amzn:", "samsungapps:"};
    std::string lower = url.substr(0, 16);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* s : schemes) {
        std::string p(s);
        if (lower.compare(0, p.size(), p) == 0 && url.size() > p.size()) return true;
    }
    return false;
}
}  // namespace

App& App::instance() {
    static App a;
    return a;
}

void App::deactivate() {
    active_ = false;
    Event e(ev::Deactivate);
    dispatchEvent(e);
}

void App::activate() {
    active_ = true;
    Event e(ev::Activate);
    dispatchEvent(e);
}

// The flag is kept even before the runtime starts, but the host hears of a change only while it is
// started.
void App::setKeepAwake(bool on) {
    keepAwake_ = on;
    if (Runtime::get().started()) Runtime::get().host().keepAwakeChanged(on);
}

// Only sets a flag and ends nothing itself. Repeated calls log once until reset() clears the flag.
void App::exit() {
    if (!exitRequested_) logLine("App: exit requested");
    exitRequested_ = true;
}

void App::reset() {
    active_ = true;
    keepAwake_ = false;
    exitRequested_ = false;
    ambientAudio_ = false;
    // Listeners belong to objects of the run that ended.
    removeAllEventListeners(ev::Activate);
    removeAllEventListeners(ev::Deactivate);
    g_opened.clear();
    g_clipboard.clear();
}

// True means the address was accepted and recorded, not that a host opened it: without a started
// runtime it only goes into the list.
bool openUrl(const std::string& url) {
    // Control characters, backquotes, pipes and redirection marks (which no address holds
    // unencoded) are refused with the schemes that are not ours.
    bool control = std::any_of(url.begin(), url.end(), [](unsigned char c) {
        return c < 0x20 || c == 0x7F || c == '`' || c == '|' || c == '<' || c == '>';
    });
    if (control || !allowedScheme(url)) {
        logLine("openUrl: refused \"" + printable(url) + "\" (only http, https and store links are opened)");
        return false;
    }
    g_opened.push_back(url);
    logLine("openUrl: " + url);
    if (Runtime::get().started()) Runtime::get().host().urls().open(url);
    return true;
}

const std::vector<std::string>& openedUrls() { return g_opened; }
void clearOpenedUrls() { g_opened.clear(); }

void setClipboardText(const std::string& text) {
    g_clipboard = text;
    if (Runtime::get().started()) Runtime::get().host().setClipboard(text);
}

const std::string& clipboardText() { return g_clipboard; }

}  // namespace rt
