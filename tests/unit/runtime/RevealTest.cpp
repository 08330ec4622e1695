// The hotspot reveal: it outlines exactly what a tap would reach (hand cursor or own press
// listeners; not hidden, disabled, covered, off the stage or inside a whole-hit container),
// follows a hit shape's outline where there is one, changes nothing in the tree, swallows the
// taps made while it shows, and leaves the picture as it was once released.
#include <gtest/gtest.h>

#include <set>

#include "rt/Reveal.h"
#include "rt/Stage.h"
#include "support/Headless.h"

namespace {

template <class T = rt::Shape>
std::shared_ptr<T> shape(const std::string& name, rt::Rect r, std::uint32_t rgb = 0x404040) {
    auto s = std::make_shared<T>();
    s->setName(name);
    s->setPainter([r, rgb](rt::Canvas& c) {
        c.setFill(rt::Color::rgb(rgb));
        c.fillRect(r.x, r.y, r.width, r.height);
    }, r);
    return s;
}

std::shared_ptr<rt::Sprite> sprite(const std::string& name, double x, double y) {
    auto s = std::make_shared<rt::Sprite>();
    s->setName(name);
    s->setPosition(x, y);
    return s;
}

// A shape hit only inside a triangle (0,0) (50,0) (0,50), as a hotspot's outline is.
struct Triangle : rt::Shape {
    Triangle() { setPainter([](rt::Canvas&) {}, {0, 0, 50, 50}); }
    bool hitSelf(rt::Point p) const override { return p.x >= 0 && p.y >= 0 && p.x + p.y <= 50; }
    std::vector<rt::Point> hitOutline() const override { return {{0, 0}, {50, 0}, {0, 50}}; }
};

std::set<std::string> markedNames() {
    std::set<std::string> out;
    for (const rt::RevealMark& m : rt::revealMarks()) out.insert(m.object->name());
    return out;
}

struct RevealTest : support::HeadlessTest {
    void onClick(rt::DisplayObject& o, std::vector<std::string>& log) {
        o.addEventListener(rt::ev::Click, [&log, &o](rt::Event&) { log.push_back(o.name()); });
    }
};

TEST_F(RevealTest, MarksExactlyWhatATapWouldReach) {
    rt::Stage& s = stage();
    auto add = [&](rt::DisplayPtr o) { return s.addChild(std::move(o)); };
    const rt::Rect r{0, 0, 60, 40};

    auto button = sprite("button", 10, 10);  // hand cursor, hits land on its plain art
    button->buttonMode = true;
    button->addChild(shape("buttonArt", r));
    add(button);
    auto listener = shape("listener", r);
    listener->setPosition(100, 10);
    listener->addEventListener(rt::ev::Click, [](rt::Event&) {});
    add(listener);
    auto pressOnly = shape("pressOnly", r);
    pressOnly->setPosition(180, 10);
    pressOnly->addEventListener(rt::ev::MouseDown, [](rt::Event&) {});
    add(pressOnly);
    add(shape("plainArt", r))->setPosition(260, 10);
    auto hidden = shape("hidden", r);
    hidden->setPosition(340, 10);
    hidden->buttonMode = true;
    hidden->setVisible(false);
    add(hidden);
    auto hiddenBox = sprite("hiddenBox", 420, 10);
    auto inHidden = shape("inHidden", r);
    inHidden->buttonMode = true;
    hiddenBox->addChild(inHidden);
    hiddenBox->setVisible(false);
    add(hiddenBox);
    auto disabled = shape("disabled", r);
    disabled->setPosition(500, 10);
    disabled->buttonMode = true;
    disabled->mouseEnabled = false;
    add(disabled);
    auto offStage = shape("offStage", r);
    offStage->setPosition(900, 10);
    offStage->buttonMode = true;
    add(offStage);

    // A container that takes its children's hits: itself, never its children.
    auto whole = sprite("whole", 10, 100);
    whole->mouseChildren = false;
    whole->buttonMode = true;
    auto wholeChild = shape("wholeChild", r);
    wholeChild->buttonMode = true;
    wholeChild->addEventListener(rt::ev::Click, [](rt::Event&) {});
    whole->addChild(wholeChild);
    add(whole);
    // A container listening for its children's taps as they bubble is no button itself.
    auto delegating = sprite("delegating", 100, 100);
    delegating->addEventListener(rt::ev::Click, [](rt::Event&) {});
    delegating->addChild(shape("delegatingArt", r));
    add(delegating);

    // Covered by art that takes the hits; under art that lets them through; half covered.
    auto covered = shape("covered", r);
    covered->setPosition(180, 100);
    covered->buttonMode = true;
    add(covered);
    add(shape("cover", r))->setPosition(180, 100);
    auto underPass = shape("underPassThrough", r);
    underPass->setPosition(260, 100);
    underPass->buttonMode = true;
    add(underPass);
    auto pass = sprite("passThrough", 260, 100);
    pass->mouseEnabled = false;
    pass->mouseChildren = false;
    pass->addChild(shape("passArt", r));
    add(pass);
    auto half = shape("halfCovered", r);
    half->setPosition(340, 100);
    half->buttonMode = true;
    add(half);
    add(shape("halfCover", {0, 0, 30, 40}))->setPosition(340, 100);

    // The overlay is searched first: its button answers, the one beneath it does not.
    auto underDialog = shape("underDialog", r);
    underDialog->setPosition(600, 300);
    underDialog->buttonMode = true;
    add(underDialog);
    auto dialogButton = shape("dialogButton", r);
    dialogButton->setPosition(600, 300);
    dialogButton->buttonMode = true;
    rt::Runtime::get().overlay().addChild(dialogButton);

    const std::set<std::string> want = {"button",  "listener",         "pressOnly",   "whole",
                                        "halfCovered", "underPassThrough", "dialogButton"};
    EXPECT_EQ(markedNames(), want);
    // Drawing order: the stage's lowest first, the overlay last.
    auto marks = rt::revealMarks();
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.front().object, button.get());
    EXPECT_EQ(marks.back().object, dialogButton.get());

    // Input turned off on a whole branch (as the game does while an animation runs) leaves
    // nothing to mark there.
    auto branch = sprite("branch", 0, 0);
    while (s.numChildren() > 0) branch->addChild(s.getChildAt(0));
    s.addChild(branch);
    EXPECT_EQ(markedNames(), want) << "a plain container changes nothing";
    branch->mouseEnabled = false;
    branch->mouseChildren = false;
    EXPECT_EQ(markedNames(), std::set<std::string>{"dialogButton"});
}

TEST_F(RevealTest, OutlinesFollowTheHitShapeElseTheBounds) {
    auto spot = sprite("spot", 200, 200);  // a hotspot: no art of its own, its outline inside
    spot->mouseChildren = false;
    spot->buttonMode = true;
    spot->addChild(std::make_shared<Triangle>());
    stage().addChild(spot);
    auto mixed = sprite("mixed", 400, 200);  // a picture beside the outline: the bounds stand
    mixed->mouseChildren = false;
    mixed->buttonMode = true;
    mixed->addChild(std::make_shared<Triangle>());
    mixed->addChild(shape("picture", {60, 0, 40, 40}));
    stage().addChild(mixed);
    auto plain = shape("plain", {0, 0, 60, 40});
    plain->setPosition(10, 10);
    plain->buttonMode = true;
    stage().addChild(plain);

    auto marks = rt::revealMarks();
    ASSERT_EQ(marks.size(), 3u);
    ASSERT_EQ(marks[0].outlines.size(), 1u);
    const std::vector<rt::Point>& tri = marks[0].outlines[0];
    const rt::Point want[] = {{200, 200}, {250, 200}, {200, 250}};
    ASSERT_EQ(tri.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(tri[i].x, want[i].x);
        EXPECT_DOUBLE_EQ(tri[i].y, want[i].y);
    }
    EXPECT_TRUE(marks[1].outlines.empty()) << "a picture without an outline: the bounds are drawn";
    EXPECT_DOUBLE_EQ(marks[1].bounds.width, 100);
    EXPECT_TRUE(marks[2].outlines.empty());
    EXPECT_DOUBLE_EQ(marks[2].bounds.x, 10);
    EXPECT_DOUBLE_EQ(marks[2].bounds.width, 60);
}

TEST_F(RevealTest, ChangesNothingAndTheTapsMadeWhileItShowsReachNothing) {
    std::vector<std::string> taps;
    auto btn = shape("btn", {0, 0, 100, 60}, 0x2060A0);
    btn->setPosition(300, 200);
    btn->buttonMode = true;
    onClick(*btn, taps);
    std::vector<std::string> presses;
    btn->addEventListener(rt::ev::MouseDown, [&presses](rt::Event&) { presses.push_back("down"); });
    stage().addChild(btn);
    rt::Runtime& r = rt::Runtime::get();
    auto before = host().render();
    ASSERT_TRUE(before);
    const auto revision = stage().revision();

    // A press under way when the reveal comes (the first of two fingers) taps nothing.
    stage().pointerDown({350, 230});
    r.clearDirty();
    r.setReveal(true);
    EXPECT_TRUE(r.needsRedraw()) << "turning the reveal on draws again";
    stage().pointerUp({350, 230});
    // Presses while it shows reach nothing.
    stage().pointerDown({350, 230});
    stage().pointerUp({350, 230});
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(presses.size(), 1u) << "only the press made before the reveal";
    auto shown = host().render();
    ASSERT_TRUE(shown);
    int changed = 0;
    for (std::size_t i = 0; i < before->pixels.size(); ++i) changed += before->pixels[i] != shown->pixels[i];
    EXPECT_GT(changed, 500) << "the button's outline is drawn";
    // The warm line runs just outside the button's left edge.
    std::uint32_t edge = shown->pixels[230 * 800 + 297];
    EXPECT_GT((edge >> 16) & 0xFF, 0xC0u);
    EXPECT_GT((edge >> 8) & 0xFF, 0x90u);

    r.clearDirty();
    r.setReveal(true);
    EXPECT_FALSE(r.needsRedraw()) << "no change, no redraw";
    r.setReveal(false);
    EXPECT_TRUE(r.needsRedraw()) << "turning the reveal off draws again";
    auto after = host().render();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->pixels, before->pixels) << "released, the picture is as it was";
    EXPECT_EQ(stage().revision(), revision) << "the tree was not touched";
    EXPECT_TRUE(taps.empty());

    stage().pointerDown({350, 230});
    stage().pointerUp({350, 230});
    EXPECT_EQ(taps, std::vector<std::string>{"btn"}) << "taps reach the button again";
}

}  // namespace
