/*
 * Works out which settings file the desktop game reads and where its data goes. configPath picks
 * the file, packageIdFrom takes the id from it, defaultDataDir turns an id into a path without
 * touching the disk, and ensureDir creates that path.
 */
#include "sdl/DataDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "rt/Json.h"
#include "rt/Log.h"

namespace platform::sdl {

namespace {

// The id becomes a folder name: no separators, no leading dot, nothing outside [A-Za-z0-9._-].
bool safeFolderName(const std::string& s) {
    // The leading dot rule also shuts out "." and "..", which would name an existing folder.
    if (s.empty() || s.size() > 128 || s[0] == '.') return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-')) return false;
    return true;
}

}  // namespace

std::string installedConfigPath() {
    // An installed game (usr/games/ironhold) keeps its settings in usr/share/games/ironhold/.
    char exe[4096];
    // readlink writes no terminating zero, so the string below is built from the length n.
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return "";
    std::string dir(exe, static_cast<std::size_t>(n));
    // "/usr/games/ironhold" becomes "/usr/games", and ".." then leads to
    // "/usr/share/games/ironhold".
    dir = dir.substr(0, dir.rfind('/'));
    const std::string p = dir + "/../share/games/ironhold/build.json";
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? p : "";
}

std::string configPath() {
    const char* env = std::getenv("IRONHOLD_CONFIG");
    // A variable set to nothing counts as unset. A path given here is returned without checking
    // that it exists.
    if (env && *env) return env;
    if (std::string installed = installedConfigPath(); !installed.empty()) return installed;
#ifdef IRONHOLD_DEFAULT_CONFIG
    return IRONHOLD_DEFAULT_CONFIG;
#else
    return "config/build.json";
#endif
}

std::string packageIdFrom(const std::string& path) {
    std::ifstream in(path);
    if (in) {
        std::stringstream ss;
        ss << in.rdbuf();
        std::optional<rt::Json> doc = rt::parseJson(ss.str());
        if (doc && doc->is_object()) {
            const rt::Json& j = *doc;
            for (const char* key : {"packageId", "package_id", "applicationId", "appId", "bundleId"}) {
                auto it = j.find(key);
                // A key whose value is not a string is passed over and the next key is tried.
                if (it != j.end() && it->is_string()) {
                    std::string id = it->get<std::string>();
                    if (safeFolderName(id)) return id;
                    rt::logLine("desktop: package id '" + id + "' in " + path +
                                " is not a safe folder name; using 'ironhold'");
                    break;
                }
            }
        }
    }
    return "ironhold";
}

std::string defaultDataDir(const std::string& packageId) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as it would move the stores with the working directory;
    // HOME is tried instead.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/" + packageId;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/" + packageId;
    return "";
}

// Works through the parents from the top and stops at the first that cannot be made.
bool ensureDir(const std::string& path) {
    if (path.empty()) return false;
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos != path.size() && path[pos] != '/') continue;
        std::string part = path.substr(0, pos);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            rt::logLine("desktop: cannot create data folder " + part + "; choose another with --data-dir");
            return false;
        }
    }
    // mkdir also reports EEXIST when a plain file has the name, so the result is checked to be a
    // folder.
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace platform::sdl
