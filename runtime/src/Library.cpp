// The symbol registry and the class factory, and create(): class instance (or plain clip) with
// its symbol attached.
#include "rt/Library.h"

#include <map>

#include "rt/Log.h"

namespace rt {

// Two registries keyed by symbol name are filled separately, so either may hold a name the other
// lacks. createUnbegun() looks in both and joins what it finds; create() then starts the timeline.
struct Library::Impl {
    // Nodes of std::map keep their address, so objects may hold a SymbolDef pointer.
    std::map<std::string, SymbolDef> symbols;
    std::map<std::string, Factory> classes;
};

Library::Library() : impl_(std::make_unique<Impl>()) {}

Library& Library::instance() {
    static Library lib;
    return lib;
}

void Library::addSymbol(SymbolDef def) {
    std::string n = def.name;
    // A name registered again is assigned into its existing node, so pointers already handed out
    // see the new definition.
    impl_->symbols[n] = std::move(def);
}

const SymbolDef* Library::find(const std::string& name) const {
    auto it = impl_->symbols.find(name);
    return it == impl_->symbols.end() ? nullptr : &it->second;
}

std::vector<std::string> Library::symbolNames() const {
    std::vector<std::string> out;
    for (const auto& kv : impl_->symbols) out.push_back(kv.first);
    return out;
}

void Library::addClass(const std::string& symbol, Factory f) { impl_->classes[symbol] = std::move(f); }

bool Library::hasClass(const std::string& symbol) const { return impl_->classes.count(symbol) > 0; }

void Library::clear() {
    // Ends every pointer find() has returned: no object may use its symbol after this.
    impl_->symbols.clear();
    impl_->classes.clear();
}

DisplayPtr createUnbegun(const std::string& symbol) {
    auto& impl = *Library::instance().impl_;
    const SymbolDef* def = Library::instance().find(symbol);
    DisplayPtr obj;
    auto cls = impl.classes.find(symbol);
    // An empty factory, or one returning null, falls through to the plain clip.
    if (cls != impl.classes.end() && cls->second) obj = cls->second();
    if (!obj) {
        if (!def) logLine("Library: unknown symbol \"" + symbol + "\"; an empty clip stands in");
        obj = std::make_shared<MovieClip>();
    }
    if (def) {
        // The constructor has already run, so label scripts it added wait for begin() to resolve
        // them.
        obj->setSymbol(def);
        if (def->cacheArt && def->draw) obj->cacheOwnArt = true;
        if (def->opaqueArt && def->draw) obj->opaqueCover = true;
    }
    return obj;
}

DisplayPtr create(const std::string& symbol) {
    DisplayPtr obj = createUnbegun(symbol);
    // Timeline children come from createUnbegun() instead: MovieClip::arrive() positions and adds
    // them before their frame 1 runs.
    if (auto clip = as<MovieClip>(obj)) clip->begin();
    return obj;
}

}  // namespace rt
