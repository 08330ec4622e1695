// The driver's script lines on a running game: each line of the input is one command. Lines
// that would write files or print the state are left out, and waits are held to a minute so
// that a run stays short.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "Commands.h"
#include "boot/Session.h"
#include "platform/headless/HeadlessHost.h"
#include "rt/Extension.h"
#include "rt/Log.h"
#include "rt/Runtime.h"

namespace {

struct Game {
    Game() { start(); }
    void start() {
        platform::headless::HeadlessOptions o;
        o.realHttp = false;
        host = std::make_unique<platform::headless::HeadlessHost>(o);
        boot::GameOptions go;
        go.language = "en";
        session.start(*host, go);
        host->turn();
        host->advance(5500);
    }
    void restart() {
        session.end();
        rt::ExtensionRegistry::instance().clear();
        rt::clearRecentLog();
        host.reset();
        start();
    }
    std::unique_ptr<platform::headless::HeadlessHost> host;
    boot::Session session;
};

bool skipped(const std::string& line) {
    std::istringstream in(line);
    std::string cmd, arg;
    in >> cmd >> arg;
    if (cmd == "screenshot" || cmd == "state" || cmd == "restart") return true;
    if (cmd == "wait") {
        double ms = std::strtod(arg.c_str(), nullptr);
        return !(ms <= 60000);
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::setLogToStderr(false);
    static Game* g = new Game();
    static int runs = 0;
    if (++runs % 100 == 0) g->restart();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    for (int n = 0; n < 32 && std::getline(in, line); ++n) {
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        if (line.empty() || skipped(line)) continue;
        (void)driver::runCommand(*g->host, line);
    }
    return 0;
}
