/*
 * Turns the window's command-line arguments into a DesktopOptions and holds the matching help
 * text. parseOptions walks the arguments once and stops at the first bad one with a message in
 * error; by then, earlier options have already been stored in out.
 */
#include "sdl/DesktopOptions.h"

#include <cerrno>
#include <cstdlib>

namespace platform::sdl {

namespace {

// Accepts the text only if strtod consumes all of it and the value lies in lo to hi; "12ms" fails
// at the m. The range test is written negated so that NaN fails too. out changes only on success.
bool toNumber(const std::string& s, double lo, double hi, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on overflow but does not clear it, so an older error would otherwise
    // reject a good number.
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    if (errno || !end || *end || !(v >= lo && v <= hi)) return false;
    out = v;
    return true;
}

// Splits at the first x: "1920x1080" gives 1920 and 1080. Fractions are cut off, so "800.7x600"
// becomes 800 by 600. Both halves must pass before w or h is written.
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
    return "  --screenshot-after MS FILE  write the window's picture to FILE (PNG) after MS ms and quit\n"
           "  --size WxH              window size in screen points (default 1200x720)\n"
           "  --fullscreen            start in full screen (F11 toggles)\n"
           "  --help                  this text\n"
           "Keys: Escape or Backspace = back, F1 = menu, Home = home, F11 = full screen,\n"
           "      hold H = outline everything in the view that answers a click.\n";
}

bool parseOptions(const std::vector<std::string>& args, DesktopOptions& out, std::string& error) {
    auto need = [&](size_t i, size_t n) {
        // The n values after position i must exist: with two arguments, i = 0 and n = 2, 2 < 2
        // fails and the error asks for 2 values.
        if (i + n < args.size()) return true;
        error = args[i] + " needs " + (n == 1 ? std::string("a value") : std::to_string(n) + " values") +
                "; see --help";
        return false;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the line still fails.
            out.help = true;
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
