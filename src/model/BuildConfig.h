#pragma once
// The per-build values (titles, package id, analytics key, ad identifiers, store and link
// addresses), read from config/build.json at start. Keys are dotted paths into the document:
// text("ads.admob.id1"). config/README.md lists them.
#include <string>

#include "rt/Json.h"

namespace model {

struct BuildConfig {
    // The loaded document (an object; loaded from the default path on first use).
    static const rt::Json& get();
    // The text at a dotted key; "" (and one log line) when it is missing or not a text.
    static std::string text(const std::string& key);
    // The value at a dotted key, null when missing.
    static rt::Json value(const std::string& key);
    // Reads the file at path ("" = the default path). A missing or broken file gives one log
    // line and an empty document; the game goes on with empty values.
    static void load(const std::string& path);
    // The same from the settings text itself (a build that carries it inside); `origin` names it
    // in log lines.
    static void loadText(const std::string& text, const std::string& origin);
    // The studio's own addresses are written "{studio}path" in the settings; text() and value()
    // answer them under the studio base address. The base is the settings' "studio_base",
    // unless $IRONHOLD_STUDIO_URL or setStudioBase (a command-line option, the page's origin)
    // names another. A base without a trailing "/" gets one.
    static void setStudioBase(const std::string& url);
    static std::string studioBase();
    // Replaces one value for this run (command-line overrides such as the manifest address).
    static void set(const std::string& key, rt::Json v);
    // The path load("") reads: $IRONHOLD_CONFIG, else config/build.json in the working folder,
    // else the one in the source tree.
    static std::string defaultPath();
    static void resetForTest();
};

}  // namespace model
