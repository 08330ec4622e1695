/*
 * Builds a playable game clip for the tests and offers the steps they share. SetUp registers
 * items, sounds and symbols, then adds plain hotspots and test targets to the labelled frames of
 * the game clip's symbol, so it must run before createGame makes an instance. newGame creates the
 * clip only when there is none and then taps through the title. The remaining helpers act on that
 * one clip and read its slots, which count from 1.
 */
#include "GameFixture.h"

#include "app/Classes.h"
#include "game/Data.h"
#include "library/Library.h"
#include "library/game/Furniture.h"
#include "library/game/GameClip.h"
#include "rt/Library.h"
#include "rt/Runtime.h"

namespace gametest {

namespace {

// The painter draws nothing; the 60 by 60 rectangle alone gives the hotspot its size. It stands in
// a single frame.
rt::ChildPlacement spot(const std::string& name, int frame, double x, double y) {
    rt::ChildPlacement p;
    p.instanceName = name;
    p.firstFrame = p.lastFrame = frame;
    p.x = x;
    p.y = y;
    p.make = [] {
        auto s = std::make_shared<rt::Shape>();
        s->setPainter([](rt::Canvas&) {}, {0, 0, 60, 60});
        return s;
    };
    return p;
}

rt::ChildPlacement clipAt(const std::string& name, const std::string& symbol, int frame, double x, double y) {
    rt::ChildPlacement p;
    p.instanceName = name;
    p.symbol = symbol;
    p.firstFrame = p.lastFrame = frame;
    p.x = x;
    p.y = y;
    return p;
}

// Stands at frame 1 until played, then plays to its last frame and stops there.
class OneShotClip : public rt::MovieClip {
  public:
    // Only frame 1 and the last frame stop, so last must equal the symbol's totalFrames. The
    // labels "end" and "ss" of the test target do not halt it.
    explicit OneShotClip(int last) {
        addFrameScript(1, [this] { stop(); });
        addFrameScript(last, [this] { stop(); });
    }
};

void registerTestSymbols() {
    auto& lib = rt::Library::instance();
    lib.addClass("TestPart", [] { return std::make_shared<OneShotClip>(3); });
    lib.addClass(kTarget, [] { return std::make_shared<OneShotClip>(5); });
    rt::SymbolDef part;
    part.name = "TestPart";
    part.totalFrames = 3;
    part.bounds = [](int) { return rt::Rect{0, 0, 60, 60}; };
    lib.addSymbol(part);

    rt::SymbolDef t;
    t.name = kTarget;
    t.totalFrames = 5;
    t.labels = {{"end", 3}, {"ss", 4}};
    t.bounds = [](int) { return rt::Rect{0, 0, 480, 220}; };
    t.children = {clipAt("f", "TestPart", 1, 20, 20), clipAt("f1", "TestPart", 1, 160, 20)};
    // The four holders start at x 20, 140, 260 and 380, each 60 wide, so they never overlap. The
    // target's centre (240, 110) lies on no part.
    for (int k = 1; k <= 4; ++k)
        t.children.push_back(clipAt("B" + std::to_string(k), "TestPart", 1, 20 + (k - 1) * 120, 140));
    // clipAt places a part in one frame only; stretched to frame 5, the parts are still there at
    // "end" and "ss".
    for (auto& c : t.children) c.lastFrame = 5;
    lib.addSymbol(t);
}

}  // namespace

void GameTest::SetUp() {
    support::HeadlessTest::SetUp();
    library::registerItems();
    library::registerSounds();
    library::game::registerFurnitureSymbols();
    registerTestSymbols();
    game::registerClasses();

    rt::SymbolDef d = library::game::gameClipSymbol();
    auto frame = [&](const std::string& label) {
        for (auto& l : d.labels)
            if (l.name == label) return l.frame;
        // An unknown label gives 0, which lies before the first frame.
        return 0;
    };
    std::vector<rt::ChildPlacement> views = {
        spot("bmain2", frame("main1"), 700, 330), spot("bmain4", frame("main1"), 150, 330),
        spot("zoom7", frame("main1"), 420, 330),  spot("main1", frame("main2"), 150, 330),
        spot("bmain3", frame("main2"), 700, 330), spot("zoom17", frame("main2"), 420, 330),
        spot("bmain2", frame("main3"), 150, 330), spot("bmain4", frame("main3"), 700, 330),
        spot("bmain3", frame("main4"), 150, 330), spot("main1", frame("main4"), 700, 330),
        spot("iner8", frame("iner4"), 420, 330),  spot("closeBtn", frame("zoom41"), 600, 330),
        clipAt("A", kTarget, frame("main1"), 300, 100),
    };
    for (const char* v : {"main4", "zoom10", "zoom27", "zoom32", "zoom15", "zoom18", "iner3", "zoom21",
                          "zoom17", "zoom13", "zoom7"})
        views.push_back(clipAt("B", kTarget, frame(v), 300, 100));
    d.children.insert(d.children.begin(), views.begin(), views.end());
    // d is a copy, so the added views count only once it is registered.
    rt::Library::instance().addSymbol(d);
}

// Both game_ and the stage hold the clip; a test that wants a new one has to let go of both.
void GameTest::createGame() {
    game_ = rt::createAs<game::Symbol2_1>("Symbol2_1");
    ASSERT_TRUE(game_);
    game_->setName("gameMc");
    stage().addChild(game_);
}

void GameTest::newGame() {
    if (!game_) createGame();
    ASSERT_TRUE(tapNamed("playbtn"));
    advance(10);
    ASSERT_EQ(g().currentLabel(), "main1");
}

void GameTest::pickUp(int item, const std::string& flag) {
    // This only starts the flight. The 800 that follow outlast it: InventoryTest sees the item
    // landed after 520 and the input back after 770.
    g().clickFunction(item, flag);
    advance(800);
}

std::vector<std::string> GameTest::itemsInSlots() {
    std::vector<std::string> out;
    for (int n = 1; n <= game::Symbol2_1::kSlotCount; ++n)
        if (g().placed[n]) out.push_back(g().slot(n)->strName);
    return out;
}

std::shared_ptr<game::containermc> GameTest::slotWith(const std::string& itemId) {
    for (int n = 1; n <= game::Symbol2_1::kSlotCount; ++n)
        if (g().placed[n] && g().slot(n)->strName == itemId) return g().slot(n);
    return nullptr;
}

bool GameTest::tapNamed(const std::string& name) {
    auto obj = g().getChildByName(name);
    std::string why;
    if (!obj) {
        // The failure is recorded without ending the test, so callers wrap the result in
        // ASSERT_TRUE when later steps depend on the tap.
        ADD_FAILURE() << name << " is not in the view";
        return false;
    }
    bool ok = support::tap(*obj, &why);
    if (!ok) ADD_FAILURE() << name << ": " << why;
    return ok;
}

}  // namespace gametest
