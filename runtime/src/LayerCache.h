#pragma once
// Layers the renderer keeps for display objects (never included above the runtime).
#include <cstdint>
#include <map>
#include <memory>

#include "rt/Canvas.h"

namespace rt {

class DisplayObject;

// One offscreen layer per display object at device resolution, painted again only when what
// it shows changes: its version (a revision, an art frame), its bounds or the device scale.
// An object whose version changes on every draw (an animation playing) is drawn straight: its
// layer would be painted and copied again each time for nothing.
class LayerCache {
  public:
    using Paint = void (*)(Canvas&, const DisplayObject&);
    // Draws paint(o) over `bounds` (in o's space) through o's layer. False when it cannot
    // (rotated or skewed transform, a layer too large, no layer support): the caller then draws
    // directly.
    bool draw(Canvas& c, const DisplayObject& o, Rect bounds, std::uint64_t version, Paint paint);
    // Whether o's layer for `version`, placed by m (o's space to device pixels), is there, opaque
    // and over every pixel of the device rectangle `area`: drawn, it would hide what lies beneath.
    bool opaqueOver(const DisplayObject& o, const Matrix& m, std::uint64_t version, const Rect& area) const;
    // Drops the layers of objects that are gone.
    void forgetGone();
    void clear() { entries_.clear(); }

  private:
    struct Entry {
        std::weak_ptr<const DisplayObject> owner;
        std::uint64_t version = 0;
        double sx = 0, sy = 0;
        Rect bounds;
        std::unique_ptr<Layer> layer;
        // The layer's pixels opaque over the object's own bounds (the paint margin round them
        // aside), in layer pixels; empty when they are not.
        int solidX = 0, solidY = 0, solidW = 0, solidH = 0;
        // The version asked for last, and how many draws in a row asked for a new one.
        std::uint64_t asked = 0;
        int changes = 0;
    };
    std::map<std::uint64_t, Entry> entries_;
};

}  // namespace rt
