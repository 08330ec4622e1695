/*
 * Taps here open a web page or pass the request to the game clip. A LinkButton builds its address
 * at the tap, either from a setting as it stands or as a store search for a name or title. An
 * empty address means that something is not configured: the tap is then logged and nothing opens.
 */
#include "scenes/LinkButtons.h"

#include "app/GameApp.h"
#include "game/Data.h"
#include "game/Symbol2_1.h"
#include "model/BuildConfig.h"
#include "rt/App.h"
#include "rt/Format.h"
#include "rt/Log.h"

namespace scenes {

namespace {
// The language picture frame: the language number, frame 1 when it is out of range.
int languageFrame(const rt::MovieClip& clip) {
    int n = game::Data::langvar;
    return (n >= 1 && n <= clip.totalFrames()) ? n : 1;
}
}  // namespace

LinkButton::LinkButton(const char* settingKey, bool handCursor) : key_(settingKey), handCursor_(handCursor) {
    script(1, [this] {
        stop();
        onTapSelf([this] { enaClick(); });
        useHandCursor = handCursor_;
    });
}

// A number above 0 makes address() take the title branch before it looks at the key.
LinkButton::LinkButton(int otherGame) : LinkButton("", false) { otherGame_ = otherGame; }

std::string LinkButton::address() const {
    if (otherGame_ > 0) {
        rt::Json titles = model::BuildConfig::value("links.other_games");
        // Games count from 1 and the list from 0, so game 12 needs at least 12 entries and reads
        // titles[11]. A missing or non-text entry yields no address.
        if (!titles.is_array() || otherGame_ > int(titles.size()) || !titles[otherGame_ - 1].is_string()) {
            rt::logLine("links: no title " + std::to_string(otherGame_) + " in links.other_games of the build settings");
            return "";
        }
        return storeSearch(titles[otherGame_ - 1].get<std::string>());
    }
    // The store search for the developer's name; the other keys are addresses.
    if (key_ == "links.developer_name") {
        std::string name = model::BuildConfig::text(key_);
        return name.empty() ? "" : storeSearch(name);
    }
    return model::BuildConfig::text(key_);
}

void LinkButton::enaClick() {
    std::string url = address();
    if (url.empty()) {
        rt::logLine("links: no address for " + symbolName() + "; nothing opened");
        return;
    }
    rt::openUrl(url);
}

// Encodes byte by byte: "A b&c" becomes "A+b%26c". A character of several UTF-8 bytes gets one
// escape for each byte.
std::string LinkButton::encodeQuery(const std::string& text) {
    std::string out;
    // The bytes are unsigned because std::isalnum is undefined for negative values, which a plain
    // char may hold for non-ASCII text.
    for (unsigned char ch : text) {
        if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            out += static_cast<char>(ch);
        } else if (ch == ' ') {
            out += '+';
        } else {
            out += '%';
            rt::appendHex(out, ch, 2);
        }
    }
    return out;
}

std::string LinkButton::storeSearch(const std::string& text) {
    std::string base = model::BuildConfig::text("stores.google_search");
    // Stops here so that a missing base does not yield a bare "?q=..." that callers would take for
    // an address.
    if (base.empty()) return "";
    return base + "?q=" + encodeQuery(text) + "&c=apps";
}

Symbol1copy14_237::Symbol1copy14_237() {
    script(1, [this] {
        // Armed before the jump to the caption frame, since only frame 1 has a script here.
        onTapSelf([this] { faceFun(); });
        stop();
        gotoAndStop(languageFrame(*this));
    });
}

void Symbol1copy14_237::faceFun() {
    app::GameApp* root = app::gameApp();
    // A missing root counts as an unset address.
    std::string url = root ? root->WalkThrough_url : std::string();
    if (url.empty()) {
        rt::logLine("walkthrough: no walkthrough address is set; nothing opened");
        return;
    }
    rt::openUrl(url);
}

Symbol60copy_222::Symbol60copy_222() {
    script(1, [this] {
        stop();
        onTapSelf([this] { faceFun(); });
    });
}

void Symbol60copy_222::faceFun() {
    if (auto* g = game()) g->sFun();
}

}  // namespace scenes
