/*
 * Turns one script line into an action or a check on the running game. runCommand splits the line
 * into words and picks a branch by the first; input commands send pointer, wheel or key events to
 * the runtime's stage and then give the host a turn, while expect compares state with what the
 * script names. Failure and restart go back to the caller as an outcome, and restart does nothing
 * to the game here. Texts that may hold blanks are cut from the raw line by restAfter, because the
 * word list loses their spacing.
 */
#include "Commands.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "debug/StateDump.h"
#include "game/Data.h"
#include "game/Symbol2_1.h"
#include "game/containermc.h"
#include "rt/App.h"
#include "rt/Dialogs.h"
#include "rt/Inspect.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/Store.h"

namespace driver {

namespace {

using Host = platform::headless::HeadlessHost;

CommandResult fail(std::string why) { return {Outcome::Failed, std::move(why)}; }
CommandResult done() { return {}; }

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The text after the first n words, without the blanks before it.
std::string restAfter(const std::string& line, int n) {
    // Each round skips blanks and then one word, so inner blanks of the rest survive: "expect log
    // two  words" with n = 2 gives "two  words". With too few words i stops at the end and the
    // result is empty.
    std::size_t i = 0;
    for (int k = 0; k < n; ++k) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    }
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    return line.substr(i);
}

// Stores and the log hold outside text: invalid UTF-8 is replaced, never thrown.
std::string dumpText(const rt::Json& j) { return j.dump(-1, ' ', false, rt::Json::error_handler_t::replace); }

constexpr double kMaxWaitMs = 24 * 3600 * 1000.0;

bool number(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // The whole word must be used up: "1e3" gives 1000, but "12px" leaves end at the p and fails.
    return !s.empty() && end && !*end;
}

void press(rt::Point p) { rt::Runtime::get().stage().pointerDown(p); }
void release(rt::Point p) { rt::Runtime::get().stage().pointerUp(p); }

CommandResult tapAt(Host& host, rt::Point p) {
    press(p);
    release(p);
    host.turn();
    return done();
}

CommandResult tapPath(Host& host, const std::string& path) {
    std::string why;
    rt::DisplayObject* obj = rt::findPath(path, &why);
    if (!obj) return fail(why);
    // A tap goes to a point, not to an object, so whatever lies on top there would get it. Asking
    // first turns that into a failure with a reason.
    if (!rt::reachable(*obj, &why)) return fail(path + " cannot be tapped: " + why);
    return tapAt(host, rt::centreOf(*obj));
}

CommandResult drag(Host& host, const std::vector<std::string>& w) {
    if (w.size() != 3 && w.size() != 4) return fail("drag takes PATH and a target PATH (or X Y)");
    std::string why;
    rt::DisplayObject* from = rt::findPath(w[1], &why);
    if (!from) return fail(why);
    // Only the start has to be reachable. The target supplies just a point, so a drop onto
    // something covered is allowed.
    if (!rt::reachable(*from, &why)) return fail(w[1] + " cannot be pressed: " + why);
    rt::Point to;
    // The word count picks the form: "drag a.b 100 40" ends at the point (100, 40), "drag a.b c.d"
    // at the centre of c.d.
    if (w.size() == 4) {
        if (!number(w[2], to.x) || !number(w[3], to.y)) return fail("drag: \"" + w[2] + " " + w[3] + "\" is no point");
    } else {
        rt::DisplayObject* target = rt::findPath(w[2], &why);
        if (!target) return fail(why);
        to = rt::centreOf(*target);
    }
    // Both end points are fixed before the press, and neither object is used after it, so game
    // code that moves or removes them in response does not change the drag.
    rt::Point p = rt::centreOf(*from);
    auto& stage = rt::Runtime::get().stage();
    press(p);
    // From (100, 200) to (300, 100) the moves go to (200, 150) and then (300, 100), so the game
    // sees the pointer on its way before the release.
    stage.pointerMove({(p.x + to.x) / 2, (p.y + to.y) / 2});
    stage.pointerMove(to);
    release(to);
    host.turn();
    return done();
}

CommandResult key(Host& host, const std::string& name) {
    rt::Key k = name == "back" ? rt::Key::Back : name == "menu" ? rt::Key::Menu : name == "home" ? rt::Key::Home : rt::Key::None;
    // None stands for a name that matched nothing, so a misspelled key fails before an event is
    // sent.
    if (k == rt::Key::None) return fail("key takes back, menu or home, not \"" + name + "\"");
    auto& stage = rt::Runtime::get().stage();
    bool runDefault = stage.keyDown(k);
    stage.keyUp(k);
    // An unhandled back key is no failure. It leaves a log line, which a script can look for with
    // "expect log".
    if (k == rt::Key::Back && runDefault) rt::logLine("driver: the back key was not handled (a device would leave the app)");
    host.turn();
    return done();
}

// Several labels can sit on one frame, and all of them are listed, as in "intro, door". If none
// sits on the current frame, the clip's own current label is shown.
std::string currentLabels(const rt::MovieClip& g) {
    std::string out;
    for (const auto& l : g.labels())
        if (l.frame == g.currentFrame()) out += (out.empty() ? "" : ", ") + l.name;
    return out.empty() ? g.currentLabel() : out;
}

CommandResult expect(const std::string& line, const std::vector<std::string>& w) {
    if (w.size() < 2) return fail("expect needs what to check");
    const std::string& what = w[1];
    auto* g = game::gameClip();
    if (what == "label") {
        if (w.size() != 3) return fail("expect label takes one label");
        if (!g) return fail("there is no game clip");
        // Either match will do: the clip's current label, which may have begun on an earlier
        // frame, or any label on exactly this frame. A frame with two labels so passes for both.
        bool ok = g->currentLabel() == w[2];
        for (const auto& l : g->labels()) ok = ok || (l.frame == g->currentFrame() && l.name == w[2]);
        if (!ok) return fail("expected label " + w[2] + ", the game clip shows " + currentLabels(*g) +
                             " (frame " + std::to_string(g->currentFrame()) + ")");
        return done();
    }
    if (what == "flag") {
        if (w.size() != 4 || (w[3] != "true" && w[3] != "false")) return fail("expect flag takes NAME true|false");
        bool* f = game::Data::flag(w[2]);
        // An unknown name gives a null pointer, so a misspelled flag fails instead of passing as
        // false.
        if (!f) return fail("there is no flag named " + w[2]);
        if (*f != (w[3] == "true")) return fail("flag " + w[2] + " is " + (*f ? "true" : "false"));
        return done();
    }
    if (what == "slot") {
        // The slot number is read as a double and must equal its own int cast: 2 passes, while 2.5
        // is cast to 2 and is refused.
        double n = 0;
        if (w.size() != 4 || !number(w[2], n) || n < 1 || n > game::Symbol2_1::kSlotCount || n != static_cast<int>(n))
            return fail("expect slot takes a slot number 1 to " + std::to_string(game::Symbol2_1::kSlotCount) +
                        " and an item id (or empty)");
        if (!g) return fail("there is no game clip");
        int s = static_cast<int>(n);
        auto slot = g->slot(s);
        // Three cases: a slot with nothing placed is "empty", a placed one gives its object's
        // strName, and a placed one without an object gives "?".
        std::string have = !g->placed[s] ? "empty" : slot ? slot->strName : "?";
        if (have != w[3]) return fail("slot " + w[2] + " holds " + have + ", not " + w[3]);
        return done();
    }
    if (what == "store") {
        if (w.size() < 5) return fail("expect store takes STORE KEY JSON");
        // The JSON starts after four words (expect, store, STORE, KEY) and may hold blanks itself:
        // {"a": 1} counts as two words but is read as one text. The size test above is therefore
        // only a lower limit.
        std::string text = restAfter(line, 4), error;
        auto wanted = rt::parseJson(text, &error);
        if (!wanted) return fail("expect store: \"" + text + "\" is no JSON (" + error + ")");
        if (!rt::isValidStoreName(w[2])) return fail("\"" + w[2] + "\" is no store name");
        rt::Json have = rt::SharedObject::getLocal(w[2])->get(w[3]);
        // Parsed values are compared, not texts, so the spacing of the JSON in the script does not
        // matter.
        if (have != *wanted)
            return fail("store " + w[2] + " key " + w[3] + " holds " + (have.is_null() ? "nothing" : dumpText(have)) +
                        ", not " + dumpText(*wanted));
        return done();
    }
    if (what == "log") {
        std::string text = restAfter(line, 2);
        if (text.empty()) return fail("expect log takes a text");
        if (!rt::logContains(text)) return fail("no recent log line contains \"" + text + "\"");
        return done();
    }
    if (what == "visible") {
        if (w.size() != 3) return fail("expect visible takes one PATH");
        std::string why;
        rt::DisplayObject* obj = rt::findPath(w[2], &why);
        if (!obj) return fail(why);
        // Only the visible flags of the object and its parents count. An object that is covered by
        // another still passes here, though a tap on it would be refused.
        for (const rt::DisplayObject* o = obj; o; o = o->parent())
            if (!o->visible()) return fail(w[2] + " is hidden" + (o == obj ? "" : " (inside hidden " + rt::describe(o) + ")"));
        return done();
    }
    if (what == "dialog") {
        std::string title = restAfter(line, 2);
        const rt::DialogSpec* d = rt::Dialogs::current();
        if (!d) return fail("no dialog is open (expected \"" + title + "\")");
        // The title must match in full, while "expect log" is content with a part of a line.
        if (d->title != title) return fail("the open dialog is \"" + d->title + "\", not \"" + title + "\"");
        return done();
    }
    return fail("expect does not know \"" + what + "\" (label, flag, slot, store, log, visible, dialog)");
}

}  // namespace

CommandResult runCommand(Host& host, const std::string& line) {
    auto w = words(line);
    // A line without words counts as done, and w[0] below relies on this return.
    if (w.empty()) return done();
    const std::string& cmd = w[0];
    if (cmd == "wait") {
        double ms = 0;
        // At most a day of the game's time: an endless wait would never end the script.
        if (w.size() != 2 || !number(w[1], ms) || !(ms >= 0 && ms <= kMaxWaitMs))
            return fail("wait takes a number of milliseconds from 0 to " + std::to_string(long(kMaxWaitMs)));
        // Here ms lies between 0 and 86400000. The range test is written as a negation so that
        // "nan", which strtod accepts, is refused too: comparisons with NaN are false.
        host.advance(ms);
        return done();
    }
    if (cmd == "tap") {
        if (w.size() != 2) return fail("tap takes one PATH");
        return tapPath(host, w[1]);
    }
    if (cmd == "tapxy") {
        rt::Point p;
        if (w.size() != 3 || !number(w[1], p.x) || !number(w[2], p.y)) return fail("tapxy takes X Y");
        return tapAt(host, p);
    }
    if (cmd == "wheel") {
        // Notches away from the user are positive (toward the top), as a mouse wheel gives them.
        rt::Point p;
        double notches = 0;
        if (w.size() != 4 || !number(w[1], p.x) || !number(w[2], p.y) || !number(w[3], notches))
            return fail("wheel takes X Y NOTCHES (positive: toward the top)");
        rt::Runtime::get().stage().pointerWheel(p, notches);
        host.turn();
        return done();
    }
    if (cmd == "drag") return drag(host, w);
    if (cmd == "key") {
        if (w.size() != 2) return fail("key takes back, menu or home");
        return key(host, w[1]);
    }
    if (cmd == "reveal") {
        // The hotspot reveal, as holding H or two fingers does: on until "reveal off".
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return fail("reveal takes on or off");
        rt::Runtime::get().setReveal(w[1] == "on");
        host.turn();
        return done();
    }
    if (cmd == "deactivate" || cmd == "activate") {
        if (cmd == "deactivate") rt::App::instance().deactivate();
        else rt::App::instance().activate();
        host.turn();
        return done();
    }
    if (cmd == "dialog") {
        std::string label = restAfter(line, 1);
        const rt::DialogSpec* d = rt::Dialogs::current();
        if (!d) return fail("no dialog is open (to press \"" + label + "\")");
        std::string buttons;
        for (const auto& b : d->buttons) buttons += (buttons.empty() ? "\"" : ", \"") + b + "\"";
        // Title and button names are copied before the press, so the failure message need not read
        // through d once the press may have closed the dialog.
        std::string title = d->title;
        if (!rt::Dialogs::press(label))
            return fail("the dialog \"" + title + "\" has no button \"" + label + "\" (it has " + buttons + ")");
        host.turn();
        host.turn();
        return done();
    }
    if (cmd == "restart") {
        if (w.size() != 1) return fail("restart takes nothing");
        return {Outcome::Restart, ""};
    }
    if (cmd == "expect") return expect(line, w);
    if (cmd == "state") {
        std::printf("%s\n", debug::stateJson().dump(2, ' ', false, rt::Json::error_handler_t::replace).c_str());
        // Flushed at once, so the dump is out even if the process is killed later, and it keeps
        // its place among other output when stdout is a pipe.
        std::fflush(stdout);
        return done();
    }
    if (cmd == "goto") {
        // Sends the game clip straight to a labelled view (screenshots of views in their first state).
        auto* g = game::gameClip();
        if (w.size() != 2) return fail("goto takes one frame LABEL");
        if (!g) return fail("the game clip is not running");
        // A result of 0 or less means no such label. It is checked before the jump, so a wrong
        // label leaves the clip where it is.
        if (g->frameOfLabel(w[1]) <= 0) return fail("the game clip has no frame labelled " + w[1]);
        g->gotoAndStop(w[1]);
        host.turn();
        return done();
    }
    if (cmd == "set") {
        // Sets a game flag by name (pictures of solved states without playing up to them).
        if (w.size() != 3 || (w[2] != "true" && w[2] != "false")) return fail("set takes FLAG true|false");
        // Checked before set() is called, so a misspelled name is reported and nothing is written.
        if (!game::Data::flag(w[1])) return fail("there is no flag named " + w[1]);
        game::Data::set(w[1], w[2] == "true");
        // With the flag written, a running clip is told to show its solved layers. Without a clip
        // the flag is still set and the command succeeds. The host gets no turn here, unlike after
        // the input commands.
        if (auto* g = game::gameClip()) g->showSolvedLayers();
        return done();
    }
    if (cmd == "screenshot") {
        std::string file = restAfter(line, 1);
        if (file.empty()) return fail("screenshot takes a file name");
        if (!host.screenshot(file)) return fail("could not write a screenshot to " + file);
        return done();
    }
    return fail("unknown command \"" + cmd + "\"");
}

}  // namespace driver
