#pragma once
// Scene clip symbols described as table rows: frames, labels, the box of the own art and the
// named parts placed on spans of frames. Layout lives in these rows; the painter of the row's
// symbol, in the same family's file, draws it, so the art can be redrawn without touching positions.
#include <cstddef>
#include <string>
#include <vector>

#include "library/clips/Parts.h"
#include "library/kit/RowNumber.h"
#include "rt/Library.h"

namespace library::views {

enum class Look {
    None,     // no own art and no box (containers, hotspot hosts)
    Art,      // drawn by its painter (library/clips/Painters.h) inside its box, through the art cache
    Overlay,  // the same, drawn directly: full-stage or mostly empty boxes
};

struct Part {
    Part(std::string n, std::string sym, int f, int l, double px, double py, double s = 1)
        : name(std::move(n)), symbol(std::move(sym)), first(f), last(l), x(px), y(py), scale(s) {}
    std::string name;    // instance name
    std::string symbol;  // library symbol
    int first = 1, last = 1;
    double x = 0, y = 0;
    double scale = 1;
    double scaleY = 0;  // 0: the same as scale
};

// A mover's hotspot (kMoveSpot) over the rectangle x, y, w, h of its owner, on frames first..last.
Part moveSpot(std::string name, int first, int last, double x, double y, double w, double h);

struct ClipRow {
    ClipRow(std::string sym, int n, std::vector<rt::FrameLabel> lab, rt::Rect b, std::string cap, Look lk)
        : symbol(std::move(sym)), frames(n), labels(std::move(lab)), box(b), caption(std::move(cap)), look(lk) {}
    std::string symbol;
    int frames = 1;
    std::vector<rt::FrameLabel> labels;
    rt::Rect box;                 // own art bounds, own space
    std::string caption;
    Look look = Look::Art;
    std::vector<Part> parts;
    bool buttonMode = false;
    bool mouseChildren = true;
    // No art and no hit shape on frame 1 (clips that rest invisibly until they play).
    bool blankFirstFrame = false;
    // Captions by frame (language pictures); frame n uses entry n-1 when present.
    std::vector<std::string> frameCaptions;
    // Where the own art takes a tap, when that is less than its box (frame, own-space point).
    rt::Function<bool(int, rt::Point)> hit;
    // Children that are not plain symbols (hotspots with their outline), added after parts.
    std::vector<rt::ChildPlacement> extra;
    // Where the own art paints at a frame, when tighter than the box and margin (own space).
    rt::Function<rt::Rect(int)> extent;
    // Rectangles the own art covers opaquely at a frame, apart (own space).
    rt::Function<std::vector<rt::Rect>(int)> opaque;
};

// The same rows as constant data (C strings and numbers): a table of clips, one of the parts
// placed in them (by owner symbol, in child order) and one of their frame labels. clipRows turns
// them into ClipRows in one loop, so no code builds the rows one by one at start-up. Their
// numbers are stored compactly (library/kit/RowNumber.h) and read back exactly.
struct ClipSpec {
    const char* symbol;
    int frames;
    kit::RowRect box;
    const char* caption = "";
    Look look = Look::Art;
    bool buttonMode = false;
    bool mouseChildren = true;
    bool blankFirstFrame = false;
};

struct PartSpec {
    const char* owner;  // symbol of the clip it is placed in
    const char* name;
    const char* symbol;
    int first = 1, last = 1;
    kit::RowNumber x = 0, y = 0;
    kit::RowScale scale = 1, scaleY = 0;
};

struct LabelSpec {
    const char* owner;
    const char* name;
    int frame;
};

// A mover's hotspot as a part row (see moveSpot).
constexpr PartSpec moveSpotPart(const char* owner, const char* name, int first, int last, double x, double y,
                                double w, double h) {
    return {owner, name, kMoveSpot, first, last, x, y, w / 100, h / 100};
}

std::vector<ClipRow> clipRows(const ClipSpec* clips, std::size_t clipCount, const PartSpec* parts,
                              std::size_t partCount, const LabelSpec* labels = nullptr, std::size_t labelCount = 0);
// The row of a symbol among rows (the first; the symbol must be there).
ClipRow& rowOf(std::vector<ClipRow>& rows, const char* symbol);

// Registers the symbol of a row (replacing one of the same name).
void addClip(const ClipRow& row);
void addClips(const std::vector<ClipRow>& rows);

// Parts placed on every frame of a clip of n frames.
inline Part onAll(std::string name, std::string symbol, int frames, double x, double y) {
    return Part{std::move(name), std::move(symbol), 1, frames, x, y};
}

// The drawing of a row: its symbol's painter, if it has one (a clip with no painter only takes taps).
void drawClip(rt::Canvas& c, const ClipRow& row, int frame, const rt::DisplayObject& self);

// Family registrations (one file each).
void registerPartSymbols();
void registerPickupSymbols();
void registerLockSymbols();
void registerReactionSymbols();
void registerMoverSymbols();
void registerPanelSymbols();
void registerInterfaceSymbols();
void registerHotspotSymbols();
void registerPlainViews();
void registerLayerSymbols();

}  // namespace library::views
