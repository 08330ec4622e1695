/*
 * Keeps one settings document for the whole process and answers dotted-key lookups from it. The
 * first get() loads the default file, load() and loadText() replace the document, and set() writes
 * single values into it. The studio mark stays unresolved in the stored document: value() and
 * text() copy the entry and fill the mark in on each read, so a base changed later counts from the
 * next read on without a reload.
 */
#include "model/BuildConfig.h"

#include <cstdio>
#include <cstdlib>

#include "app/RegisterReset.h"
#include "rt/Log.h"

namespace model {
namespace {

// A static inside a function is built on first use, so code that runs during static initialisation
// can already call this.
rt::Json& doc() {
    static rt::Json d = rt::Json::object();
    return d;
}
// Kept apart from doc() because an empty object is also what a failed load leaves. Without the
// flag, get() would try the file and log again on each lookup.
bool& loaded() {
    static bool l = false;
    return l;
}

// The web build has no file system: its settings are compiled in, and nothing is read.
bool fileExists(const std::string& p) {
#ifdef __EMSCRIPTEN__
    (void)p;
    return false;
#else
    // The probe opens the file for reading, so one that exists but may not be read counts as
    // absent.
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (f) std::fclose(f);
    return f != nullptr;
#endif
}

// The whole file as bytes; false when it cannot be opened or read. Plain stdio keeps the
// stream library out of the smaller builds.
bool readWhole(const std::string& p, std::string& out) {
#ifdef __EMSCRIPTEN__
    (void)p;
    (void)out;
    // In the web build load() therefore ends with an empty document, and values come in through
    // loadText() or set().
    return false;
#else
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return false;
    out.clear();
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    // fread returns 0 both at the end of the file and on an error; ferror tells them apart and has
    // to be asked before fclose.
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
#endif
}

std::string sourceTreePath() {
#ifdef __EMSCRIPTEN__
    return "";  // the page reads no files
#else
    // This file lives in src/model; the settings file in config/ of the same tree.
    std::string here = __FILE__;
    // The last match is taken, so a parent folder of the same name does no harm:
    // "/a/src/model/BuildConfig.cpp" gives "/a/config/build.json". A path without the slash before
    // "src" does not match and gives "".
    auto cut = here.rfind("/src/model/");
    if (cut == std::string::npos) return "";
    return here.substr(0, cut) + "/config/build.json";
#endif
}

// Walks one object level per dotted part: "ads.admob.id1" looks up "ads", then "admob" inside it,
// then "id1". A missing part, or a part below something that is not an object (an array too),
// gives null. The pointer leads into root, so it must not be kept across a load or a set.
const rt::Json* find(const rt::Json& root, const std::string& key) {
    const rt::Json* cur = &root;
    std::size_t start = 0;
    while (start <= key.size()) {
        auto dot = key.find('.', start);
        std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!cur->is_object()) return nullptr;
        auto it = cur->find(part);
        if (it == cur->end()) return nullptr;
        cur = &*it;
        if (dot == std::string::npos) return cur;
        start = dot + 1;
    }
    return nullptr;
}

// An environment variable; the web page has none.
const char* envValue(const char* name) {
#ifdef __EMSCRIPTEN__
    (void)name;
    return nullptr;
#else
    return std::getenv(name);
#endif
}

std::string& studioOverride() {
    static std::string s;
    return s;
}

constexpr const char* kStudio = "{studio}";

// Works in place and descends into objects and arrays; member names and other value types stay as
// they are. With base "B/", "{studio}x" becomes "B/x". The search runs over the unchanged source
// text and resumes behind each mark, so a mark inside the base itself is not expanded again.
void resolveStudio(rt::Json& v, const std::string& base) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        const std::string token = kStudio;
        std::string out;
        std::size_t from = 0;
        for (auto at = s.find(token); at != std::string::npos; at = s.find(token, from)) {
            out.append(s, from, at - from);
            out += base;
            from = at + token.size();
        }
        out.append(s, from, std::string::npos);
        v = out;
    } else if (v.is_object() || v.is_array()) {
        for (auto& child : v) resolveStudio(child, base);
    }
}

}  // namespace

void BuildConfig::setStudioBase(const std::string& url) { studioOverride() = url; }

// The first non-empty source wins: override, environment, settings. The settings are read with
// find() and not with value() or text(), because those call studioBase() and would recurse without
// end.
std::string BuildConfig::studioBase() {
    std::string base = studioOverride();
    if (base.empty())
        if (const char* env = envValue("IRONHOLD_STUDIO_URL"); env && *env) base = env;
    if (base.empty()) {
        const rt::Json* v = find(get(), "studio_base");
        if (v && v->is_string()) base = v->get<std::string>();
    }
    // An empty base stays empty, so "{studio}x" turns into "x" and not "/x".
    if (!base.empty() && base.back() != '/') base += '/';
    return base;
}

// The environment's path is taken without checking that it exists, so a wrong one shows up in
// load()'s log line instead of falling back. The last return names the usual path even though the
// probe failed, for the same reason.
std::string BuildConfig::defaultPath() {
    if (const char* env = envValue("IRONHOLD_CONFIG"); env && *env) return env;
    if (fileExists("config/build.json")) return "config/build.json";
    std::string src = sourceTreePath();
    if (!src.empty() && fileExists(src)) return src;
    return "config/build.json";
}

// The flag is set and the old document dropped before reading, so a failure counts as loaded and
// leaves no values of an earlier file behind.
void BuildConfig::load(const std::string& path) {
    std::string p = path.empty() ? defaultPath() : path;
    loaded() = true;
    doc() = rt::Json::object();
    std::string text;
    if (!readWhole(p, text)) {
        rt::logLine("BuildConfig: cannot read " + p + "; per-build values are empty");
        return;
    }
    loadText(text, p);
}

// Text that parses to something other than an object, such as an array, is refused like broken
// text, because find() can only descend from an object.
void BuildConfig::loadText(const std::string& text, const std::string& origin) {
    loaded() = true;
    doc() = rt::Json::object();
    std::string err;
    auto parsed = rt::parseJson(text, &err);
    if (!parsed || !parsed->is_object()) {
        rt::logLine("BuildConfig: " + origin + " is not a JSON object (" + err + "); per-build values are empty");
        return;
    }
    doc() = std::move(*parsed);
}

const rt::Json& BuildConfig::get() {
    if (!loaded()) load("");
    return doc();
}

// Resolves on a copy, so the marks survive in the document.
rt::Json BuildConfig::value(const std::string& key) {
    const rt::Json* v = find(get(), key);
    if (!v) return rt::Json();
    rt::Json out = *v;
    resolveStudio(out, studioBase());
    return out;
}

std::string BuildConfig::text(const std::string& key) {
    const rt::Json* v = find(get(), key);
    if (!v || !v->is_string()) {
        rt::logLine("BuildConfig: no text at \"" + key + "\"");
        return "";
    }
    rt::Json out = *v;
    resolveStudio(out, studioBase());
    return out.get<std::string>();
}

// Loads the document first; otherwise the first later get() would load the file and wipe the value
// set here. Levels that are missing or not objects become objects on the way, which discards what
// stood there: setting "a.b" to 1 over {"a": 5} gives {"a": {"b": 1}}.
void BuildConfig::set(const std::string& key, rt::Json v) {
    get();
    rt::Json* cur = &doc();
    std::size_t start = 0;
    for (;;) {
        auto dot = key.find('.', start);
        std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!cur->is_object()) *cur = rt::Json::object();
        if (dot == std::string::npos) {
            (*cur)[part] = std::move(v);
            return;
        }
        cur = &(*cur)[part];
        start = dot + 1;
    }
}

// Clearing the flag makes the next get() read the settings file again.
void BuildConfig::resetForTest() {
    studioOverride().clear();
    doc() = rt::Json::object();
    loaded() = false;
}

namespace {
IRONHOLD_REGISTER_RESET(&BuildConfig::resetForTest)
}  // namespace

}  // namespace model
