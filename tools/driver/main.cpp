// ironhold-driver: the game on the headless host, played by a script.
// Options, the host, the game session; then the script. A
// `restart` starts this program again on the same data folder, after the restart line, so every
// global of the system starts fresh as in a new app start.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DriverOptions.h"
#include "ScriptRunner.h"
#include "boot/Session.h"
#include "native/DataDirLock.h"
#include "platform/headless/HeadlessHost.h"
#include "rt/Log.h"
#include "rt/Store.h"

namespace {

std::string makeTempDataDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "ironhold-driver-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return {};
    return tmpl;
}

[[noreturn]] void reExec(const driver::DriverOptions& opts, int nextLine) {
    std::vector<std::string> args = driver::restartArguments(opts, nextLine);
    std::vector<char*> argv;
    static std::string self = "ironhold-driver";
    argv.push_back(self.data());
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    execv("/proc/self/exe", argv.data());
    std::perror("ironhold-driver: restart failed");
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    driver::DriverOptions opts;
    std::string error;
    if (!driver::parseOptions(std::vector<std::string>(argv + 1, argv + argc), opts, error)) {
        std::fprintf(stderr, "ironhold-driver: %s\n%s", error.c_str(), driver::usageText().c_str());
        return 2;
    }
    if (opts.help) {
        std::fputs(driver::usageText().c_str(), stdout);
        return 0;
    }
    if (opts.game.dataDir.empty()) {
        opts.game.dataDir = makeTempDataDir();
        opts.tempDataDir = true;
        if (opts.game.dataDir.empty()) {
            std::fprintf(stderr, "ironhold-driver: cannot make a temporary data folder\n");
            return 1;
        }
    } else {
        std::error_code ec;
        std::filesystem::create_directories(opts.game.dataDir, ec);
    }
    // One process per data folder: a second one would overwrite the first's saves.
    platform::native::DataDirLock lock(opts.game.dataDir);
    if (lock.busy()) {
        std::fprintf(stderr, "ironhold-driver: Ironhold is already running with the data folder %s\n",
                     opts.game.dataDir.c_str());
        return 1;
    }
    rt::setLogToStderr(std::getenv("IRONHOLD_DRIVER_LOG") != nullptr);

    driver::RunResult result;
    {
        platform::headless::HeadlessOptions ho;
        ho.dataDir = opts.game.dataDir;
        ho.realHttp = true;
        // A folder made for this run is removed at its end: nothing resumes from it after a
        // power loss, so its stores skip the syncs (a restart or a kill still finds them whole).
        ho.syncStores = !opts.tempDataDir;
        platform::headless::HeadlessHost host(ho);
        // Every start is an activation, as a phone's runtime sends one (each restart too).
        boot::Session session;
        session.start(host, opts.game);
        host.turn();

        result = driver::runScript(host, opts);

        rt::SharedObject::flushAll();
        if (result.restartAfterLine > 0) reExec(opts, result.restartAfterLine + 1);
        session.end();
    }
    if (opts.tempDataDir) {
        if (result.exitCode == 0) {
            std::error_code ec;
            std::filesystem::remove_all(opts.game.dataDir, ec);
        } else {
            std::fprintf(stderr, "  the data folder is kept at %s\n", opts.game.dataDir.c_str());
        }
    }
    return result.exitCode;
}
