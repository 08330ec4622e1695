#pragma once
// The window's own command line (the game's options are taken out before, by main).
#include <string>
#include <vector>

namespace platform::sdl {

struct DesktopOptions {
    double screenshotAfterMs = -1;  // < 0: no screenshot
    std::string screenshotPath;
    int width = 1200, height = 720;  // window size in screen points
    bool fullscreen = false;
    bool help = false;
};

// Parses argv (without the program name). On a bad argument returns false and sets error to
// a line saying what is wrong.
bool parseOptions(const std::vector<std::string>& args, DesktopOptions& out, std::string& error);
// The lines of the usage text for these options.
std::string usageText();

}  // namespace platform::sdl
