/*
 * Exercises the extension registry and its contexts with a small fake extension in place of a
 * native one. The fixture registers a factory under one id; creating a context builds the fake,
 * calls are forwarded to it, and statuses it emits are queued until a tick or an explicit delivery
 * hands them to listeners. The registry is a shared instance, so each test starts by clearing and
 * enabling it and ends by clearing it again.
 */
#include "ServicesFixture.h"
#include "rt/Extension.h"

namespace svc_test {
namespace {

using rt::Json;

// An extension that answers "echo" with its arguments and sends the statuses it is told to.
struct EchoImpl : rt::ExtensionImpl {
    // Points at a counter in the fixture, so the count can still be read after the extension
    // itself is destroyed.
    int* disposed;
    explicit EchoImpl(int* d) : disposed(d) {}
    Json call(const std::string& fn, const std::vector<Json>& args) override {
        if (fn == "echo") return args;
        if (fn == "emit") {
            // Each argument is a two-element array, code first and level second.
            for (const Json& a : args) emit_(a[0].get<std::string>(), a[1].get<std::string>());
            return true;
        }
        return nullptr;
    }
    void dispose() override { ++*disposed; }
};

class ExtensionTest : public ServicesTest {
  protected:
    ExtensionTest() : ServicesTest(false) {}
    void SetUp() override {
        ServicesTest::SetUp();
        auto& reg = rt::ExtensionRegistry::instance();
        reg.clear();
        reg.setEnabled(true);
        reg.add("com.test.echo", [this] { return std::make_unique<EchoImpl>(&disposed_); });
    }
    void TearDown() override {
        // The registered factory captures the fixture, so it must be gone before the fixture is.
        rt::ExtensionRegistry::instance().clear();
        ServicesTest::TearDown();
    }
    // The listener keeps a reference to the vector, which must therefore still exist whenever a
    // status is delivered.
    static std::vector<std::string>* record(rt::ExtensionContext& ctx, std::vector<std::string>& into) {
        ctx.addEventListener(rt::ev::Status, [&into](rt::Event& e) { into.push_back(e.code + "/" + e.level); });
        return &into;
    }
    int disposed_ = 0;
};

TEST_F(ExtensionTest, UnavailableExtensionsGiveNothingAndOneLine) {
    rt::clearRecentLog();
    EXPECT_EQ(rt::ExtensionContext::create("com.test.unknown"), nullptr);
    EXPECT_EQ(logCount("com.test.unknown"), 1);

    // Switching the registry off hides even a registered id but keeps its registration, so
    // creation works again once it is back on.
    rt::ExtensionRegistry::instance().setEnabled(false);
    EXPECT_EQ(rt::ExtensionContext::create("com.test.echo"), nullptr);
    EXPECT_EQ(logCount("com.test.echo"), 1);
    rt::ExtensionRegistry::instance().setEnabled(true);
    EXPECT_NE(rt::ExtensionContext::create("com.test.echo"), nullptr);
}

TEST_F(ExtensionTest, CallsAreForwardedAndRecordedInOrder) {
    auto ctx = rt::ExtensionContext::create("com.test.echo");
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(ctx->call("echo", {"a", 2, true}), Json::array({"a", 2, true}));
    EXPECT_EQ(ctx->call("unknownFn"), Json());
    const auto& calls = rt::ExtensionRegistry::instance().calls();
    // The call to the unknown function is recorded too, although it returned null.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].extensionId, "com.test.echo");
    EXPECT_EQ(calls[0].function, "echo");
    EXPECT_EQ(calls[0].args, (std::vector<Json>{"a", 2, true}));
    EXPECT_EQ(calls[1].function, "unknownFn");
}

TEST_F(ExtensionTest, StatusEventsArriveInTheTurnInOrderPerContext) {
    auto a = rt::ExtensionContext::create("com.test.echo");
    auto b = rt::ExtensionContext::create("com.test.echo");
    std::vector<std::string> seenA, seenB;
    record(*a, seenA);
    record(*b, seenB);
    // The calls to a and b are interleaved so that the single tick must keep a's order across two
    // calls and must not mix the listeners.
    a->call("emit", {Json::array({"onLoaded", "banner"}), Json::array({"onShown", "banner"})});
    b->call("emit", {Json::array({"onFailed", "interstitial"})});
    a->call("emit", {Json::array({"onClosed", "banner"})});
    EXPECT_TRUE(seenA.empty()) << "delivered while the call ran";
    rt::Runtime::get().tick(1);
    EXPECT_EQ(seenA, (std::vector<std::string>{"onLoaded/banner", "onShown/banner", "onClosed/banner"}));
    EXPECT_EQ(seenB, (std::vector<std::string>{"onFailed/interstitial"}));
}

TEST_F(ExtensionTest, StatusSentWhileDeliveringWaitsForTheNextTurn) {
    auto ctx = rt::ExtensionContext::create("com.test.echo");
    std::vector<std::string> seen;
    ctx->addEventListener(rt::ev::Status, [&](rt::Event& e) {
        seen.push_back(e.code);
        if (e.code == "first") ctx->call("emit", {Json::array({"second", "x"})});
    });
    ctx->call("emit", {Json::array({"first", "x"})});
    // One delivery hands out only what was queued when it began; "second", emitted from inside the
    // listener, needs another, so a listener that keeps emitting cannot hold one delivery forever.
    rt::deliverExtensionEvents();
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    rt::deliverExtensionEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ExtensionTest, DisposedOrDestroyedContextsHearNothing) {
    auto kept = rt::ExtensionContext::create("com.test.echo");
    auto gone = rt::ExtensionContext::create("com.test.echo");
    std::vector<std::string> seen;
    record(*kept, seen);
    kept->call("emit", {Json::array({"queued", "x"})});
    gone->call("emit", {Json::array({"orphan", "x"})});
    // Dropping the last reference disposes the extension, with its status still queued.
    gone.reset();
    EXPECT_EQ(disposed_, 1);

    kept->dispose();
    EXPECT_TRUE(kept->disposed());
    EXPECT_EQ(disposed_, 2);
    // A second dispose does nothing, so the count stays at 2.
    kept->dispose();
    EXPECT_EQ(disposed_, 2);
    std::size_t recorded = rt::ExtensionRegistry::instance().calls().size();
    // A disposed context answers null without reaching the extension, and the call is not
    // recorded.
    EXPECT_EQ(kept->call("echo", {1}), Json());
    EXPECT_EQ(rt::ExtensionRegistry::instance().calls().size(), recorded);

    // The "queued" status was emitted before the dispose, yet the tick drops it rather than
    // delivering it late.
    rt::Runtime::get().tick(1);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace svc_test
