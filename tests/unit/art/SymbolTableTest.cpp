// The symbols the start-up tables register, written out as text: their frames, labels, flags,
// bounds, taps and children with every number. Excerpts of the furniture, the sound panel and
// the game clip's children are compared line by line, so a row read back wrongly (a name, an
// order, a number or a flag) shows as the line that changed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LaunchedGame.h"
#include "rt/Library.h"

namespace {

// Position first, then size: {26, -4, 88, 288} becomes "26,-4,88x288". Default stream formatting
// leaves out trailing zeros, so a whole number shows no decimal point and the expected texts below
// can be written plainly.
std::string rectText(const rt::Rect& r) {
    std::ostringstream o;
    o << r.x << "," << r.y << "," << r.width << "x" << r.height;
    return o.str();
}

// Name, symbol ("-" when there is none), frame range and position are written for each child. What
// follows appears just where it departs from the default, so a line with no suffix also states
// scale 1, rotation 0, alpha 1 and visible. The expected texts depend on this order of suffixes.
std::string childText(const rt::ChildPlacement& c) {
    std::ostringstream o;
    o << "  " << c.instanceName << " " << (c.symbol.empty() ? "-" : c.symbol) << " " << c.firstFrame << ".." << c.lastFrame
      << " @" << c.x << "," << c.y;
    if (c.scaleX != 1 || c.scaleY != 1) o << " x" << c.scaleX << "," << c.scaleY;
    if (c.rotation != 0) o << " r" << c.rotation;
    if (c.alpha != 1) o << " a" << c.alpha;
    if (!c.visible) o << " hidden";
    // A child with a factory is really built here, so that the name and bounds of the result are
    // compared too. A nameless result gives "made(- 0,0,8x280)"; a factory that returns null
    // leaves a bare "made".
    if (c.make) {
        rt::DisplayPtr made = c.make();
        o << " made";
        if (made) o << "(" << (made->name().empty() ? "-" : made->name()) << " " << rectText(made->localBounds()) << ")";
    }
    return o.str();
}

// The symbol as lines: a head line and one line per child.
std::vector<std::string> describe(const rt::SymbolDef& d) {
    // Flags are added in a fixed order and just when set. "closed" is the reverse case: it appears
    // when mouseChildren is false.
    std::ostringstream head;
    head << d.name << " frames " << d.totalFrames;
    for (const rt::FrameLabel& l : d.labels) head << " " << l.name << "@" << l.frame;
    if (d.staticArt) head << " static";
    if (d.cacheArt) head << " cache";
    if (d.opaqueArt) head << " opaque";
    if (d.states) head << " states";
    if (d.buttonMode) head << " button";
    if (!d.mouseChildren) head << " closed";
    if (d.paintMargin != 0) head << " margin" << d.paintMargin;
    if (d.draw) head << " draws";
    if (d.bounds) {
        head << " box";
        // Two frames at most are sampled, which keeps the line of a 101-frame clip short and still
        // shows a box that changes: pauseMc gives 0,0,0x0 on frame 1 and 0,0,800x480 on frame 2. A
        // change from frame 3 on does not show.
        for (int f = 1; f <= std::min(d.totalFrames, 2); ++f) head << " " << rectText(d.bounds(f));
    }
    // The hit function is asked on frame 1 at (1,1) and at (10,10), and the two answers are
    // printed side by side: "hit00" means that neither point is hit.
    if (d.hit) head << " hit" << d.hit(1, {1, 1}) << d.hit(1, {10, 10});
    std::vector<std::string> lines{head.str()};
    for (const rt::ChildPlacement& c : d.children) lines.push_back(childText(c));
    return lines;
}

// An unknown name gives one "no symbol" line instead of a null access, so the comparison fails
// with the missing name in its message.
std::vector<std::string> describe(const char* symbol) {
    const rt::SymbolDef* d = rt::Library::instance().find(symbol);
    if (!d) return {std::string("no symbol ") + symbol};
    return describe(*d);
}

class SymbolTableTest : public LaunchedGame {};

TEST_F(SymbolTableTest, FurnitureSymbolsKeepTheirFramesFlagsBoundsAndChildren) {
    // The first text is the head line, the rest are the children in table order. Whole lists are
    // compared, so an extra child or a newly set flag fails as well.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"PlayBtn", {"PlayBtn frames 1 static cache button closed margin20 draws box 0,0,160x52"}},
        {"CloseItemBtn", {"CloseItemBtn frames 1 static cache button closed margin20 draws box 0,0,48x48"}},
        {"pauseMc",
         {"pauseMc frames 2 cache margin20 draws box 0,0,0x0 0,0,800x480", "  MC ResumeBtn 2..2 @320,260"}},
        {"SoundSwitch", {"SoundSwitch frames 2 cache states button margin20 draws box 0,0,64x36 0,0,64x36"}},
        {"SoundLamp", {"SoundLamp frames 2 cache states margin20 draws box 0,0,20x20 0,0,20x20 hit00"}},
        {"SliderKnob", {"SliderKnob frames 1 static cache button margin20 draws box -10,-14,20x28"}},
        {"VolumeSlider", {"VolumeSlider frames 1 static cache margin20 draws box 0,-3,200x6", "  mc SliderKnob 1..1 @0,0"}},
        {"soundMc",
         {"soundMc frames 1 static cache margin20 draws box 0,0,800x480", "  bgsoundBtn SoundSwitch 1..1 @400,160",
          "  musicMc SoundLamp 1..1 @480,168", "  effectsoundBtn SoundSwitch 1..1 @400,214",
          "  effectMc SoundLamp 1..1 @480,222", "  volumeslider VolumeSlider 1..1 @300,300",
          "  _closeBtn SoundCloseBtn 1..1 @530,118"}},
        {"InventoryPanel",
         {"InventoryPanel frames 1 static cache margin20 draws box 26,-4,88x288", "  mcContainer InventoryColumn 1..1 @0,0"}},
    };
    for (const auto& [symbol, expected] : cases) EXPECT_EQ(describe(symbol), expected) << symbol;

    // The inventory column: 66 hidden slots 56 apart, no art and no box of its own.
    std::vector<std::string> column = describe("InventoryColumn");
    // One head line and 66 slots make 67 lines. This has to stop the test on failure, because
    // column[66] is read below.
    ASSERT_EQ(column.size(), 67u);
    EXPECT_EQ(column[0], "InventoryColumn frames 1 static hit00");
    EXPECT_EQ(column[1], "  i1 containermc 1..1 @70,0 hidden");
    // Slot n stands at y = (n - 1) * 56, so slot 66 is at 65 * 56 = 3640.
    EXPECT_EQ(column[66], "  i66 containermc 1..1 @70,3640 hidden");
}

TEST_F(SymbolTableTest, TheGameClipKeepsItsLabelsAndChildrenInOrder) {
    std::vector<std::string> clip = describe("Symbol2_1");
    ASSERT_GT(clip.size(), 100u);
    // Labels: the first ones, a pair on one frame and the last.
    EXPECT_EQ(clip[0].rfind("Symbol2_1 frames 101 start@11 s@11 about@21 intro@28 game@29 main1@30 zoom7@31 ", 0), 0u)
        << clip[0];
    // The flags follow the last label directly, so this also shows which are absent: no "static"
    // before "cache", and no states, button, closed or margin between "opaque" and "draws".
    EXPECT_NE(clip[0].find(" iner5@95 iner8@96 cong@101 cache opaque draws box 0,0,800x480 0,0,800x480"), std::string::npos)
        << clip[0];
    // The views' children come first, the furniture last.
    auto at = [&](const std::string& line) {
        // The whole line has to be equal; a child whose position alone changed counts as missing.
        // The first match wins.
        for (std::size_t i = 0; i < clip.size(); ++i)
            if (clip[i] == line) return int(i);
        return -1;
    };
    // An excerpt: other children may stand between two of these lines, as just their relative
    // order is checked.
    const std::vector<std::string> inOrder = {
        "  PlainView_zoom41 PlainView_zoom41 41..41 @160,220",
        "  Symbol5copy18_249 Symbol5copy18_249 11..11 @20,20",
        "  Symbol8copy108_420 Symbol8copy108_420 21..21 @550,374",
        "  SolvedBoardPiece1 SolvedBoardPiece1 30..30 @0,0 hidden",
        "  A Symbol62copy_177 30..30 @590,250",
        "  zoom7 - 30..30 @0,0 made(zoom7 200,30,120x100)",
        "  jjkkjjkjkjkjkcopy_329 jjkkjjkjkjkjkcopy_329 51..51 @610,60 x0.4,0.4",
        "  sprite1023_431 sprite1023_431 30..96 @0,0",
        "  playbtn PlayBtn 11..11 @320,284",
        "  downbtn DownBtn 31..31 @425,424",
        "  closeBtn1 CloseItemBtn 91..96 @736,16",
        "  mcScrollbar - 29..100 @122,110 made(- 0,0,8x280)",
        "  HintBtn - 29..100 @12,62 made(- 0,0,44x44)",
        "  score - 101..101 @250,220 made(- 0,0,300x60)",
        "  soundmc soundMc 29..100 @0,0",
    };
    // Starting at -1 lets a first match at any index pass, while a missing line, also -1, can't be
    // greater than last and fails.
    int last = -1;
    for (const std::string& line : inOrder) {
        int i = at(line);
        EXPECT_GT(i, last) << "missing or out of order: " << line;
        // A missing line leaves the mark where it was, so one lost row does not hide whether the
        // rows after it are in order.
        if (i >= 0) last = i;
    }
    EXPECT_EQ(clip.back(), "  soundmc soundMc 29..100 @0,0");
}

}  // namespace
