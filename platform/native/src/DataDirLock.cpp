#include "native/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>

namespace platform::native {
namespace {

struct Held {
    int fd;
    int holders;
};

// Locks of this process by folder: a second holder in the same process shares the first's lock
// (flock would refuse a second open of the file even to its own process).
std::map<std::string, Held>& heldLocks() {
    static std::map<std::string, Held> m;
    return m;
}

std::string keyOf(const std::string& dir) {
    char buf[PATH_MAX];
    if (::realpath(dir.c_str(), buf)) return buf;
    return dir;
}

}  // namespace

DataDirLock::DataDirLock(const std::string& dir) : key_(keyOf(dir)) {
    auto& locks = heldLocks();
    auto it = locks.find(key_);
    if (it != locks.end()) {
        ++it->second.holders;
        held_ = true;
        return;
    }
    std::string path = key_ + "/" + fileName();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error_ = "the lock file " + path + " could not be opened: " + std::strerror(errno);
        return;
    }
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        int err = errno;
        ::close(fd);
        busy_ = err == EWOULDBLOCK;
        error_ = busy_ ? "the data folder " + key_ + " is in use by another process"
                       : "the lock file " + path + " could not be locked: " + std::strerror(err);
        return;
    }
    locks[key_] = {fd, 1};
    held_ = true;
}

DataDirLock::~DataDirLock() {
    if (!held_) return;
    auto& locks = heldLocks();
    auto it = locks.find(key_);
    if (it == locks.end()) return;
    if (--it->second.holders == 0) {
        ::close(it->second.fd);
        locks.erase(it);
    }
}

}  // namespace platform::native
