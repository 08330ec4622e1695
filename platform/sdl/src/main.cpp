// ironhold: the game in a desktop window.
// Options, the window, the host and the game session, then the loop.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <string>
#include <vector>

#include "boot/Session.h"
#include "native/DataDirLock.h"
#include "rt/Log.h"
#include "sdl/DataDir.h"
#include "sdl/DesktopHost.h"
#include "sdl/DesktopOptions.h"
#include "sdl/GameWindow.h"
#include "sdl/MainLoop.h"

using namespace platform::sdl;

int main(int argc, char** argv) {
    double start = realMs();
#ifdef __GLIBC__
    // Whole-window pictures (8 MB at 1920x1080) get mappings of their own and go back to the
    // system when freed. glibc's default raises this threshold after the first large block is
    // freed, and every later one then stays in the heap for the rest of the run.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    boot::GameOptions game;
    DesktopOptions opts;
    std::vector<std::string> windowArgs;
    std::string error;
    if (!boot::takeGameOptions(std::vector<std::string>(argv + 1, argv + argc), game, windowArgs, error) ||
        !parseOptions(windowArgs, opts, error)) {
        std::fprintf(stderr, "ironhold: %s\n", error.c_str());
        return 2;
    }
    if (opts.help) {
        std::fputs(("Usage: ironhold [OPTIONS]\n" +
                    boot::gameOptionsUsage("$XDG_DATA_HOME/<package id>, else ~/.local/share/<package id>") +
                    usageText())
                       .c_str(),
                   stdout);
        return 0;
    }
    rt::setLogToStderr(true);

    // Touch comes as finger events; no mouse-made touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Every frame is drawn by Cairo on the CPU straight into the window's shared-memory picture;
    // a GPU texture behind that picture would cost one more copy and a GL context that takes 200
    // to 300 ms to start on machines without a GPU.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "ironhold: cannot start SDL video (%s); is a display available?\n", SDL_GetError());
        return 1;
    }

    // Without a display SDL falls back to its offscreen driver: fine for screenshots, but a
    // player would get an invisible game that never ends.
    const char* video = SDL_GetCurrentVideoDriver();
    if (video && std::string(video) == "offscreen" && !std::getenv("SDL_VIDEODRIVER") && opts.screenshotAfterMs < 0) {
        std::fprintf(stderr, "ironhold: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it in a "
                             "desktop session or under xvfb-run, or use --screenshot-after\n");
        SDL_Quit();
        return 1;
    }

    std::string config = configPath();
    std::string& dataDir = game.dataDir;
    if (dataDir.empty()) dataDir = defaultDataDir(packageIdFrom(config));
    if (!ensureDir(dataDir)) {
        rt::logLine("desktop: no usable data folder; progress is kept in memory for this run only");
        dataDir.clear();
    }
    // A second game on the same folder would write its own copy of the saves over the first's.
    std::unique_ptr<platform::native::DataDirLock> lock;
    if (!dataDir.empty()) {
        lock = std::make_unique<platform::native::DataDirLock>(dataDir);
        if (lock->busy()) {
            std::fprintf(stderr, "ironhold: Ironhold is already running (data folder %s)\n", dataDir.c_str());
            SDL_Quit();
            return 1;
        }
    }

    int rc = 0;
    {
        DesktopHost host(dataDir);
        GameWindow window;
        if (!window.open(opts)) {
            SDL_Quit();
            return 1;
        }
        double windowAt = realMs();
        if (std::getenv("IRONHOLD_CONFIG") || !installedConfigPath().empty()) game.configPath = config;
        boot::Session session;
        session.start(host, game);

        rt::logLine("desktop: window open after " + std::to_string(std::lround(windowAt - start)) +
                    " ms, game started after " + std::to_string(std::lround(realMs() - start)) + " ms");
        MainLoop loop(window, opts, start);
        rc = loop.run();
        session.end();
    }
    SDL_Quit();
    return rc;
}
