/*
 * Holds the file helpers and the start, stop and restart of the runtime that the service tests
 * share. SetUp builds a TestHost on a new folder, or on none for memory stores, and starts the
 * runtime on it; TearDown undoes this in reverse. Tests move time on by ticking the runtime
 * themselves or through turnUntil.
 */
#include "ServicesFixture.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "rt/Store.h"

namespace svc_test {

// mkdtemp writes the chosen name over the X characters, so it needs a buffer it may change. Gives
// "" on failure.
std::string makeTempDir() {
    std::string tmpl = "/tmp/ironhold-svc-XXXXXX";
    if (!::mkdtemp(tmpl.data())) return "";
    return tmpl;
}

void removeTree(const std::string& dir) {
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n == "." || n == "..") continue;
            std::string p = dir + "/" + n;
            struct stat st {};
            // lstat does not follow links, so a link to a folder is unlinked and its target left
            // alone.
            if (::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                removeTree(p);
            else
                ::unlink(p.c_str());
        }
        ::closedir(d);
    }
    ::rmdir(dir.c_str());
}

std::vector<std::string> listDir(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            // The folder's lock file is there for as long as a store backend holds the folder.
            if (n != "." && n != ".." && n != ".lock") names.push_back(n);
        }
        ::closedir(d);
    }
    // readdir gives names in no set order; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int logCount(const std::string& text) {
    int n = 0;
    for (const std::string& l : rt::recentLog())
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

void ServicesTest::SetUp() {
    rt::setLogToStderr(false);
    // Cleared before the start, so lines logged while starting can still be counted.
    rt::clearRecentLog();
    if (files_) dir_ = makeTempDir();
    host_ = std::make_unique<TestHost>(dir_);
    rt::Runtime::get().start(*host_);
}

void ServicesTest::TearDown() {
    // The runtime holds the host, so it stops first; the folder goes last, after its store
    // backend.
    rt::Runtime::get().shutdown();
    rt::SharedObject::resetAll();
    host_.reset();
    if (!dir_.empty()) removeTree(dir_);
}

void ServicesTest::restart() {
    rt::Runtime::get().shutdown();
    // Forgets the loaded stores, so the next getLocal reads the file again.
    rt::SharedObject::resetAll();
    host_ = std::make_unique<TestHost>(dir_);
    rt::Runtime::get().start(*host_);
}

bool ServicesTest::turnUntil(const std::function<bool()>& done, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
        rt::Runtime::get().tick(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more, so a condition met in the last turn counts.
    return done();
}

}  // namespace svc_test
