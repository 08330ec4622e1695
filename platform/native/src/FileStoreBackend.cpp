/*
 * Keeps each store as one file in a folder and replaces it whole: write fills a temporary file
 * there, syncs it and renames it over the old one, so a reader finds either the old text or the
 * new. When read meets a file it cannot use, refuse has moveAside rename it to a dated copy, so
 * the next write does not destroy it. The constructor makes the folder before taking the lock,
 * since the lock file lives inside it. A null sync function turns off both the file and the folder
 * syncs.
 */
#include "native/FileStoreBackend.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "rt/Log.h"

namespace platform::native {
namespace {

const char* kSuffix = ".json";
const char* kTempMark = ".json.tmp";
const char* kBadMark = ".json.bad.";

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Makes every parent in turn: "/a/b" tries "/a", then "/a/b". Starting at 1 skips the empty part
// before a leading slash. A failure is only logged, and the loop goes on.
void makeDirs(const std::string& dir) {
    for (std::size_t i = 1; i <= dir.size(); ++i) {
        if (i == dir.size() || dir[i] == '/') {
            std::string part = dir.substr(0, i);
            if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
                rt::logLine("Error: data folder " + part + " could not be made: " + std::strerror(errno));
        }
    }
}

bool syncFolder(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// write may take fewer bytes than it was given, so the loop moves on by what was taken: of 10
// bytes with 4 taken, the next call starts at offset 4 with 6 left. On false, errno still holds
// the cause for the caller.
bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileStoreBackend::FileStoreBackend(std::string dir, SyncFn sync)
    : dir_(std::move(dir)), sync_(sync), noSync_(sync == nullptr) {
    while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
    // An empty folder would make pathOf build paths under the root, such as "/x.json".
    if (dir_.empty()) dir_ = ".";
    makeDirs(dir_);
    lock_ = std::make_unique<DataDirLock>(dir_);
    // Another process may be between filling a temporary file and renaming it; deleting that file
    // here would make its rename fail. Only this cleanup depends on the lock.
    if (!lock_->held()) {
        rt::logLine("Error: " + lock_->error() + "; its temporary files are left alone");
        return;
    }
    // Temporary files start with '.', which no store name does, so only our leftovers match.
    if (DIR* d = ::opendir(dir_.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > 1 && n[0] == '.' && n.find(kTempMark) != std::string::npos)
                ::unlink((dir_ + "/" + n).c_str());
        }
        ::closedir(d);
    }
}

std::string FileStoreBackend::pathOf(const std::string& name) const { return dir_ + "/" + name + kSuffix; }

std::optional<std::string> FileStoreBackend::read(const std::string& name) {
    if (!rt::isValidStoreName(name)) return std::nullopt;
    std::string path = pathOf(name);
    // Non-blocking: a FIFO in the store's place must not hold up the start.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // A missing file is simply a store not written yet, so it is neither logged nor moved
        // aside.
        if (errno != ENOENT) refuse(name, std::string("could not be read: ") + std::strerror(errno));
        return std::nullopt;
    }
    struct stat st {};
    // Checked on the open descriptor, not the path, so the answer holds for the very file read
    // below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        refuse(name, "is no regular file");
        return std::nullopt;
    }
    std::string text;
    if (st.st_size > kMaxStoreBytes) {
        ::close(fd);
        refuse(name, "is larger than " + std::to_string(kMaxStoreBytes >> 20) + " MiB");
        return std::nullopt;
    }
    text.reserve(static_cast<std::size_t>(st.st_size));
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, because close may overwrite errno.
            int err = errno;
            ::close(fd);
            refuse(name, std::string("could not be read: ") + std::strerror(err));
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        // A file that grows while it is read is still held to the cap.
        if (text.size() > static_cast<std::size_t>(kMaxStoreBytes)) {
            ::close(fd);
            refuse(name, "is larger than " + std::to_string(kMaxStoreBytes >> 20) + " MiB");
            return std::nullopt;
        }
    }
    ::close(fd);
    return text;
}

// The move comes before the message, which names the copy only if there is one.
void FileStoreBackend::refuse(const std::string& name, const std::string& why) {
    std::string kept = moveAside(name);
    rt::logLine("Error: store file " + pathOf(name) + " " + why + "; starting with an empty store" +
                (kept.empty() ? std::string() : "; it is kept as " + kept));
}

bool FileStoreBackend::write(const std::string& name, const std::string& text) {
    if (!rt::isValidStoreName(name)) return false;
    // Store "a" gives ".a.json.tmp" plus six characters that mkostemp fills in. The dot and the
    // mark are what the constructor's cleanup looks for, and the file shares the store's folder
    // because rename cannot cross file systems.
    std::string tmpl = dir_ + "/." + name + kTempMark + "XXXXXX";
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) return failed(name, "its temporary file could not be made", errno);
    bool ok = writeAll(fd, text);
    int err = errno;
    if (ok && !noSync_ && sync_(fd) != 0) {
        err = errno;
        // Some shared and network file systems cannot sync a file at all: without the sync a
        // store is still written whole through the rename, only less safe from power loss.
        if (err == EINVAL || err == ENOTSUP) {
            // Stays set for the life of this object, so the notice appears once and later writes
            // skip the file sync. The folder sync depends on sync_ alone and is still tried.
            noSync_ = true;
            rt::logLine("Error: files in " + dir_ + " cannot be synced (" + std::strerror(err) +
                        "); stores are written without the sync");
        } else {
            ok = false;
        }
    }
    // close stands first in the expression so that the descriptor is released even when ok is
    // already false.
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(tmpl.c_str(), pathOf(name).c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmpl.c_str());
        return failed(name, "could not be written", err);
    }
    // The rename lasts only once the folder entry is on disk.
    if (sync_) syncFolder(dir_);
    // Forgetting the name lets a later failure of this store be logged again.
    failing_.erase(name);
    return true;
}

// insert reports true only for a name not yet in the set, so a store that keeps failing is logged
// once until a write succeeds. The result is false so that write can return it directly.
bool FileStoreBackend::failed(const std::string& name, const std::string& what, int err) {
    if (failing_.insert(name).second)
        rt::logLine("Error: store file " + pathOf(name) + " " + what + ": " + std::strerror(err));
    return false;
}

bool FileStoreBackend::remove(const std::string& name) {
    if (!rt::isValidStoreName(name)) return false;
    // A file that is already gone counts as removed.
    if (::unlink(pathOf(name).c_str()) != 0 && errno != ENOENT) {
        rt::logLine("Error: store file " + pathOf(name) + " could not be removed: " + std::strerror(errno));
        return false;
    }
    if (sync_) syncFolder(dir_);
    return true;
}

// Returns the path of the copy, or "" when nothing was moved.
std::string FileStoreBackend::moveAside(const std::string& name) {
    if (!rt::isValidStoreName(name)) return "";
    char stamp[32];
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    ::gmtime_r(&t, &tm);
    // UTC with fixed-width fields, largest unit first, so sorting the names as text sorts them by
    // time.
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
    const std::string prefix = name + kBadMark;
    // Two in one second: the later gets a counter above every copy of that second, so names
    // still sort by age.
    const std::string base = prefix + stamp;
    // -1 means no copy from this second, and the plain name counts as 0. If the plain name and
    // "-01" exist, last ends at 1 and the new copy gets "-02".
    int last = -1;
    if (DIR* d = ::opendir(dir_.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n == base) last = std::max(last, 0);
            else if (n.size() == base.size() + 3 && n.compare(0, base.size() + 1, base + "-") == 0)
                last = std::max(last, std::atoi(n.c_str() + base.size() + 1));
        }
        ::closedir(d);
    }
    char counter[8] = "";
    // The cap keeps the counter at two digits, which the length test above (base plus 3) and the
    // sort by name both rely on.
    if (last >= 0) std::snprintf(counter, sizeof counter, "-%02d", std::min(last + 1, 99));
    std::string kept = base + counter;
    if (::rename(pathOf(name).c_str(), (dir_ + "/" + kept).c_str()) != 0) {
        rt::logLine("Error: store file " + pathOf(name) + " could not be moved aside: " + std::strerror(errno));
        return "";
    }
    // Only the newest few copies stay; their names sort by time.
    std::vector<std::string> copies;
    if (DIR* d = ::opendir(dir_.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n.compare(0, prefix.size(), prefix) == 0) copies.push_back(n);
        }
        ::closedir(d);
    }
    std::sort(copies.begin(), copies.end());
    // The oldest sort first and go first. The test adds instead of subtracting because
    // copies.size() - kKeptBad would wrap to a huge value when there are few copies.
    for (std::size_t i = 0; i + kKeptBad < copies.size(); ++i) ::unlink((dir_ + "/" + copies[i]).c_str());
    if (sync_) syncFolder(dir_);
    return dir_ + "/" + kept;
}

// Temporary files and set-aside copies do not end in the suffix, so they drop out. The names come
// in the order the folder yields them, unsorted, and a folder that cannot be opened gives an empty
// list.
std::vector<std::string> FileStoreBackend::list() {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(dir_.c_str())) {
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (!endsWith(n, kSuffix)) continue;
            n.resize(n.size() - std::strlen(kSuffix));
            if (rt::isValidStoreName(n)) names.push_back(n);
        }
        ::closedir(d);
    }
    return names;
}

}  // namespace platform::native
