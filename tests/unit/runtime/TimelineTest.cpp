// Timeline rules: what an arrival builds and runs, and in which order.
#include <gtest/gtest.h>

#include "rt/Library.h"
#include "rt/Log.h"
#include "support/Headless.h"

namespace {

std::vector<std::string> g_trace;

// A clip whose frame scripts write "<instance>@<frame>" to the trace.
class TracingClip : public rt::MovieClip {
  public:
    TracingClip() {
        for (int f = 1; f <= 6; ++f)
            addFrameScript(f, [this, f] { g_trace.push_back(name() + "@" + std::to_string(f)); });
    }
};

// A child that, on its frame 1, sends its parent to frame 4 while the parent builds its frame.
class SenderClip : public rt::MovieClip {
  public:
    SenderClip() {
        addFrameScript(1, [this] {
            g_trace.push_back(name() + "@1");
            if (auto* p = dynamic_cast<rt::MovieClip*>(parent())) p->gotoAndStop(4);
        });
    }
};

rt::ChildPlacement place(const std::string& name, const std::string& symbol, int first, int last) {
    rt::ChildPlacement c;
    c.instanceName = name;
    c.symbol = symbol;
    c.firstFrame = first;
    c.lastFrame = last;
    return c;
}

struct TimelineTest : support::HeadlessTest {
    void SetUp() override {
        HeadlessTest::SetUp();
        g_trace.clear();
        auto& lib = rt::Library::instance();
        lib.clear();
        rt::SymbolDef kid;
        kid.name = "Kid";
        kid.totalFrames = 2;
        lib.addSymbol(kid);
        lib.addClass("Kid", [] { return std::make_shared<TracingClip>(); });

        rt::SymbolDef host;
        host.name = "Host";
        host.totalFrames = 5;
        host.labels = {{"start", 1}, {"b", 3}, {"c", 3}, {"end", 5}};
        host.children = {place("k1", "Kid", 1, 2), place("k2", "Kid", 2, 4), place("k3", "Kid", 4, 5)};
        lib.addSymbol(host);
        lib.addClass("Host", [] { return std::make_shared<TracingClip>(); });

        rt::SymbolDef sender;
        sender.name = "Sender";
        lib.addSymbol(sender);
        lib.addClass("Sender", [] { return std::make_shared<SenderClip>(); });

        // Frame 2 holds a child that moves the parent on, then one that must never be built.
        rt::SymbolDef jumpy;
        jumpy.name = "Jumpy";
        jumpy.totalFrames = 5;
        jumpy.children = {place("s", "Sender", 2, 2), place("late", "Kid", 2, 2), place("k4", "Kid", 4, 5)};
        lib.addSymbol(jumpy);
        lib.addClass("Jumpy", [] { return std::make_shared<TracingClip>(); });
    }
    void TearDown() override {
        HeadlessTest::TearDown();
        rt::Library::instance().clear();
    }
    // A Host clip named "h", stopped at frame 1, with the trace of building it cleared.
    std::shared_ptr<rt::MovieClip> makeHost(const std::string& symbol = "Host") {
        auto c = rt::createAs<rt::MovieClip>(symbol);
        c->setName("h");
        c->stop();
        return c;
    }
    static std::vector<std::string> names(const rt::Container& c) {
        std::vector<std::string> out;
        for (auto& ch : c.children()) out.push_back(ch->name());
        return out;
    }
};

using Trace = std::vector<std::string>;

TEST_F(TimelineTest, ChildrenAreAddedAndRunFrameOneBeforeTheFrameScript) {
    std::vector<bool> kidHadParent;
    rt::Library::instance().addClass("Kid", [&kidHadParent] {
        auto c = std::make_shared<TracingClip>();
        c->addFrameScript(1, [c = c.get(), &kidHadParent] {
            kidHadParent.push_back(c->parent() != nullptr);
            g_trace.push_back(c->name() + "@1");
        });
        return c;
    });
    auto h = rt::createAs<rt::MovieClip>("Host");
    // The frame script of the host runs after its child's frame 1; the host has no name yet.
    EXPECT_EQ(g_trace, (Trace{"k1@1", "@1"}));
    EXPECT_EQ(kidHadParent, std::vector<bool>{true});
    EXPECT_EQ(h->currentFrame(), 1);
    EXPECT_EQ(names(*h), (Trace{"k1"}));
}

TEST_F(TimelineTest, ArrivalsBuildRemoveAndKeepChildrenBySpan) {
    auto h = makeHost();
    g_trace.clear();
    auto k1 = h->getChildByName("k1");
    struct Step {
        int frame;
        Trace children;
        Trace trace;
    };
    const Step steps[] = {
        {2, {"k1", "k2"}, {"k2@1", "h@2"}},   // k2 begins, k1 continues
        {4, {"k2", "k3"}, {"k3@1", "h@4"}},   // k1 ends; k2 spans 2..4 and is kept
        {1, {"k1"}, {"k1@1", "h@1"}},         // back: a new k1
        {5, {"k3"}, {"k3@1", "h@5"}},
    };
    std::shared_ptr<rt::DisplayObject> k2;
    for (const auto& s : steps) {
        g_trace.clear();
        h->gotoAndStop(s.frame);
        SCOPED_TRACE("frame " + std::to_string(s.frame));
        EXPECT_EQ(h->currentFrame(), s.frame);
        EXPECT_EQ(names(*h), s.children);
        EXPECT_EQ(g_trace, s.trace);
        if (s.frame == 2) k2 = h->getChildByName("k2");
        if (s.frame == 4) {
            EXPECT_EQ(h->getChildByName("k2"), k2) << "a child whose span covers both frames stays";
        }
    }
    EXPECT_EQ(k1->parent(), nullptr) << "the first k1 left at frame 4 and was not reused";
}

TEST_F(TimelineTest, GotoTheShownFrameDoesNothing) {
    auto h = makeHost();
    h->gotoAndStop(3);
    auto before = h->children();
    g_trace.clear();
    h->gotoAndStop(3);
    h->gotoAndStop("c");  // another label of the same frame
    h->gotoAndPlay(3);
    EXPECT_TRUE(g_trace.empty());
    EXPECT_EQ(h->children(), before);
    EXPECT_TRUE(h->isPlaying());
}

TEST_F(TimelineTest, FrameNumbersAndLabelsResolve) {
    struct Case {
        const char* what;
        std::function<void(rt::MovieClip&)> go;
        int frame;
        bool logged;
    };
    const Case cases[] = {
        {"frame 0 reads as 1", [](rt::MovieClip& c) { c.gotoAndStop(0); }, 1, false},
        {"negative frame reads as 1", [](rt::MovieClip& c) { c.gotoAndStop(-3); }, 1, false},
        {"past the end stops at the last", [](rt::MovieClip& c) { c.gotoAndStop(99); }, 5, false},
        {"first of two labels", [](rt::MovieClip& c) { c.gotoAndStop("b"); }, 3, false},
        {"second of two labels", [](rt::MovieClip& c) { c.gotoAndStop("c"); }, 3, false},
        {"unknown label is ignored", [](rt::MovieClip& c) { c.gotoAndStop("nowhere"); }, 2, true},
        {"unknown label to play is ignored", [](rt::MovieClip& c) { c.gotoAndPlay("nowhere"); }, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto h = makeHost();
        h->gotoAndStop(2);
        rt::clearRecentLog();
        c.go(*h);
        EXPECT_EQ(h->currentFrame(), c.frame);
        EXPECT_EQ(rt::logContains("unknown frame label \"nowhere\""), c.logged);
        EXPECT_FALSE(h->isPlaying());
    }
}

TEST_F(TimelineTest, CurrentLabelIsTheNearestBefore) {
    auto h = makeHost();
    const std::pair<int, const char*> cases[] = {{1, "start"}, {2, "start"}, {3, "b"}, {4, "b"}, {5, "end"}};
    for (auto [frame, label] : cases) {
        h->gotoAndStop(frame);
        EXPECT_EQ(h->currentLabel(), label) << "frame " << frame;
        EXPECT_EQ(h->currentFrameLabel(), frame == 2 || frame == 4 ? "" : label) << "frame " << frame;
    }
    EXPECT_EQ(h->frameOfLabel("c"), 3);
    EXPECT_EQ(h->frameOfLabel("missing"), 0);
}

TEST_F(TimelineTest, ScriptGotoIsHonouredAtOnce) {
    auto h = makeHost();
    h->addFrameScript(2, [&] {
        g_trace.push_back("h@2");
        h->gotoAndStop(4);
        g_trace.push_back("after goto at " + std::to_string(h->currentFrame()));
    });
    g_trace.clear();
    h->gotoAndStop(2);
    EXPECT_EQ(h->currentFrame(), 4);
    EXPECT_EQ(g_trace, (Trace{"k2@1", "h@2", "k3@1", "h@4", "after goto at 4"}));
    EXPECT_EQ(names(*h), (Trace{"k2", "k3"}));
}

TEST_F(TimelineTest, ChildSendingItsParentElsewhereEndsTheParentsArrival) {
    auto j = makeHost("Jumpy");
    stage().addChild(j);
    g_trace.clear();
    j->gotoAndStop(2);
    // "s" sent the parent to 4: frame 2's script and its later child never ran.
    EXPECT_EQ(j->currentFrame(), 4);
    EXPECT_EQ(g_trace, (Trace{"s@1", "k4@1", "h@4"}));
    EXPECT_EQ(names(*j), (Trace{"k4"}));
    // The next ticks do no late work for frame 2 either.
    g_trace.clear();
    advance(200);
    for (const auto& t : g_trace) EXPECT_TRUE(t != "h@2" && t != "late@1") << t;
    EXPECT_EQ(j->getChildByName("late"), nullptr);
}

TEST_F(TimelineTest, ChildRemovedByCodeStaysGoneUntilItsSpanBeginsAgain) {
    auto h = makeHost();
    h->gotoAndStop(2);
    h->removeChild(h->getChildByName("k2").get());
    h->gotoAndStop(3);
    EXPECT_EQ(h->getChildByName("k2"), nullptr);
    h->gotoAndStop(5);
    h->gotoAndStop(3);
    EXPECT_NE(h->getChildByName("k2"), nullptr);
}

TEST_F(TimelineTest, PlayingClipsAdvanceOnePerTickAndWrap) {
    auto h = makeHost();
    stage().addChild(h);
    h->play();
    g_trace.clear();
    advance(1000.0 / 24 * 4);  // four ticks: 2, 3, 4, 5
    EXPECT_EQ(h->currentFrame(), 5);
    advance(1000.0 / 24);      // wraps
    EXPECT_EQ(h->currentFrame(), 1);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "h@1"), 1);
    h->stop();
    advance(1000);
    EXPECT_EQ(h->currentFrame(), 1);
    // 24 ticks a second: from 1, 24 more frames of a 5-frame loop land on 5.
    h->play();
    advance(1000);
    EXPECT_EQ(h->currentFrame(), 5);
}

TEST_F(TimelineTest, ParentsTickBeforeChildrenAndOffStageClipsDoNot) {
    auto h = makeHost();
    stage().addChild(h);
    h->gotoAndStop(2);
    auto k1 = std::static_pointer_cast<rt::MovieClip>(h->getChildByName("k1"));
    auto loose = makeHost();  // never added to the stage
    loose->play();
    h->play();
    k1->play();
    g_trace.clear();
    advance(1000.0 / 24);
    // The parent moved to 3 first (k1's span ended there, so k1 never ticked); then its
    // remaining child k2 ticked.
    EXPECT_EQ(g_trace, (Trace{"h@3", "k2@2"}));
    EXPECT_EQ(k1->currentFrame(), 1);
    EXPECT_EQ(loose->currentFrame(), 1);
}

}  // namespace

namespace {

TEST_F(TimelineTest, AChildMayRemoveItsParentFromTheStageWhileItIsBuilt) {
    // The only owner of the clip is the stage; the child's frame 1 takes it off.
    rt::Library::instance().addClass("Sender", [] {
        auto c = std::make_shared<rt::MovieClip>();
        c->addFrameScript(1, [c = c.get()] {
            auto* p = c->parent();
            if (p && p->parent()) p->parent()->removeChild(p);
        });
        return c;
    });
    auto j = makeHost("Jumpy");
    stage().addChild(j);
    std::weak_ptr<rt::MovieClip> weak = j;
    auto* raw = j.get();
    j.reset();
    raw->gotoAndStop(2);
    EXPECT_TRUE(weak.expired()) << "released once its arrival ended";
    EXPECT_EQ(stage().numChildren(), 0);
}

}  // namespace
