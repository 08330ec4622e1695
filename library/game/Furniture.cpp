#include "library/game/Furniture.h"

#include "rt/Function.h"
#include <memory>
#include <string>

#include "library/game/Drawing.h"
#include "library/game/GameFrames.h"
#include "library/game/Layout.h"
#include "rt/ScrollBar.h"

namespace library::game {

namespace {
namespace L = layout;
using Draw = rt::Function<void(rt::Canvas&, const rt::Rect&)>;

// A button drawn into a box at its own origin; hit anywhere in the box.
void addButton(const std::string& symbol, const rt::Rect& box, Draw draw) {
    rt::SymbolDef d;
    d.name = symbol;
    d.buttonMode = true;
    d.mouseChildren = false;
    rt::Rect own{0, 0, box.width, box.height};
    d.bounds = [own](int) { return own; };
    d.draw = [own, draw](rt::Canvas& c, int, const rt::DisplayObject&) { draw(c, own); };
    rt::Library::instance().addSymbol(d);
}

void addCaptioned(const std::string& symbol, const rt::Rect& box, const std::string& caption,
                  drawing::ButtonStyle style) {
    addButton(symbol, box, [caption, style](rt::Canvas& c, const rt::Rect& r) { drawing::button(c, r, caption, style); });
}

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

rt::ChildPlacement at(const char* name, const char* symbol, const rt::Rect& r, int first, int last) {
    return at(name, symbol, r.x, r.y, first, last);
}

// A clip of another part of the art that may not be registered in every build (tests build the
// game clip alone): an empty clip of the same name stands in until its symbol exists.
rt::ChildPlacement optional(const char* name, const char* symbol, double x, double y, int first, int last) {
    rt::ChildPlacement p = at(name, "", x, y, first, last);
    p.make = [symbol]() -> rt::DisplayPtr {
        if (rt::Library::instance().find(symbol)) return rt::create(symbol);
        return std::make_shared<rt::MovieClip>();
    };
    return p;
}

void addInventorySymbols() {
    auto& lib = rt::Library::instance();
    rt::SymbolDef column;
    column.name = "InventoryColumn";
    // The column draws nothing of its own: its bounds, and so its height (which the scroll
    // range is measured on), are those of the slots it shows. Hidden (empty) slots add nothing.
    // It is never a target itself.
    column.hit = [](int, rt::Point) { return false; };
    for (int n = 1; n <= L::kSlotCount; ++n)
        column.children.push_back(at(("i" + std::to_string(n)).c_str(), "containermc", L::kSlotX, (n - 1) * L::kSlotPitch, 1, 1, false));
    lib.addSymbol(column);

    rt::SymbolDef panel;
    panel.name = "InventoryPanel";
    panel.bounds = [](int) { return L::kPanelBack; };
    panel.draw = [](rt::Canvas& c, int, const rt::DisplayObject&) { drawing::inventoryPanel(c); };
    panel.children.push_back(at("mcContainer", "InventoryColumn", 0, 0, 1, 1));
    lib.addSymbol(panel);
}

void addPauseSymbols() {
    addCaptioned("ResumeBtn", L::kResumeBtn, "Resume", drawing::ButtonStyle::Primary);
    rt::SymbolDef d;
    d.name = "pauseMc";
    d.totalFrames = 2;
    d.staticArt = false;
    d.bounds = [](int frame) { return frame == 2 ? L::kStage : rt::Rect{}; };
    d.draw = [](rt::Canvas& c, int frame, const rt::DisplayObject&) {
        if (frame == 2) drawing::pauseScreen(c);
    };
    d.children.push_back(at("MC", "ResumeBtn", L::kResumeBtn, 2, 2));
    rt::Library::instance().addSymbol(d);
}

void addSoundSymbols() {
    auto& lib = rt::Library::instance();
    rt::SymbolDef sw;
    sw.name = "SoundSwitch";
    sw.totalFrames = 2;
    sw.staticArt = false;
    sw.states = true;
    sw.buttonMode = true;
    sw.bounds = [](int) { return L::kSwitch; };
    sw.draw = [](rt::Canvas& c, int frame, const rt::DisplayObject&) { drawing::switchArt(c, frame == 1); };
    lib.addSymbol(sw);

    rt::SymbolDef lampDef;
    lampDef.name = "SoundLamp";
    lampDef.totalFrames = 2;
    lampDef.staticArt = false;
    lampDef.states = true;
    lampDef.bounds = [](int) { return L::kLamp; };
    lampDef.hit = [](int, rt::Point) { return false; };
    lampDef.draw = [](rt::Canvas& c, int frame, const rt::DisplayObject&) { drawing::lamp(c, frame == 1); };
    lib.addSymbol(lampDef);

    rt::SymbolDef knob;
    knob.name = "SliderKnob";
    knob.buttonMode = true;
    knob.bounds = [](int) { return L::kKnob; };
    knob.draw = [](rt::Canvas& c, int, const rt::DisplayObject&) { drawing::sliderKnob(c); };
    lib.addSymbol(knob);

    rt::SymbolDef slider;
    slider.name = "VolumeSlider";
    slider.bounds = [](int) { return rt::Rect{0, -3, L::kTrackLength, 6}; };
    slider.draw = [](rt::Canvas& c, int, const rt::DisplayObject&) { drawing::sliderTrack(c); };
    slider.children.push_back(at("mc", "SliderKnob", 0, 0, 1, 1));
    lib.addSymbol(slider);

    addButton("SoundCloseBtn", L::kSoundClose, [](rt::Canvas& c, const rt::Rect& r) { drawing::closeCross(c, r); });

    rt::SymbolDef panel;
    panel.name = "soundMc";
    panel.bounds = [](int) { return L::kStage; };
    panel.draw = [](rt::Canvas& c, int, const rt::DisplayObject&) { drawing::soundPanel(c); };
    panel.children = {
        at("bgsoundBtn", "SoundSwitch", L::kMusicSwitch.x, L::kMusicSwitch.y, 1, 1),
        at("musicMc", "SoundLamp", L::kMusicLamp.x, L::kMusicLamp.y, 1, 1),
        at("effectsoundBtn", "SoundSwitch", L::kEffectSwitch.x, L::kEffectSwitch.y, 1, 1),
        at("effectMc", "SoundLamp", L::kEffectLamp.x, L::kEffectLamp.y, 1, 1),
        at("volumeslider", "VolumeSlider", L::kSlider.x, L::kSlider.y, 1, 1),
        at("_closeBtn", "SoundCloseBtn", L::kSoundClose, 1, 1),
    };
    lib.addSymbol(panel);
}
}  // namespace

void registerFurnitureSymbols() {
    addCaptioned("PlayBtn", L::kPlayBtn, "Play", drawing::ButtonStyle::Primary);
    addCaptioned("ContinueBtn", L::kContinueBtn, "Continue", drawing::ButtonStyle::Secondary);
    addCaptioned("AboutLink", L::kAboutBtn, "About", drawing::ButtonStyle::Secondary);
    addCaptioned("StoryLink", L::kStoryBtn, "Story", drawing::ButtonStyle::Secondary);
    addCaptioned("BackBtn", L::kBackBtn, "Back", drawing::ButtonStyle::Secondary);
    addCaptioned("NextBtn", L::kNextBtn, "Next", drawing::ButtonStyle::Primary);
    addCaptioned("PlayAgainBtn", L::kPlayAgainBtn, "Play again", drawing::ButtonStyle::Primary);
    addButton("PauseBtn", L::kPauseBtn, [](rt::Canvas& c, const rt::Rect& r) { drawing::pauseIcon(c, r); });
    addButton("MuteBtn", L::kMuteBtn, [](rt::Canvas& c, const rt::Rect& r) { drawing::speakerIcon(c, r); });
    addButton("DownBtn", L::kDownBtn, [](rt::Canvas& c, const rt::Rect& r) { drawing::downArrow(c, r); });
    addButton("CloseItemBtn", L::kCloseBtn1, [](rt::Canvas& c, const rt::Rect& r) { drawing::closeCross(c, r); });
    addInventorySymbols();
    addPauseSymbols();
    addSoundSymbols();
}

std::vector<rt::ChildPlacement> furniturePlacements() {
    const int P0 = kFirstPlayFrame, P1 = kLastPlayFrame;
    std::vector<rt::ChildPlacement> out = {
        at("playbtn", "PlayBtn", L::kPlayBtn, 11, 11),
        at("continuebtn", "ContinueBtn", L::kContinueBtn, 11, 11),
        at("aboutbtn", "AboutLink", L::kAboutBtn, 11, 11),
        at("storybtn", "StoryLink", L::kStoryBtn, 11, 11),
        at("backbtn", "BackBtn", L::kBackBtn, 21, 21),
        at("nextbtn", "NextBtn", L::kNextBtn, 28, 28),
    };
    // Close-ups: a down button on each; item close-ups close at the top right.
    for (const auto& l : gameLabels())
        if (l.name.rfind("zoom", 0) == 0) out.push_back(at("downbtn", "DownBtn", L::kDownBtn, l.frame, l.frame));
    out.push_back(at("closeBtn1", "CloseItemBtn", L::kCloseBtn1, 91, 96));

    out.push_back(at("mcContent", "InventoryPanel", L::kPanelX, L::kPanelY, P0, P1));
    rt::ChildPlacement bar = at("mcScrollbar", "", L::kScrollX, L::kPanelY, P0, P1);
    bar.make = [] { return std::make_shared<rt::ScrollBar>(L::kWindowHeight, L::kScrollWidth); };
    out.push_back(bar);
    out.push_back(at("pausebut", "PauseBtn", L::kPauseBtn, P0, P1));
    out.push_back(at("btnMute", "MuteBtn", L::kMuteBtn, P0, P1));
    out.push_back(optional("HintBtn", "HintBtn", L::kHintBtn.x, L::kHintBtn.y, P0, P1));
    out.push_back(optional("VideoBtn", "VideoBtn", L::kVideoBtn.x, L::kVideoBtn.y, P0, P1));
    out.push_back(optional("RateBtn", "RateBtn", L::kRateBtn.x, L::kRateBtn.y, 11, 11));

    rt::ChildPlacement score = at("score", "", L::kScore, 101, 101);
    score.make = [] {
        auto t = std::make_shared<rt::TextField>();
        t->setSize(L::kScore.width, L::kScore.height);
        rt::TextFormat f;
        f.size = 44;
        f.bold = true;
        f.color = 0xf0b85a;
        f.align = rt::TextAlign::Center;
        t->setFormat(f);
        return t;
    };
    out.push_back(score);
    out.push_back(at("playagnbtn", "PlayAgainBtn", L::kPlayAgainBtn, 101, 101));
    out.push_back(optional("ShareBtn", "ShareBtn", L::kShareBtn.x, L::kShareBtn.y, 101, 101));

    out.push_back(at("pauseMc", "pauseMc", 0, 0, P0, P1));
    out.push_back(at("soundmc", "soundMc", 0, 0, P0, P1));
    return out;
}

}  // namespace library::game
