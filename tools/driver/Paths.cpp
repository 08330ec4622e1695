/*
 * Finds display objects by a dotted path and tells whether a press would get to them. resolvePath
 * checks the segments, picks the overlay or the document object as root and lets walk search below
 * it. reachable compares an object with what the stage reports under its centre. Both give their
 * reason through why, which may be null.
 */
#include "Paths.h"

#include <vector>

#include "app/GameApp.h"
#include "rt/Runtime.h"

namespace driver {

namespace {

// Empty segments are kept: "a..b" gives "a", "" and "b", and an empty path gives one empty
// segment. The result is never empty, so resolvePath can refuse bad paths and read segs[0].
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : path) {
        if (ch == '.') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    out.push_back(cur);
    return out;
}

// Depth-first: the first object the whole rest of the path leads to. `deepest` counts the
// segments matched on the longest partial way (for the failure message).
rt::DisplayObject* walk(rt::DisplayObject* from, const std::vector<std::string>& segs, std::size_t i,
                        std::size_t& deepest) {
    // With no segments left the object itself is the answer, so the path "overlay" alone gives the
    // overlay.
    if (i == segs.size()) return from;
    auto* c = dynamic_cast<rt::Container*>(from);
    if (!c) return nullptr;
    const std::string& s = segs[i];
    for (const auto& child : c->children()) {
        bool match = s == "*" || (s.size() > 1 && s[0] == '@' ? child->symbolName() == s.substr(1) : child->name() == s);
        if (!match) continue;
        // Shared by all branches and only ever raised, so going back from a dead end does not lose
        // the longest match.
        if (i + 1 > deepest) deepest = i + 1;
        if (rt::DisplayObject* found = walk(child.get(), segs, i + 1, deepest)) return found;
        // "@Symbol" names the first child of that symbol only; names and "*" try every match.
        if (s[0] == '@') break;
    }
    return nullptr;
}

}  // namespace

rt::DisplayObject* resolvePath(const std::string& path, std::string* why) {
    auto segs = split(path);
    for (const auto& s : segs) {
        if (s.empty() || s == "@") {
            if (why) *why = "\"" + path + "\" is no path (an empty segment)";
            return nullptr;
        }
    }
    rt::DisplayObject* root = nullptr;
    std::size_t first = 0;
    if (segs[0] == "overlay") {
        root = &rt::Runtime::get().overlay();
        first = 1;
    } else {
        root = app::gameApp();
        if (!root) {
            if (why) *why = "there is no document object";
            return nullptr;
        }
    }
    std::vector<std::string> rest(segs.begin() + static_cast<long>(first), segs.end());
    std::size_t deepest = 0;
    rt::DisplayObject* found = walk(root, rest, 0, deepest);
    if (!found && why) {
        // For "a.b.c" where a.b exists but has no c, deepest is 2, so the message says that
        // nothing matches "c" below a.b.
        std::size_t ok = deepest;
        std::string have;
        for (std::size_t k = 0; k < ok && k < rest.size(); ++k) have += (k ? "." : "") + rest[k];
        *why = "no object at " + path + (ok < rest.size() ? " (nothing matches \"" + rest[ok] + "\"" +
                                                               (have.empty() ? "" : " below " + have) + ")"
                                                         : "");
    }
    return found;
}

rt::Point centreOf(const rt::DisplayObject& obj) {
    // Bounds at (10, 20), 100 wide and 40 high, give the centre (60, 40).
    rt::Rect b = obj.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

std::string describe(const rt::DisplayObject* obj) {
    if (!obj) return "the bare stage";
    if (!obj->name().empty()) return "\"" + obj->name() + "\"";
    if (!obj->symbolName().empty()) return "an object of symbol \"" + obj->symbolName() + "\"";
    return "an unnamed object";
}

bool reachable(const rt::DisplayObject& obj, std::string* why) {
    auto& r = rt::Runtime::get();
    if (obj.stage() != &r.stage() && !r.overlay().contains(&obj)) {
        if (why) *why = "not on the stage";
        return false;
    }
    // One hidden parent is enough to hide the object, and the loop stops at the first it meets.
    bool shown = obj.visible();
    for (const rt::DisplayObject* p = obj.parent(); shown && p; p = p->parent()) shown = p->visible();
    if (!shown) {
        if (why) *why = "hidden";
        return false;
    }
    // Only the centre is tested: a half covered object passes if its centre is free.
    rt::DisplayObject* t = r.stage().pointerTarget(centreOf(obj));
    if (t == &obj) return true;
    // A hit on something inside the object counts as a hit on the object.
    if (auto* self = dynamic_cast<const rt::Container*>(&obj); self && t && self->contains(t)) return true;
    // A button that takes the hits of its whole inside (mouseChildren off) counts as reaching
    // the objects inside it.
    if (auto* button = dynamic_cast<rt::Container*>(t); button && !button->mouseChildren && button->contains(&obj))
        return true;
    if (why) *why = "covered by " + describe(t);
    return false;
}

}  // namespace driver
