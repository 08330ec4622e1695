/*
 * Turns table rows into library symbols in two steps. clipRows joins the constant clip, label and
 * part tables into ClipRows by owner symbol, and addClips hands each row to addClip, which builds
 * a symbol definition and registers it. Fields the constant tables lack, such as hit, extra or
 * frameCaptions, have to be set on the rows between these steps, because addClip works from a
 * copy. When a symbol is drawn, its callback returns to drawClip with that copy, and drawClip
 * looks up the painter by symbol name.
 */
#include "library/clips/ClipTable.h"

#include <cassert>
#include <memory>

#include "library/clips/Painters.h"
#include "library/clips/Parts.h"
#include "library/kit/Kit.h"

namespace library::views {

void addClip(const ClipRow& row) {
    // The draw callback outlives this call, so it shares ownership of a copy; later changes to the
    // caller's row don't reach the symbol.
    auto shared = std::make_shared<const ClipRow>(row);
    rt::SymbolDef def;
    def.name = row.symbol;
    def.totalFrames = row.frames < 1 ? 1 : row.frames;
    def.labels = row.labels;
    for (const Part& p : row.parts) {
        rt::ChildPlacement cp;
        cp.instanceName = p.name;
        cp.symbol = p.symbol;
        cp.firstFrame = p.first;
        cp.lastFrame = p.last;
        cp.x = p.x;
        cp.y = p.y;
        cp.scaleX = p.scale;
        cp.scaleY = p.scaleY > 0 ? p.scaleY : p.scale;
        def.children.push_back(std::move(cp));
    }
    for (const rt::ChildPlacement& cp : row.extra) def.children.push_back(cp);
    if (row.look != Look::None) {
        def.draw = [shared](rt::Canvas& c, int frame, const rt::DisplayObject& self) {
            drawClip(c, *shared, frame, self);
        };
        rt::Rect box = row.box;
        bool blank = row.blankFirstFrame;
        // Matches the early return in drawClip: a blank first frame has neither art nor bounds.
        def.bounds = [box, blank](int frame) { return blank && frame <= 1 ? rt::Rect{} : box; };
    } else {
        def.bounds = [](int) { return rt::Rect{}; };
    }
    if (row.hit) def.hit = row.hit;
    def.staticArt = def.totalFrames == 1;
    // Every painter draws from the frame, the instance's name and its owner's symbol alone;
    // overlays paint little over a large box: drawn directly.
    def.cacheArt = row.look != Look::Overlay;
    def.paintMargin = kit::kPaintReach;
    if (row.extent) def.paintExtent = row.extent;
    if (row.opaque) def.opaqueAreas = row.opaque;
    def.buttonMode = row.buttonMode;
    def.mouseChildren = row.mouseChildren;
    rt::Library::instance().addSymbol(std::move(def));
}

// The size becomes a scale: w 250 and h 40 give scale 2.5 and scaleY 0.4. An h of 0 would make
// addClip use the horizontal scale instead.
Part moveSpot(std::string name, int first, int last, double x, double y, double w, double h) {
    // The spot's own box is 100 by 100 (Parts.cpp).
    Part p{std::move(name), kMoveSpot, first, last, x, y, w / 100};
    p.scaleY = h / 100;
    return p;
}

void drawClip(rt::Canvas& c, const ClipRow& s, int frame, const rt::DisplayObject& self) {
    if (s.blankFirstFrame && frame <= 1) return;
    const art::ClipPainter* paint = art::clipPainter(s.symbol);
    if (!paint) return;
    std::string cap = s.caption;
    // Frames count from 1: with five entries, frame 3 takes entry 2, while frame 6 keeps the row's
    // common caption.
    if (frame >= 1 && frame <= int(s.frameCaptions.size())) cap = s.frameCaptions[frame - 1];
    (*paint)(c, art::ClipFrame{frame, s.frames, s.box, cap, self});
}

std::vector<ClipRow> clipRows(const ClipSpec* clips, std::size_t clipCount, const PartSpec* parts,
                              std::size_t partCount, const LabelSpec* labels, std::size_t labelCount) {
    std::vector<ClipRow> rows;
    rows.reserve(clipCount);
    for (std::size_t i = 0; i < clipCount; ++i) {
        const ClipSpec& c = clips[i];
        rows.emplace_back(c.symbol, c.frames, std::vector<rt::FrameLabel>{}, c.box.rect(), c.caption, c.look);
        ClipRow& row = rows.back();
        row.buttonMode = c.buttonMode;
        row.mouseChildren = c.mouseChildren;
        row.blankFirstFrame = c.blankFirstFrame;
    }
    // Labels and parts attach through rowOf, so all clip rows must exist by now.
    for (std::size_t i = 0; i < labelCount; ++i)
        rowOf(rows, labels[i].owner).labels.push_back({labels[i].name, labels[i].frame});
    for (std::size_t i = 0; i < partCount; ++i) {
        const PartSpec& p = parts[i];
        Part part{p.name, p.symbol, p.first, p.last, p.x, p.y, p.scale};
        part.scaleY = p.scaleY;
        rowOf(rows, p.owner).parts.push_back(std::move(part));
    }
    return rows;
}

// Compares text, not pointers, in a linear search. The table must not be empty: with asserts
// compiled out, an unknown symbol yields the first row. Adding rows can invalidate the returned
// reference.
ClipRow& rowOf(std::vector<ClipRow>& rows, const char* symbol) {
    for (ClipRow& r : rows)
        if (r.symbol == symbol) return r;
    assert(!"a part or label row names no clip of its table");
    return rows.front();
}

void addClips(const std::vector<ClipRow>& rows) {
    for (const ClipRow& s : rows) addClip(s);
}

}  // namespace library::views
