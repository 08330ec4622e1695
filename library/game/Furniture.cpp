#include "library/game/Furniture.h"

#include "rt/Function.h"
#include <cstring>
#include <memory>
#include <string>

#include "library/game/Drawing.h"
#include "library/game/GameFrames.h"
#include "library/game/Layout.h"
#include "library/kit/RowNumber.h"
#include "rt/ScrollBar.h"
#include "rt/Text.h"

namespace library::game {

namespace {
namespace L = layout;
using kit::RowNumber;
using kit::RowRect;

// How a furniture symbol behaves, as bits of its row.
enum SymbolFlag : unsigned char {
    kButton = 1,        // hand cursor
    kClosed = 2,        // taps target the symbol itself, not its children
    kStates = 4,        // two frames that are states (a switch's on and off)
    kNoTap = 8,         // a picture only: never a target
    kLastFrameOnly = 16,  // art and box on frame 2 only (frame 1 is the closed overlay)
    kNoArt = 32,        // no art and no box of its own (its bounds are those of its children)
};

struct SymbolRow;
using Paint = void (*)(rt::Canvas&, const SymbolRow&, int frame);

// A furniture symbol as constant data: its own box, its painter and its flags.
struct SymbolRow {
    const char* name;
    RowRect box;
    Paint paint;
    unsigned char frames = 1;
    unsigned char flags = 0;
    const char* caption = nullptr;
    drawing::ButtonStyle style = drawing::ButtonStyle::Primary;
};

// A button's box at its own origin, from where it stands.
constexpr RowRect own(const rt::Rect& at) { return {0, 0, at.width, at.height}; }

void captioned(rt::Canvas& c, const SymbolRow& r, int) { drawing::button(c, r.box.rect(), r.caption, r.style); }
void pauseIcon(rt::Canvas& c, const SymbolRow& r, int) { drawing::pauseIcon(c, r.box.rect()); }
void speakerIcon(rt::Canvas& c, const SymbolRow& r, int) { drawing::speakerIcon(c, r.box.rect()); }
void downArrow(rt::Canvas& c, const SymbolRow& r, int) { drawing::downArrow(c, r.box.rect()); }
void closeCross(rt::Canvas& c, const SymbolRow& r, int) { drawing::closeCross(c, r.box.rect()); }
void inventoryPanel(rt::Canvas& c, const SymbolRow&, int) { drawing::inventoryPanel(c); }
void pauseScreen(rt::Canvas& c, const SymbolRow&, int) { drawing::pauseScreen(c); }
void switchArt(rt::Canvas& c, const SymbolRow&, int frame) { drawing::switchArt(c, frame == 1); }
void lamp(rt::Canvas& c, const SymbolRow&, int frame) { drawing::lamp(c, frame == 1); }
void sliderKnob(rt::Canvas& c, const SymbolRow&, int) { drawing::sliderKnob(c); }
void sliderTrack(rt::Canvas& c, const SymbolRow&, int) { drawing::sliderTrack(c); }
void soundPanel(rt::Canvas& c, const SymbolRow&, int) { drawing::soundPanel(c); }

constexpr unsigned char kPlain = kButton | kClosed;  // a button hit anywhere in its box
using Style = drawing::ButtonStyle;

// In the order they are registered.
constexpr SymbolRow kSymbols[] = {
    {"PlayBtn", own(L::kPlayBtn), captioned, 1, kPlain, "Play", Style::Primary},
    {"ContinueBtn", own(L::kContinueBtn), captioned, 1, kPlain, "Continue", Style::Secondary},
    {"AboutLink", own(L::kAboutBtn), captioned, 1, kPlain, "About", Style::Secondary},
    {"StoryLink", own(L::kStoryBtn), captioned, 1, kPlain, "Story", Style::Secondary},
    {"BackBtn", own(L::kBackBtn), captioned, 1, kPlain, "Back", Style::Secondary},
    {"NextBtn", own(L::kNextBtn), captioned, 1, kPlain, "Next", Style::Primary},
    {"PlayAgainBtn", own(L::kPlayAgainBtn), captioned, 1, kPlain, "Play again", Style::Primary},
    {"PauseBtn", own(L::kPauseBtn), pauseIcon, 1, kPlain},
    {"MuteBtn", own(L::kMuteBtn), speakerIcon, 1, kPlain},
    {"DownBtn", own(L::kDownBtn), downArrow, 1, kPlain},
    {"CloseItemBtn", own(L::kCloseBtn1), closeCross, 1, kPlain},
    // The column draws nothing of its own: its bounds, and so its height (which the scroll
    // range is measured on), are those of the slots it shows. Hidden (empty) slots add nothing.
    // It is never a target itself.
    {"InventoryColumn", {}, nullptr, 1, kNoArt | kNoTap},
    {"InventoryPanel", L::kPanelBack, inventoryPanel},
    {"ResumeBtn", own(L::kResumeBtn), captioned, 1, kPlain, "Resume", Style::Primary},
    {"pauseMc", L::kStage, pauseScreen, 2, kLastFrameOnly},
    {"SoundSwitch", L::kSwitch, switchArt, 2, kStates | kButton},
    {"SoundLamp", L::kLamp, lamp, 2, kStates | kNoTap},
    {"SliderKnob", L::kKnob, sliderKnob, 1, kButton},
    {"VolumeSlider", {0, -3, L::kTrackLength, 6}, sliderTrack},
    {"SoundCloseBtn", own(L::kSoundClose), closeCross, 1, kPlain},
    {"soundMc", L::kStage, soundPanel},
};

// A child of a furniture symbol, in child order.
struct ChildRow {
    const char* owner;
    const char* name;
    const char* symbol;
    RowNumber x = 0, y = 0;
    unsigned char first = 1, last = 1;
};

constexpr ChildRow kChildren[] = {
    {"InventoryPanel", "mcContainer", "InventoryColumn"},
    {"pauseMc", "MC", "ResumeBtn", L::kResumeBtn.x, L::kResumeBtn.y, 2, 2},
    {"VolumeSlider", "mc", "SliderKnob"},
    {"soundMc", "bgsoundBtn", "SoundSwitch", L::kMusicSwitch.x, L::kMusicSwitch.y},
    {"soundMc", "musicMc", "SoundLamp", L::kMusicLamp.x, L::kMusicLamp.y},
    {"soundMc", "effectsoundBtn", "SoundSwitch", L::kEffectSwitch.x, L::kEffectSwitch.y},
    {"soundMc", "effectMc", "SoundLamp", L::kEffectLamp.x, L::kEffectLamp.y},
    {"soundMc", "volumeslider", "VolumeSlider", L::kSlider.x, L::kSlider.y},
    {"soundMc", "_closeBtn", "SoundCloseBtn", L::kSoundClose.x, L::kSoundClose.y},
};

// Names as plain strings: a call builds no string of its own.
rt::ChildPlacement at(const char* name, const char* symbol, double x, double y, int first, int last,
                      bool visible = true) {
    rt::ChildPlacement p;
    p.instanceName = name;
    p.symbol = symbol;
    p.x = x;
    p.y = y;
    p.firstFrame = first;
    p.lastFrame = last;
    p.visible = visible;
    return p;
}

rt::SymbolDef symbolOf(const SymbolRow& r) {
    rt::SymbolDef d;
    d.name = r.name;
    d.totalFrames = r.frames;
    d.buttonMode = r.flags & kButton;
    d.mouseChildren = !(r.flags & kClosed);
    if (r.flags & kStates) {
        d.staticArt = false;
        d.states = true;
    }
    if (r.flags & kLastFrameOnly) d.staticArt = false;
    if (r.flags & kNoTap) d.hit = [](int, rt::Point) { return false; };
    if (!(r.flags & kNoArt)) {
        const SymbolRow* row = &r;
        d.bounds = [row](int frame) {
            return (row->flags & kLastFrameOnly) && frame != 2 ? rt::Rect{} : row->box.rect();
        };
        d.draw = [row](rt::Canvas& c, int frame, const rt::DisplayObject&) {
            if (!(row->flags & kLastFrameOnly) || frame == 2) row->paint(c, *row, frame);
        };
    }
    for (const ChildRow& k : kChildren)
        if (std::strcmp(k.owner, r.name) == 0) d.children.push_back(at(k.name, k.symbol, k.x, k.y, k.first, k.last));
    if (std::strcmp(r.name, "InventoryColumn") == 0)
        for (int n = 1; n <= L::kSlotCount; ++n)
            d.children.push_back(
                at(("i" + std::to_string(n)).c_str(), "containermc", L::kSlotX, (n - 1) * L::kSlotPitch, 1, 1, false));
    return d;
}

// A clip of another part of the art that may not be registered in every build (tests build the
// game clip alone): an empty clip of the same name stands in until its symbol exists.
rt::ChildPlacement optional(const char* symbol, double x, double y, int first, int last) {
    rt::ChildPlacement p = at(symbol, "", x, y, first, last);
    p.make = [symbol]() -> rt::DisplayPtr {
        if (rt::Library::instance().find(symbol)) return rt::create(symbol);
        return std::make_shared<rt::MovieClip>();
    };
    return p;
}

rt::DisplayPtr scrollBar() { return std::make_shared<rt::ScrollBar>(L::kWindowHeight, L::kScrollWidth); }

rt::DisplayPtr scoreField() {
    auto t = std::make_shared<rt::TextField>();
    t->setSize(L::kScore.width, L::kScore.height);
    rt::TextFormat f;
    f.size = 44;
    f.bold = true;
    f.color = 0xf0b85a;
    f.align = rt::TextAlign::Center;
    t->setFormat(f);
    return t;
}

enum class Placed : unsigned char {
    Symbol,     // the symbol itself
    Optional,   // the symbol once registered, an empty clip until then (see optional)
    EachZoom,   // one on each close-up's frame
    Made,       // built by `make` (no symbol)
};

// A placement of the furniture on the game clip, bottom to top.
struct PlaceRow {
    const char* name;
    const char* symbol;
    RowNumber x, y;
    unsigned char first, last;
    Placed placed = Placed::Symbol;
    rt::DisplayPtr (*make)() = nullptr;
};

constexpr unsigned char P0 = kFirstPlayFrame, P1 = kLastPlayFrame;

constexpr PlaceRow kPlaces[] = {
    {"playbtn", "PlayBtn", L::kPlayBtn.x, L::kPlayBtn.y, 11, 11},
    {"continuebtn", "ContinueBtn", L::kContinueBtn.x, L::kContinueBtn.y, 11, 11},
    {"aboutbtn", "AboutLink", L::kAboutBtn.x, L::kAboutBtn.y, 11, 11},
    {"storybtn", "StoryLink", L::kStoryBtn.x, L::kStoryBtn.y, 11, 11},
    {"backbtn", "BackBtn", L::kBackBtn.x, L::kBackBtn.y, 21, 21},
    {"nextbtn", "NextBtn", L::kNextBtn.x, L::kNextBtn.y, 28, 28},
    // Close-ups: a down button on each; item close-ups close at the top right.
    {"downbtn", "DownBtn", L::kDownBtn.x, L::kDownBtn.y, 0, 0, Placed::EachZoom},
    {"closeBtn1", "CloseItemBtn", L::kCloseBtn1.x, L::kCloseBtn1.y, 91, 96},
    {"mcContent", "InventoryPanel", L::kPanelX, L::kPanelY, P0, P1},
    {"mcScrollbar", "", L::kScrollX, L::kPanelY, P0, P1, Placed::Made, scrollBar},
    {"pausebut", "PauseBtn", L::kPauseBtn.x, L::kPauseBtn.y, P0, P1},
    {"btnMute", "MuteBtn", L::kMuteBtn.x, L::kMuteBtn.y, P0, P1},
    {"HintBtn", "HintBtn", L::kHintBtn.x, L::kHintBtn.y, P0, P1, Placed::Optional},
    {"VideoBtn", "VideoBtn", L::kVideoBtn.x, L::kVideoBtn.y, P0, P1, Placed::Optional},
    {"RateBtn", "RateBtn", L::kRateBtn.x, L::kRateBtn.y, 11, 11, Placed::Optional},
    {"score", "", L::kScore.x, L::kScore.y, 101, 101, Placed::Made, scoreField},
    {"playagnbtn", "PlayAgainBtn", L::kPlayAgainBtn.x, L::kPlayAgainBtn.y, 101, 101},
    {"ShareBtn", "ShareBtn", L::kShareBtn.x, L::kShareBtn.y, 101, 101, Placed::Optional},
    {"pauseMc", "pauseMc", 0, 0, P0, P1},
    {"soundmc", "soundMc", 0, 0, P0, P1},
};
}  // namespace

void registerFurnitureSymbols() {
    for (const SymbolRow& r : kSymbols) rt::Library::instance().addSymbol(symbolOf(r));
}

std::vector<rt::ChildPlacement> furniturePlacements() {
    std::vector<rt::ChildPlacement> out;
    for (const PlaceRow& r : kPlaces) {
        switch (r.placed) {
            case Placed::Symbol:
                out.push_back(at(r.name, r.symbol, r.x, r.y, r.first, r.last));
                break;
            case Placed::Optional:
                out.push_back(optional(r.symbol, r.x, r.y, r.first, r.last));
                break;
            case Placed::EachZoom:
                for (const auto& l : gameLabels())
                    if (rt::startsWith(l.name, "zoom")) out.push_back(at(r.name, r.symbol, r.x, r.y, l.frame, l.frame));
                break;
            case Placed::Made:
                out.push_back(at(r.name, r.symbol, r.x, r.y, r.first, r.last));
                out.back().make = r.make;
                break;
        }
    }
    return out;
}

}  // namespace library::game
