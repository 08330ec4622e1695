#include "ScriptRunner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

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

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The line number of "# point: NAME" in a script's text, or 0.
int pointLine(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    int n = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++n;
        std::size_t a = raw.find_first_not_of(" \t"), b = raw.find_last_not_of(" \t\r");
        if (a != std::string::npos && raw.substr(a, b - a + 1) == "# point: " + name) return n;
    }
    return 0;
}

// "include FILE [from POINT] [to POINT]": the lines of another script (beside this one), all of
// them or those after the point line FROM and before the point line TO. The included lines
// run as if they stood here (the journal counts the include as one line). A restart among them
// is refused: a restarted process goes on after a line of the script it was started with.
CommandResult runInclude(platform::headless::HeadlessHost& host, const std::string& from, const std::string& line) {
    auto fail = [](const std::string& m) { return CommandResult{Outcome::Failed, m}; };
    std::vector<std::string> w = words(line);
    if (w.size() != 2 && w.size() != 4 && w.size() != 6) return fail("include takes FILE [from POINT] [to POINT]");
    const std::string path = w[1].empty() || w[1][0] == '/' ? w[1] : folderOf(from) + w[1];
    std::string text, why;
    if (!readScript(path, text, why)) return fail(why);
    int first = 1, last = 1 << 30;
    for (std::size_t k = 2; k + 1 < w.size(); k += 2) {
        if (w[k] != "from" && w[k] != "to") return fail("include takes FILE [from POINT] [to POINT], not \"" + w[k] + "\"");
        int at = pointLine(text, w[k + 1]);
        if (at == 0) return fail(w[1] + " has no line \"# point: " + w[k + 1] + "\"");
        if (w[k] == "from")
            first = at + 1;
        else
            last = at - 1;
    }
    if (first > last + 1) return fail("the point after \"to\" comes before the one after \"from\" in " + w[1]);
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string raw; std::getline(in, raw);) {
        if (++lineNo < first) continue;
        if (lineNo > last) break;
        std::string cmd = trimmed(raw);
        if (cmd.empty()) continue;
        CommandResult r;
        if (words(cmd).front() == "include")
            r = fail("an included script includes no other");
        else
            r = runCommand(host, cmd);
        if (r.outcome == Outcome::Restart) r = fail("restart in an included script; put it in the including one");
        if (r.outcome == Outcome::Failed)
            return fail(r.message + "\n  at " + path + ":" + std::to_string(lineNo) + ": " + cmd);
    }
    return {};
}

}  // namespace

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
        const bool include = words(line).front() == "include";
        CommandResult r = include ? runInclude(host, opts.script, line) : runCommand(host, line);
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
