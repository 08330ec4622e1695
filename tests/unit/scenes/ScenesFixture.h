#pragma once
// The whole app on a headless runtime, past the splash, with a play-through started from the
// title: scene clips are reached by going to their view, tapped and dragged onto through real
// hit testing, as a player would.
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "boot/Session.h"
#include "game/Data.h"
#include "game/Symbol2_1.h"
#include "game/containermc.h"
#include "rt/Inspect.h"
#include "rt/Store.h"
#include "support/Headless.h"
#include "support/Must.h"

namespace scenestest {

class ScenesTest : public support::HeadlessTest {
  protected:
    ScenesTest() {
        hostOptions.realHttp = false;
        runtimeOptions.language = "en";
    }

    void SetUp() override {
        support::HeadlessTest::SetUp();
        launch();
    }

    void launch() {
        boot::GameOptions o;
        o.ads = platform::extensions::AdMode::None;
        o.configPath = std::string(IRONHOLD_SOURCE_DIR) + "/config/build.json";
        doc = boot::launchGame(o);
        advance(5200);  // the splash
    }

    game::Symbol2_1& gameMc() { return *doc->gameMc; }

    // From the title (shown again when a play-through runs): a new game or continue.
    void play(bool resume = false) {
        if (label() != "start") go("start");
        auto btn = gameMc().getChildByName(resume ? "continuebtn" : "playbtn");
        ASSERT_TRUE(btn) << "no " << (resume ? "continue" : "play") << " button on the title";
        std::string why;
        ASSERT_TRUE(support::tap(*btn, &why)) << why;
        advance(100);
    }

    // Shows a view the way the navigation does (tested elsewhere), and lets it settle.
    void go(const std::string& label) {
        gameMc().gotoAndStop(label);
        advance(50);
    }
    std::string label() const { return doc->gameMc->currentFrameLabel(); }

    // A child of the game clip by a path ("B.B1"; see rt::findPath), or nullptr.
    rt::DisplayPtr find(const std::string& path) const {
        rt::DisplayObject* o = rt::findPath(*doc->gameMc, path);
        return o ? o->shared_from_this() : nullptr;
    }
    rt::ClipPtr clip(const std::string& path) const { return std::dynamic_pointer_cast<rt::MovieClip>(find(path)); }
    // The object at a path, which must be there (the test stops when it is not).
    rt::DisplayObject& at(const std::string& path) const { return support::must(find(path), path + " in " + label()); }
    rt::MovieClip& clipAt(const std::string& path) const { return support::must(clip(path), path + " in " + label()); }
    int frameOf(const std::string& path) const {
        auto c = clip(path);
        return c ? c->currentFrame() : -1;
    }

    // A tap as a finger makes it; fails the test when something covers the object.
    void tap(const std::string& path, double settleMs = 50) {
        auto obj = find(path);
        ASSERT_TRUE(obj) << "nothing at " << path << " in " << label();
        std::string why;
        ASSERT_TRUE(support::tap(*obj, &why)) << path << ": " << why;
        advance(settleMs);
    }
    void tapTimes(const std::string& path, int n) {
        for (int i = 0; i < n; ++i) tap(path, 0);
    }
    // Sets dials N1.. (or B1.. through C areas) of a lock to a code by tapping.
    void dial(const std::string& lock, const std::vector<int>& code, const std::string& tapPrefix = "N") {
        for (size_t i = 0; i < code.size(); ++i)
            tapTimes(lock + "." + tapPrefix + std::to_string(i + 1), code[i] - 1);
        advance(50);
    }

    // Puts an item into the inventory as a pickup does (flight and growth included).
    void give(int item, const std::string& flagName) {
        gameMc().clickFunction(item, flagName);
        advance(800);
    }
    // The slot holding an item, or nullptr.
    std::shared_ptr<game::containermc> slotOf(int item) const {
        for (int n = 1; n <= game::Symbol2_1::kSlotCount; ++n) {
            auto s = doc->gameMc->slot(n);
            if (s && doc->gameMc->placed[n] && s->currentFrame() == item) return s;
        }
        return nullptr;
    }
    // Drags a held item onto an object of the view; the slot is scrolled into sight first.
    void use(int item, const std::string& targetPath) {
        auto s = slotOf(item);
        ASSERT_TRUE(s) << "item " << item << " is not held";
        auto target = find(targetPath);
        ASSERT_TRUE(target) << "nothing at " << targetPath << " in " << label();
        std::string why;
        ASSERT_TRUE(support::drag(*s, rt::centreOf(*target), &why)) << "could not drag item " << item << ": " << why;
        advance(50);
    }

    bool flag(const std::string& name) const { return game::Data::get(name); }
    rt::Json saved(const std::string& key) const { return rt::SharedObject::getLocal("abcd")->get(key); }
    // Plays the clock on until every scene animation has run (frames at 24 per second).
    void settle(double ms = 3000) { advance(ms); }

    std::shared_ptr<app::GameApp> doc;
};

}  // namespace scenestest
