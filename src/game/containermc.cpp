/*
 * Limits both drawing and hit testing of an inventory slot to one window, so a slot scrolled out
 * of sight cannot be pressed.
 */
#include "game/containermc.h"

namespace game {

containermc::containermc() {
    addFrameScript(1, [this] { stop(); });
}

bool containermc::window(rt::Rect& out) const {
    // A dragged slot has to show outside the panel, so it gets no window.
    if (dragging()) return false;
    const rt::Container* column = parent();
    const rt::Container* panel = column ? column->parent() : nullptr;
    if (!panel || panel->name() != "mcContent") return false;
    // The great width leaves the sides open in practice; only top and bottom cut.
    rt::Rect inPanel{-10000, 0, 20000, kWindowHeight};
    // Goes from panel space to global and then into the slot's own space, so the window stays
    // fixed while the column scrolls.
    rt::Matrix toSelf = globalMatrix().inverted() * panel->globalMatrix();
    out = toSelf.apply(inPanel);
    return true;
}

void containermc::drawSelf(rt::Canvas& c) const {
    rt::Rect w;
    if (window(w)) {
        // The clip stays in force until the renderer restores the canvas after this object.
        c.beginPath();
        c.rect(w.x, w.y, w.width, w.height);
        c.clip();
    }
    MovieClip::drawSelf(c);
}

bool containermc::hitSelf(rt::Point local) const {
    rt::Rect w;
    if (window(w) && !w.contains(local)) return false;
    return MovieClip::hitSelf(local);
}

}  // namespace game
