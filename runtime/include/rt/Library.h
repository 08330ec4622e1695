#pragma once
// The art library interface: symbols with their frames, labels, child layout and drawing, and
// the class factory that gives a symbol its behaviour. library/ registers symbols; src/
// registers classes; create() builds an instance of a symbol with both.
#include "rt/Function.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rt/MovieClip.h"

namespace rt {

// One child placed on a span of frames of its parent's timeline.
struct ChildPlacement {
    std::string instanceName;
    std::string symbol;        // library symbol to build ("" with `make` set)
    int firstFrame = 1;
    int lastFrame = 1;         // inclusive
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    // Builds the child when it is not a library symbol (text fields, shapes).
    rt::Function<DisplayPtr()> make;
};

struct SymbolDef {
    std::string name;
    int totalFrames = 1;
    std::vector<FrameLabel> labels;  // several may mark one frame
    std::vector<ChildPlacement> children;  // drawing order: later entries on top
    // Own art at a frame, in own space; may be empty (containers that only hold children).
    rt::Function<void(Canvas&, int frame, const DisplayObject& self)> draw;
    // Bounds of the own art at a frame (also the default hit shape).
    rt::Function<Rect(int frame)> bounds;
    // How far (own space units) the own art may paint past its bounds: drop shadows, strokes,
    // glows. Cached layers and redrawn areas reach that far; hit shapes do not.
    double paintMargin = 0;
    // Optional: where the own art paints at a frame (own space, anti-aliased edges included),
    // when that is known more tightly than the bounds grown by paintMargin (an animation whose
    // art moves within its box). Layers and redrawn areas then use it as it stands.
    rt::Function<Rect(int frame)> paintExtent;
    // Optional: rectangles (own space) that the own art covers opaquely at a frame, none of them
    // overlapping: drawn at full alpha, it hides whatever lies beneath it there, so that is not
    // drawn there.
    rt::Function<std::vector<Rect>(int frame)> opaqueAreas;
    // Optional finer hit shape (own space); defaults to bounds.
    rt::Function<bool(int frame, Point local)> hit;
    // Whether the own art never changes with the frame (lets the renderer cache it).
    bool staticArt = true;
    // Whether the own art depends on nothing but the frame (and the instance's name), so the
    // renderer may keep it as a layer per frame (instances get cacheOwnArt).
    bool cacheArt = false;
    // Whether the own art paints every pixel of its bounds opaquely on every frame (instances
    // get opaqueCover).
    bool opaqueArt = false;
    // The frames are states (a switch's on and off), not an animation: instances stay on
    // frame 1 until code moves them.
    bool states = false;
    bool buttonMode = false;     // instances show the hand cursor
    bool mouseChildren = true;
};

class Library {
  public:
    using Factory = rt::Function<std::shared_ptr<DisplayObject>()>;
    static Library& instance();

    void addSymbol(SymbolDef def);  // replaces a symbol of the same name
    const SymbolDef* find(const std::string& name) const;
    std::vector<std::string> symbolNames() const;
    // The class that gives instances of `symbol` their behaviour.
    void addClass(const std::string& symbol, Factory f);
    bool hasClass(const std::string& symbol) const;
    void clear();

  private:
    struct Impl;
    Library();
    std::unique_ptr<Impl> impl_;
    friend DisplayPtr create(const std::string&);
    friend DisplayPtr createUnbegun(const std::string&);
};

// A new T held as a display object. Every class made so shares one control block type, where
// std::make_shared builds one per class (its code in the web module for each); the object and
// its count are two allocations instead of one.
template <class T, class... A>
DisplayPtr makeObject(A&&... args) {
    return DisplayPtr(static_cast<DisplayObject*>(new T(std::forward<A>(args)...)));
}

// Like create, but a clip's frame 1 is not built yet (timelines add the child first, then begin).
DisplayPtr createUnbegun(const std::string& symbol);

// Builds an instance of a symbol: its class (or a plain MovieClip), the symbol attached, and for
// clips frame 1 built with its script run. Unknown symbols log one line and give an empty clip.
DisplayPtr create(const std::string& symbol);
template <class T>
std::shared_ptr<T> createAs(const std::string& symbol) {
    return as<T>(create(symbol));
}

}  // namespace rt
