#pragma once
// Command line of the desktop game.
#include <string>
#include <vector>

namespace platform::sdl {

struct DesktopOptions {
    std::string device = "android-phone";
    std::string lang;         // "" = from the environment
    std::string dataDir;      // "" = the default folder (see DataDir.h)
    std::string manifestUrl;  // "" = the address from the build settings
    std::string studioUrl;    // "" = $IRONHOLD_STUDIO_URL, else the build settings' studio_base
    std::string ads = "fill";
    double screenshotAfterMs = -1;  // < 0: no screenshot
    std::string screenshotPath;
    int width = 1200, height = 720;  // window size in screen points
    bool fullscreen = false;
    bool help = false;
};

// Parses argv (without the program name). On a bad argument returns false and sets error to
// a line saying what is wrong.
bool parseOptions(const std::vector<std::string>& args, DesktopOptions& out, std::string& error);
std::string usageText();

}  // namespace platform::sdl
