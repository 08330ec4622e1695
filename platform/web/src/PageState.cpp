#include "web/PageState.h"

#include "rt/Device.h"
#include "rt/Dialogs.h"
#include "rt/Runtime.h"

namespace platform::web {

rt::DisplayObject* findByPath(const std::string& path) {
    rt::Runtime& r = rt::Runtime::get();
    if (!r.started() || path.empty()) return nullptr;
    // "overlay.NAME..." looks among the runtime's dialogs and test ads.
    const std::string top = "overlay";
    rt::DisplayObject* cur = nullptr;
    size_t start = 0;
    if (path.compare(0, top.size(), top) == 0 && (path.size() == top.size() || path[top.size()] == '.')) {
        cur = &r.overlay();
        if (path.size() == top.size()) return cur;
        start = top.size() + 1;
    } else {
        if (r.stage().numChildren() == 0) return nullptr;
        cur = r.stage().getChildAt(0).get();  // the document object
    }
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string name = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        auto* c = dynamic_cast<rt::Container*>(cur);
        if (!c || name.empty()) return nullptr;
        cur = c->getChildByName(name).get();
        if (!cur) return nullptr;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return cur;
}

rt::Json pageState(long long framesDrawn) {
    rt::Json s = rt::Json::object();
    s["drawn"] = framesDrawn;
    s["device"] = rt::device().profile;
    s["language"] = rt::device().language;
    s["label"] = nullptr;
    s["inventory"] = rt::Json::array();  // the web main fills in the game's view and inventory
    // Names of what stands on the stage (the document, the splash while it is up) and above it.
    s["stage"] = rt::Json::array();
    s["overlay"] = rt::Json::array();
    if (rt::Runtime::get().started()) {
        for (const auto& c : rt::Runtime::get().stage().children())
            if (c->visible()) s["stage"].push_back(c->name());
        for (const auto& c : rt::Runtime::get().overlay().children())
            if (c->visible()) s["overlay"].push_back(c->name());
    }
    if (const rt::DialogSpec* d = rt::Dialogs::current())
        s["dialog"] = {{"title", d->title}, {"buttons", d->buttons}};
    s["reveal"] = rt::Runtime::get().started() && rt::Runtime::get().revealing();
    return s;
}

rt::Json stageRect(const std::string& path) {
    rt::DisplayObject* o = findByPath(path);
    if (!o) return rt::Json::object();
    // Shown when it and every parent up to the stage or the overlay are visible.
    bool shown = true;
    const rt::DisplayObject* root = o;
    for (const rt::DisplayObject* p = o; p; p = p->parent()) {
        shown = shown && p->visible();
        root = p;
    }
    rt::Runtime& r = rt::Runtime::get();
    shown = shown && (root == &r.stage() || root == &r.overlay());
    rt::Rect b = o->getBounds(nullptr);
    return {{"x", b.x}, {"y", b.y}, {"width", b.width}, {"height", b.height}, {"visible", shown}};
}

}  // namespace platform::web
