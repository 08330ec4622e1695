/*
 * Hands an address to the program named by program_ and returns without waiting for it. Each
 * started pid is kept in children_, and reap collects those that have ended at the next open and
 * on destruction, so they do not pile up as zombies.
 */
#include "native/PosixUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "rt/Log.h"

extern char** environ;

namespace platform::native {

bool PosixUrlOpener::acceptable(const std::string& url) {
    static const char* const kSchemes[] = {"http://", "https://", "market:", "itms-apps:", "amzn:", "samsungapps:"};
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    std::string low = url.substr(0, 16);
    std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* s : kSchemes)
        if (low.rfind(s, 0) == 0) return url.size() > std::strlen(s);
    return false;
}

PosixUrlOpener::~PosixUrlOpener() { reap(); }

void PosixUrlOpener::reap() {
    // With WNOHANG, waitpid gives 0 for a child still running, which stays listed; an ended child
    // or an error drops the pid.
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](int pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; }),
                    children_.end());
}

void PosixUrlOpener::open(const std::string& url) {
    reap();
    if (!acceptable(url)) {
        rt::logLine("Error: address not opened: " + url.substr(0, 200));
        return;
    }
    // The address is one argument of the opener; no shell parses it.
    std::vector<char*> argv = {const_cast<char*>(program_.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        rt::logLine("Error: " + program_ + " could not be started: " + std::strerror(rc));
        return;
    }
    children_.push_back(pid);
}

}  // namespace platform::native
