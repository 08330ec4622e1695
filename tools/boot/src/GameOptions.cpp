/*
 * Carries the shared game options from a command line into GameOptions and back into arguments for
 * a new process. takeGameOptions() picks out the options it knows, hands each value to takeValue()
 * for checking and storing, and leaves the other arguments to the caller. Failures come back as
 * false with one line of text, and nothing is printed here. A new option has to be added to the
 * name test in takeGameOptions(), to takeValue(), to the usage text and to gameOptionArguments().
 */
#include "boot/GameOptions.h"

#include <cctype>

#include "rt/Device.h"

namespace boot {
namespace {

// Joins choices for a message: three names give "a, b or c", two give "a or b", one stands alone
// and none gives "".
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t n = 0; n < names.size(); ++n)
        out += (n == 0 ? "" : n + 1 == names.size() ? " or " : ", ") + names[n];
    return out;
}

const std::vector<std::string>& adModeNames() {
    using platform::extensions::AdMode;
    // Built on the first call and kept, so the returned reference stays valid. The list is written
    // out by hand, so a new ad mode appears in messages only once it is added here.
    static const std::vector<std::string> names = {
        platform::extensions::adModeName(AdMode::Fill), platform::extensions::adModeName(AdMode::Slow),
        platform::extensions::adModeName(AdMode::Fail), platform::extensions::adModeName(AdMode::None)};
    return names;
}

bool isUrl(const std::string& s) {
    for (const char* scheme : {"http://", "https://"})
        if (s.rfind(scheme, 0) == 0 && s.size() > std::char_traits<char>::length(scheme)) return true;
    return false;
}

// "en", "zh-CN", "pt-BR": letters, then an optional dash and region.
bool isLanguageCode(const std::string& s) {
    std::size_t n = 0;
    while (n < s.size() && std::isalpha(static_cast<unsigned char>(s[n]))) ++n;
    if (n < 2 || n > 3) return false;
    if (n == s.size()) return true;
    // Counts the characters after the dash: "zh-CN" has n = 2 and size 5, which leaves 2, while
    // "en-" leaves 0 and is refused. The return above guarantees n < size, so the unsigned
    // subtraction cannot wrap.
    if (s[n] != '-' || s.size() - n - 1 < 2 || s.size() - n - 1 > 4) return false;
    for (std::size_t k = n + 1; k < s.size(); ++k)
        if (!std::isalnum(static_cast<unsigned char>(s[k]))) return false;
    return true;
}

// Checks and stores the value of one game option.
bool takeValue(const std::string& a, const std::string& v, GameOptions& o, std::string& error) {
    auto bad = [&](const std::string& why) {
        error = why;
        return false;
    };
    if (a == "--device") {
        if (!checkDevice(v, error)) return false;
        o.device = v;
    } else if (a == "--lang") {
        if (!isLanguageCode(v)) return bad("--lang needs a language code like en or zh-TW, not '" + v + "'");
        o.language = v;
    } else if (a == "--data-dir") {
        if (v.empty()) return bad("--data-dir needs a folder");
        o.dataDir = v;
    } else if (a == "--manifest-url" || a == "--studio-url") {
        if (!isUrl(v)) return bad(a + " needs an http:// or https:// address, not '" + v + "'");
        (a == "--manifest-url" ? o.manifestUrl : o.studioUrl) = v;
    } else {
        // Reached only for --ads, because takeGameOptions() passes on no other name without a
        // branch above. The mode is parsed straight into o.ads.
        if (!platform::extensions::parseAdMode(v, o.ads))
            return bad("unknown ad mode '" + v + "'; use " + joined(adModeNames()));
    }
    return true;
}

}  // namespace

bool checkDevice(const std::string& device, std::string& error) {
    for (const std::string& name : rt::deviceProfileNames())
        if (device == name) return true;
    error = "unknown device profile '" + device + "'; use " + joined(rt::deviceProfileNames());
    return false;
}

bool takeGameOptions(const std::vector<std::string>& args, GameOptions& o, std::vector<std::string>& rest,
                     std::string& error) {
    // Only rest is emptied. Fields of o that no option names keep the caller's values, and options
    // taken before an error stay stored.
    rest.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Names must match exactly, so "--device=ipad" is not recognised and goes to rest.
        const bool ours = a == "--device" || a == "--lang" || a == "--data-dir" || a == "--manifest-url" ||
                          a == "--studio-url" || a == "--ads";
        if (!ours) {
            rest.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value; see --help";
            return false;
        }
        // The increment consumes the value, so the loop goes on behind it. The next argument
        // counts as the value even if it looks like an option, and a repeated option overwrites
        // the earlier one.
        if (!takeValue(a, args[++i], o, error)) return false;
    }
    return true;
}

std::string gameOptionsUsage(const std::string& dataDirDefault) {
    return "  --device PROFILE        " + joined(rt::deviceProfileNames()) + " (default: android-phone)\n"
           "  --lang CODE             en, zh-CN, zh-TW, ru or it (default: from LANG)\n"
           "  --data-dir DIR          where saved games and settings live\n"
           "                          (default: " + dataDirDefault + ")\n"
           "  --manifest-url URL      base address of the remote manifest\n"
           "  --studio-url URL        the studio's base address (manifest, promotion, walkthrough,\n"
           "                          site pages; default: $IRONHOLD_STUDIO_URL, else the build's)\n"
           "  --ads MODE              stand-in ad networks: " + joined(adModeNames()) + " (default: fill)\n";
}

std::vector<std::string> gameOptionArguments(const GameOptions& o) {
    // Device and ad mode always have a value and are always written. The others are left out when
    // empty, because takeValue() refuses empty values and the new process then applies its own
    // default.
    std::vector<std::string> a = {"--device", o.device, "--ads", platform::extensions::adModeName(o.ads)};
    if (!o.language.empty()) a.insert(a.end(), {"--lang", o.language});
    if (!o.dataDir.empty()) a.insert(a.end(), {"--data-dir", o.dataDir});
    if (!o.manifestUrl.empty()) a.insert(a.end(), {"--manifest-url", o.manifestUrl});
    if (!o.studioUrl.empty()) a.insert(a.end(), {"--studio-url", o.studioUrl});
    return a;
}

}  // namespace boot
