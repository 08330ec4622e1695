/*
 * Turns the command line into DriverOptions and back again. parseOptions lets
 * boot::takeGameOptions pick out the game's options and then reads what is left, while
 * restartArguments writes the options out for a fresh process. A driver option that must survive a
 * restart therefore has to be handled in both.
 */
#include "DriverOptions.h"

#include <cstdlib>

namespace driver {

bool parseOptions(const std::vector<std::string>& argv, DriverOptions& out, std::string& error) {
    std::vector<std::string> args;
    if (!boot::takeGameOptions(argv, out.game, args, error)) return false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--start-line") {
            if (!value(v)) return false;
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            // The whole text must be a number from 1 up: "12x" stops at the x, and an empty text
            // gives 0, so both are refused.
            if (!end || *end || n < 1) {
                error = "--start-line takes a line number, not \"" + v + "\"";
                return false;
            }
            out.startLine = static_cast<int>(n);
        } else if (a == "--temp-data-dir") {
            out.tempDataDir = true;
        } else if (!a.empty() && a[0] == '-') {
            error = "unknown option " + a;
            return false;
        } else if (out.script.empty()) {
            out.script = a;
        } else {
            error = "one script only (got \"" + out.script + "\" and \"" + a + "\")";
            return false;
        }
    }
    // Asking for help is the one case that needs no script.
    if (!out.help && out.script.empty()) {
        error = "no script given";
        return false;
    }
    return true;
}

std::vector<std::string> restartArguments(const DriverOptions& o, int startLine) {
    std::vector<std::string> a = boot::gameOptionArguments(o.game);
    // The caller's line is written, not o.startLine, which is where this process began.
    a.insert(a.end(), {"--start-line", std::to_string(startLine)});
    // Passed on so that the fresh process still knows the folder was made for this run.
    if (o.tempDataDir) a.push_back("--temp-data-dir");
    a.push_back(o.script);
    return a;
}

// The command list is written by hand and has to be kept in step with the branches of runCommand.
std::string usageText() {
    return "usage: ironhold-driver [OPTIONS] SCRIPT\n" +
           boot::gameOptionsUsage("a new temporary folder, removed after a clean run") +
           "Runs the game headless and plays SCRIPT, one command a line ('#' starts a comment):\n"
           "  wait MS | tap PATH | tapxy X Y | drag PATH TO | key back|menu|home\n"
           "  deactivate | activate | dialog LABEL | restart | state | screenshot FILE\n"
           "  goto LABEL (the game clip straight to a view) | reveal on|off (the hotspot reveal)\n"
           "  wheel X Y NOTCHES (+: toward the top)\n"
           "  include FILE [from POINT] [to POINT] (another script's lines, all or those between its\n"
           "          lines '# point: NAME'; FILE beside this script)\n"
           "  set FLAG true|false (a game flag, as a solved step would set it)\n"
           "  expect label L | flag NAME true|false | slot N ITEMID|empty | store STORE KEY JSON\n"
           "         | log TEXT | visible PATH | dialog TITLE\n"
           "PATH: instance names below the document object joined by '.', a segment may be\n"
           "@Symbol (the first child built from that symbol) or * (any one child); a PATH that\n"
           "begins with 'overlay' looks among the runtime's dialogs and test ads.\n"
           "Exits 0 when the script ran to its end, 1 at the first failure.\n";
}

}  // namespace driver
