#include "sdl/DesktopOptions.h"

#include <cerrno>
#include <cstdlib>

namespace platform::sdl {

namespace {

bool toNumber(const std::string& s, double lo, double hi, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    if (errno || !end || *end || !(v >= lo && v <= hi)) return false;
    out = v;
    return true;
}

bool parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    double a = 0, b = 0;
    if (x == std::string::npos || !toNumber(s.substr(0, x), 100, 16384, a) ||
        !toNumber(s.substr(x + 1), 60, 16384, b))
        return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

std::string usageText() {
    return "Usage: ironhold [OPTIONS]\n"
           "  --device PROFILE        android-phone (default), ios-phone, ipad or desktop\n"
           "  --lang CODE             en, zh-CN, zh-TW, ru or it (default: from LANG)\n"
           "  --data-dir DIR          where saved games and settings live\n"
           "                          (default: $XDG_DATA_HOME/<package id>, else ~/.local/share/<package id>)\n"
           "  --manifest-url URL      base address of the remote manifest\n"
           "  --studio-url URL        the studio's base address (manifest, promotion, walkthrough,\n"
           "                          site pages; default: $IRONHOLD_STUDIO_URL, else the build's)\n"
           "  --ads MODE              stand-in ad networks: fill (default), slow, fail or none\n"
           "  --screenshot-after MS FILE  write the window's picture to FILE (PNG) after MS ms and quit\n"
           "  --size WxH              window size in screen points (default 1200x720)\n"
           "  --fullscreen            start in full screen (F11 toggles)\n"
           "  --help                  this text\n"
           "Keys: Escape or Backspace = back, F1 = menu, Home = home, F11 = full screen.\n";
}

bool parseOptions(const std::vector<std::string>& args, DesktopOptions& out, std::string& error) {
    auto need = [&](size_t i, size_t n) {
        if (i + n < args.size()) return true;
        error = args[i] + " needs " + (n == 1 ? std::string("a value") : std::to_string(n) + " values") +
                "; see --help";
        return false;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--device") {
            if (!need(i, 1)) return false;
            out.device = args[++i];
            if (out.device != "android-phone" && out.device != "ios-phone" && out.device != "ipad" &&
                out.device != "desktop") {
                error = "unknown device profile '" + out.device + "'; use android-phone, ios-phone, ipad or desktop";
                return false;
            }
        } else if (a == "--lang") {
            if (!need(i, 1)) return false;
            out.lang = args[++i];
        } else if (a == "--data-dir") {
            if (!need(i, 1)) return false;
            out.dataDir = args[++i];
            if (out.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
        } else if (a == "--manifest-url") {
            if (!need(i, 1)) return false;
            out.manifestUrl = args[++i];
        } else if (a == "--studio-url") {
            if (!need(i, 1)) return false;
            out.studioUrl = args[++i];
        } else if (a == "--ads") {
            if (!need(i, 1)) return false;
            out.ads = args[++i];
            if (out.ads != "fill" && out.ads != "slow" && out.ads != "fail" && out.ads != "none") {
                error = "unknown ad mode '" + out.ads + "'; use fill, slow, fail or none";
                return false;
            }
        } else if (a == "--screenshot-after") {
            if (!need(i, 2)) return false;
            if (!toNumber(args[i + 1], 0, 3600e3, out.screenshotAfterMs)) {
                error = "--screenshot-after needs milliseconds (0 to 3600000), got '" + args[i + 1] + "'";
                return false;
            }
            out.screenshotPath = args[i + 2];
            i += 2;
        } else if (a == "--size") {
            if (!need(i, 1)) return false;
            if (!parseSize(args[++i], out.width, out.height)) {
                error = "--size needs WIDTHxHEIGHT, like 1920x1080";
                return false;
            }
        } else if (a == "--fullscreen") {
            out.fullscreen = true;
        } else {
            error = "unknown option '" + a + "'; see --help";
            return false;
        }
    }
    return true;
}

}  // namespace platform::sdl
