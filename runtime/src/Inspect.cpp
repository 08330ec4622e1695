/*
 * Finds display objects by dotted path, judges whether a tap would reach them, and gives a JSON
 * snapshot of the running state. A path is split at its dots, checked for empty segments and then
 * walked depth-first from a root that the caller passes or that the path's first segment selects.
 * The reachability test works on the centre of an object's bounds and ends in the stage's own hit
 * test. Lookup and reachability failures come back as nullptr or false, with a sentence in `why`
 * if one was passed; on success `why` is left untouched.
 */
#include "rt/Inspect.h"

#include <vector>

#include "rt/App.h"
#include "rt/Device.h"
#include "rt/Dialogs.h"
#include "rt/Format.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/Stage.h"
#include "rt/Store.h"

namespace rt {

namespace {

// The list starts with one empty segment, so it is never empty and segs[0] can be read later.
// "a..b" gives "a", "" and "b", which wellFormed then refuses.
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> out(1);
    for (char ch : path) {
        if (ch == '.')
            out.emplace_back();
        else
            out.back() += ch;
    }
    return out;
}

// Reads seg[0], so wellFormed must have refused empty segments first.
bool matches(const std::string& seg, const DisplayObject& child) {
    if (seg == "*") return true;
    if (seg[0] == '@') return child.symbolName() == seg.substr(1);
    return child.name() == seg;
}

// Depth-first: the first object the whole rest of the path leads to. `deepest` counts the
// segments matched on the longest partial way (for the failure message).
DisplayObject* walk(DisplayObject* from, const std::vector<std::string>& segs, std::size_t i, std::size_t& deepest) {
    // With no segments at all this returns the root itself, which is how the plain path "overlay"
    // yields the overlay.
    if (i == segs.size()) return from;
    auto* c = as<Container>(from);
    if (!c) return nullptr;
    const std::string& s = segs[i];
    for (const auto& child : c->children()) {
        if (!matches(s, *child)) continue;
        // The maximum survives backtracking, so a later, shorter attempt does not hide how far the
        // best one came.
        if (i + 1 > deepest) deepest = i + 1;
        if (DisplayObject* found = walk(child.get(), segs, i + 1, deepest)) return found;
        // "@Symbol" names the first child of that symbol only; names and "*" try every match.
        if (s[0] == '@') break;
    }
    return nullptr;
}

// If "menu.list.ok" gets as far as the list, deepest is 2 and the message ends with: nothing
// matches "ok" below menu.list.
DisplayObject* walkFrom(DisplayObject& root, const std::vector<std::string>& segs, const std::string& path,
                        std::string* why) {
    std::size_t deepest = 0;
    DisplayObject* found = walk(&root, segs, 0, deepest);
    if (!found && why) {
        std::string have;
        for (std::size_t k = 0; k < deepest && k < segs.size(); ++k) have += (k ? "." : "") + segs[k];
        *why = "no object at " + path;
        if (deepest < segs.size())
            *why += " (nothing matches \"" + segs[deepest] + "\"" + (have.empty() ? "" : " below " + have) + ")";
    }
    return found;
}

bool wellFormed(const std::vector<std::string>& segs, const std::string& path, std::string* why) {
    for (const auto& s : segs) {
        if (s.empty() || s == "@") {
            if (why) *why = "\"" + path + "\" is no path (an empty segment)";
            return false;
        }
    }
    return true;
}

}  // namespace

DisplayObject* findPath(DisplayObject& root, const std::string& path, std::string* why) {
    auto segs = split(path);
    if (!wellFormed(segs, path, why)) return nullptr;
    return walkFrom(root, segs, path, why);
}

DisplayObject* findPath(const std::string& path, std::string* why) {
    Runtime& r = Runtime::get();
    if (!r.started()) {
        if (why) *why = "the runtime is not running";
        return nullptr;
    }
    auto segs = split(path);
    if (!wellFormed(segs, path, why)) return nullptr;
    // The word is a root selector and is dropped before the walk, so it is not compared with the
    // names of the document's children.
    if (segs[0] == "overlay") {
        segs.erase(segs.begin());
        return walkFrom(r.overlay(), segs, path, why);
    }
    if (r.stage().numChildren() == 0) {
        if (why) *why = "there is no document object";
        return nullptr;
    }
    // The document object is the root and is not named in the path: the first segment is matched
    // against its children.
    return walkFrom(*r.stage().getChildAt(0), segs, path, why);
}

Point centreOf(const DisplayObject& obj) {
    Rect b = obj.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

std::string describe(const DisplayObject* obj) {
    if (!obj) return "the bare stage";
    if (!obj->name().empty()) return "\"" + obj->name() + "\"";
    if (!obj->symbolName().empty()) return "an object of symbol \"" + obj->symbolName() + "\"";
    return "an unnamed object";
}

namespace {

// started() is asked first, so stage and overlay are not touched before the runtime is up. Overlay
// objects count by containment, whatever their stage() says.
bool onScreen(const DisplayObject& obj) {
    Runtime& r = Runtime::get();
    return r.started() && (obj.stage() == &r.stage() || r.overlay().contains(&obj));
}

// The first object of the chain from obj up that is hidden, or nullptr.
const DisplayObject* hiddenIn(const DisplayObject& obj) {
    for (const DisplayObject* p = &obj; p; p = p->parent())
        if (!p->visible()) return p;
    return nullptr;
}

}  // namespace

// The tests run in a fixed order and the first that fails gives the reason, so a hidden object
// outside the stage is reported as hidden.
bool reachable(const DisplayObject& obj, std::string* why) {
    auto no = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    if (!onScreen(obj)) return no("not on the stage");
    if (const DisplayObject* h = hiddenIn(obj)) return no(h == &obj ? "hidden" : "hidden (inside hidden " + describe(h) + ")");
    // Hit testing hears taps on what is fully transparent, but a player cannot aim at it.
    for (const DisplayObject* p = &obj; p; p = p->parent())
        if (p->alpha() <= 0) return no(p == &obj ? "transparent (alpha 0)" : "transparent (inside " + describe(p) + " at alpha 0)");
    Rect b = obj.getBounds(nullptr);
    if (b.empty()) return no("it draws nothing");
    const Stage& stage = Runtime::get().stage();
    Point p = centreOf(obj);
    // Written as a negated "inside" test so that a NaN centre also fails. The right and bottom
    // edges are exclusive: x equal to stageWidth is outside.
    if (!(p.x >= 0 && p.x < stage.stageWidth() && p.y >= 0 && p.y < stage.stageHeight()))
        return no("its centre (" + fixedText(p.x, 6) + ", " + fixedText(p.y, 6) + ") is outside the stage");
    DisplayObject* t = stage.pointerTarget(p);
    if (t == &obj) return true;
    // A container counts as reached when the tap lands on something inside it.
    if (auto* self = as<Container>(&obj); self && t && self->contains(t)) return true;
    auto* holder = as<Container>(t);
    if (holder && holder->contains(&obj)) {
        // A button that takes the hits of its whole inside counts as reaching what is inside it.
        if (!holder->mouseChildren) return true;
        return no("the tap goes to " + describe(holder) + " around it");
    }
    return no("covered by " + describe(t));
}

// "visible" looks at the visible flags only, so a fully transparent object can be visible and
// still unreachable; "why" is present only in the unreachable case.
Json rectJson(const DisplayObject& obj) {
    Rect b = obj.getBounds(nullptr);
    std::string why;
    bool can = reachable(obj, &why);
    Json j = {{"x", b.x},
              {"y", b.y},
              {"width", b.width},
              {"height", b.height},
              {"visible", onScreen(obj) && !hiddenIn(obj)},
              {"reachable", can}};
    if (!can) j["why"] = why;
    return j;
}

// Can be called before the runtime has started: the stage and overlay lists are then empty and
// "reveal" is false, while the other keys are still filled in.
Json runtimeState() {
    Runtime& r = Runtime::get();
    Json s = Json::object();
    s["device"] = device().profile;
    s["language"] = device().language;
    // Names of what stands on the stage (the document, the splash while it is up) and above it.
    s["stage"] = Json::array();
    s["overlay"] = Json::array();
    if (r.started()) {
        for (const auto& c : r.stage().children())
            if (c->visible()) s["stage"].push_back(c->name());
        for (const auto& c : r.overlay().children())
            if (c->visible()) s["overlay"].push_back(c->name());
    }
    if (const DialogSpec* d = Dialogs::current())
        s["dialog"] = {{"title", d->title}, {"message", d->message}, {"buttons", d->buttons}};
    else
        s["dialog"] = nullptr;
    s["reveal"] = r.started() && r.revealing();
    Json stores = Json::object();
    for (const auto& [name, store] : SharedObject::opened()) stores[name] = store->data();
    s["stores"] = stores;
    s["openedUrls"] = openedUrls();
    Json log = Json::array();
    const auto& lines = recentLog();
    // Keeps the last 50 lines, oldest first: with 120 lines the copy starts at index 70.
    std::size_t from = lines.size() > 50 ? lines.size() - 50 : 0;
    for (std::size_t i = from; i < lines.size(); ++i) log.push_back(lines[i]);
    s["log"] = log;
    return s;
}

}  // namespace rt
