#include "ScriptRunner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "Commands.h"
#include "game/Data.h"
#include "game/Symbol2_1.h"
#include "game/containermc.h"
#include "rt/Json.h"
#include "rt/Store.h"

namespace driver {

namespace {
std::string trimmed(std::string s) {
    auto hash = s.find('#');
    if (hash != std::string::npos) s.erase(hash);
    std::size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// With IRONHOLD_DRIVER_JOURNAL set, each command that ran to its end appends one line to that
// file: the script line, the flags set and the inventory, written only after the stores are on
// disk. A crash test compares what a killed run had saved with what the next start restores.
void appendJournal(int lineNo) {
    static const char* path = std::getenv("IRONHOLD_DRIVER_JOURNAL");
    if (!path || !*path) return;
    rt::SharedObject::flushAll();
    rt::Json rec = {{"line", lineNo}};
    rt::Json flags = rt::Json::array();
    for (const auto& n : game::Data::flagNames())
        if (game::Data::get(n)) flags.push_back(n);
    rec["flags"] = flags;
    rt::Json slots = rt::Json::object();
    if (auto* g = game::gameClip()) {
        rec["label"] = g->currentLabel();
        for (int n = 1; n <= game::Symbol2_1::kSlotCount; ++n) {
            if (!g->placed[n]) continue;
            auto slot = g->slot(n);
            slots[std::to_string(n)] = slot ? slot->strName : "?";
        }
    }
    rec["slots"] = slots;
    auto store = rt::SharedObject::getLocal("abcd");
    rec["saved"] = store->has("saved");
    rec["labelname"] = store->get("labelname");
    // Flag names and labels may come from a damaged save: invalid bytes are replaced.
    std::string text = rec.dump(-1, ' ', false, rt::Json::error_handler_t::replace) + "\n";
    int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    // One write of the whole line: a kill leaves either the line or nothing.
    if (::write(fd, text.data(), text.size()) < 0) std::perror("ironhold-driver: journal");
    ::close(fd);
}
}  // namespace

bool readScript(const std::string& path, std::string& text, std::string& why) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        why = "the script " + path + " is a folder";
        return false;
    }
    // A FIFO is fine (its writer ends it); an endless file such as a device is cut at the cap.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot read the script " + path + ": " + std::strerror(errno);
        return false;
    }
    text.clear();
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = "cannot read the script " + path + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > kMaxScriptBytes) {
            why = "the script " + path + " is longer than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    return true;
}

RunResult runScript(platform::headless::HeadlessHost& host, const DriverOptions& opts) {
    std::string text, why;
    if (!readScript(opts.script, text, why)) {
        std::fprintf(stderr, "ironhold-driver: %s\n", why.c_str());
        return {1, 0};
    }
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (lineNo < opts.startLine) continue;
        std::string line = trimmed(raw);
        if (line.empty()) continue;
        CommandResult r = runCommand(host, line);
        if (r.outcome == Outcome::Done) appendJournal(lineNo);
        if (r.outcome == Outcome::Restart) return {0, lineNo};
        if (r.outcome == Outcome::Failed) {
            std::fprintf(stderr, "%s:%d: %s\n  failed: %s\n", opts.script.c_str(), lineNo, line.c_str(),
                         r.message.c_str());
            return {1, 0};
        }
    }
    return {0, 0};
}

}  // namespace driver
