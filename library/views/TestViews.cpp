/*
 * Fills a game clip with simple placeholder scenery, so that moving between views, picking up
 * items and using targets can be tried out. The entry point first registers the drawn symbols,
 * then turns view labels into frame numbers, then builds a table of placements that each last for
 * one frame. Clips refer to the registered symbols by name, so the two sets of names must agree,
 * while hotspots carry a factory that builds their shape.
 */
#include "library/views/TestViews.h"

#include <memory>
#include <string>

#include "library/items/ItemArt.h"
#include "rt/Display.h"

namespace library {

namespace {

// Returns the frame of the first label that matches, or 0 when none does; the caller places its
// rows without testing for 0.
int frameOf(const rt::SymbolDef& clip, const std::string& label) {
    for (const auto& l : clip.labels)
        if (l.name == label) return l.frame;
    return 0;
}

// An outlined box named after where it leads, hit inside the box.
rt::ChildPlacement hotspot(const std::string& name, int frame, double x, double y, double w, double h) {
    rt::ChildPlacement p;
    p.instanceName = name;
    p.firstFrame = p.lastFrame = frame;
    p.x = x;
    p.y = y;
    // Both lambdas capture by value because they run after this function has returned, when its
    // parameters are gone.
    p.make = [name, w, h] {
        auto s = std::make_shared<rt::Shape>();
        s->buttonMode = true;
        s->setPainter(
            [name, w, h](rt::Canvas& c) {
                c.beginPath();
                c.roundRect(0, 0, w, h, 6);
                c.setFill(rt::Color::rgb(0xffffff, 0.08));
                c.fill();
                c.setStroke(rt::Color::rgb(0xf0b85a, 0.8));
                c.setLineWidth(2);
                // Filling keeps the current path, so the same rounded box is outlined here without
                // being built again.
                c.stroke();
                rt::Font f;
                f.size = 13;
                c.setFill(rt::Color::rgb(0xf2efe6));
                c.fillText(name, w / 2, h / 2 - 8, f, rt::TextAlign::Center);
            },
            {0, 0, w, h});
        return s;
    };
    return p;
}

rt::ChildPlacement clip(const std::string& name, const std::string& symbol, int frame, double x, double y) {
    rt::ChildPlacement p;
    p.instanceName = name;
    p.symbol = symbol;
    p.firstFrame = p.lastFrame = frame;
    p.x = x;
    p.y = y;
    return p;
}

void registerSymbols() {
    auto& lib = rt::Library::instance();
    for (int item : {5, 10, 19, 18, 14, 12}) {
        rt::SymbolDef d;
        d.name = "DemoPickup" + std::to_string(item);
        d.buttonMode = true;
        // The box is centred on the origin, so a pickup's placement gives its middle: DemoPickup5
        // at 640, 120 covers x 614 to 666. DemoTarget starts at 0, 0 and is placed by its top left
        // corner.
        d.bounds = [](int) { return rt::Rect{-26, -26, 52, 52}; };
        d.draw = [item](rt::Canvas& c, int, const rt::DisplayObject&) { items::drawItem(c, item); };
        lib.addSymbol(d);
    }
    rt::SymbolDef t;
    t.name = "DemoTarget";
    t.totalFrames = 3;
    t.labels = {{"end", 3}};
    t.staticArt = false;
    t.bounds = [](int) { return rt::Rect{0, 0, 120, 90}; };
    // Frame 1 shows the brown "target" box; frames 2 and 3, the latter labelled "end", both show
    // the green "used" one.
    t.draw = [](rt::Canvas& c, int frame, const rt::DisplayObject&) {
        c.beginPath();
        c.roundRect(0, 0, 120, 90, 8);
        c.setFill(rt::Color::rgb(frame == 1 ? 0x5a4632 : 0x3a7b4f));
        c.fill();
        rt::Font f;
        f.size = 14;
        c.setFill(rt::Color::rgb(0xf2efe6));
        c.fillText(frame == 1 ? "target" : "used", 60, 36, f, rt::TextAlign::Center);
    };
    lib.addSymbol(t);
}

}  // namespace

void appendTestViews(rt::SymbolDef& g) {
    registerSymbols();
    // The labels must already be set on the clip, since they are read here, once.
    const int main1 = frameOf(g, "main1"), main2 = frameOf(g, "main2"), main3 = frameOf(g, "main3"),
              main4 = frameOf(g, "main4"), zoom10 = frameOf(g, "zoom10"),
              iner3 = frameOf(g, "iner3");
    std::vector<rt::ChildPlacement> views = {
        // Walls, left to right: main1, main2, main3, main4.
        hotspot("bmain4", main1, 140, 190, 50, 100),
        hotspot("bmain2", main1, 740, 190, 50, 100),
        hotspot("zoom7", main1, 300, 100, 140, 90),
        clip("A", "DemoTarget", main1, 480, 300),
        clip("key5", "DemoPickup5", main1, 640, 120),
        clip("chair12", "DemoPickup12", main1, 360, 260),
        hotspot("main1", main2, 140, 190, 50, 100),
        hotspot("bmain3", main2, 740, 190, 50, 100),
        hotspot("zoom10", main2, 300, 100, 140, 90),
        clip("key10", "DemoPickup10", main2, 640, 120),
        hotspot("bmain2", main3, 140, 190, 50, 100),
        hotspot("bmain4", main3, 740, 190, 50, 100),
        clip("water19", "DemoPickup19", main3, 400, 200),
        clip("cloth18", "DemoPickup18", main3, 560, 200),
        clip("wire14", "DemoPickup14", main3, 480, 330),
        hotspot("bmain3", main4, 140, 190, 50, 100),
        hotspot("main1", main4, 740, 190, 50, 100),
        clip("B", "DemoTarget", main4, 400, 250),
        clip("B", "DemoTarget", zoom10, 400, 200),
        clip("B", "DemoTarget", iner3, 400, 200),
    };
    // Inserting the whole range keeps the table's order; a second call would add every row again.
    g.children.insert(g.children.begin(), views.begin(), views.end());
}

}  // namespace library
