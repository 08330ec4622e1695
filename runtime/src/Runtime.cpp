// The loop: one tick(ms) is one turn in a fixed order.
#include "rt/Runtime.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Internal.h"
#include "rt/App.h"
#include "rt/Dialogs.h"
#include "rt/Extension.h"
#include "rt/Log.h"
#include "rt/Sound.h"
#include "rt/MovieClip.h"
#include "rt/Store.h"
#include "rt/Time.h"
#include "rt/Function.h"
#include "rt/Renderer.h"

namespace rt {
namespace {
constexpr double kFrameMs = kTimelineFrameMs;
// After a long stall (a suspended window) the timeline does not race to catch up.
constexpr int kMaxFramesPerTurn = 8;
}  // namespace

struct Runtime::Impl {
    std::shared_ptr<Stage> stage;
    std::shared_ptr<Sprite> overlay;
    std::vector<rt::Function<void()>> posted;
    long long framesDone = 0;
    struct Watcher {
        std::weak_ptr<const void> owner;
        std::shared_ptr<rt::Function<void()>> fn;
    };
    std::vector<Watcher> watchers;
};

Runtime& Runtime::get() {
    static Runtime r;
    return r;
}

void Runtime::start(Host& host, const RuntimeOptions& opts) {
    if (started()) shutdown();
    now_ = 0;
    frameAcc_ = 0;
    impl_ = std::make_shared<Impl>();
    impl_->stage = std::make_shared<Stage>();
    impl_->overlay = std::make_shared<Sprite>();
    impl_->overlay->setName("overlay");
    host_ = &host;
    DeviceInfo info = deviceProfile(opts.deviceProfile);
    if (info.profile.empty()) {
        logLine("Runtime: unknown device profile \"" + opts.deviceProfile + "\"; using android-phone");
        info = deviceProfile("android-phone");
    }
    if (!opts.language.empty()) info.language = languageCodeFrom(opts.language);
    device() = info;
    ExtensionRegistry::instance().setEnabled(info.hasNativeExtensions);
    App::instance().reset();
    dirty_ = true;
    reveal_ = false;
}

void Runtime::shutdown() {
    if (!started()) return;
    SharedObject::flushAll();
    SoundMixer::stopAll();
    Dialogs::reset();
    if (impl_) {
        // Drop the tree while the runtime still answers (removal listeners may call back into it).
        auto keep = impl_;
        keep->stage->removeAllChildren();
        keep->overlay->removeAllChildren();
        keep->posted.clear();
    }
    SharedObject::flushAll();
    // Whatever the removals scheduled goes too: nothing of this run fires in the next.
    Scheduler::instance().clear();
    tweenClear();
    renderCacheClear();
    dropExtensionEvents();
    SoundMixer::reset();
    SharedObject::resetAll();
    App::instance().reset();
    impl_.reset();
    host_ = nullptr;
    now_ = 0;
    dirty_ = true;
    reveal_ = false;
}

Host& Runtime::host() { return *host_; }
Stage& Runtime::stage() { return *impl_->stage; }
Container& Runtime::overlay() { return *impl_->overlay; }

void Runtime::post(rt::Function<void()> fn) {
    if (impl_ && fn) impl_->posted.push_back(std::move(fn));
}

namespace {
// Every object of the tree, parents before children (held, as scripts may reshape the tree).
void collect(const DisplayPtr& o, std::vector<DisplayPtr>& out) {
    out.push_back(o);
    if (auto* c = as<Container>(o.get()))
        for (const auto& ch : c->children()) collect(ch, out);
}

// Stage first, then the overlay (its views may be animated too).
void frameStep(Stage& stage, Container& overlay) {
    std::vector<DisplayPtr> all;
    collect(stage.shared_from_this(), all);
    collect(overlay.shared_from_this(), all);
    // A clip taken off the screen by an earlier script of this tick does not advance.
    auto onScreen = [&](const DisplayObject* o) { return o->stage() == &stage || overlay.contains(o); };
    for (auto& o : all) {
        auto* clip = as<MovieClip>(o.get());
        if (clip && onScreen(clip)) clip->tickTimeline();
    }
    for (auto& o : all) {
        if (!o->hasEventListener(ev::EnterFrame) || !onScreen(o.get())) continue;
        Event e(ev::EnterFrame);
        e.target = e.currentTarget = o.get();
        o->dispatchEvent(e);
    }
}
}  // namespace

void Runtime::tick(double ms) {
    if (!started()) return;
    auto keep = impl_;  // a script may shut the runtime down
    double target = now_ + (std::isnan(ms) || ms < 0 ? 0 : ms);

    // 1. Input delivered by the backend.
    std::vector<rt::Function<void()>> posted;
    posted.swap(keep->posted);
    for (auto& fn : posted) {
        fn();
        if (!started()) return;
    }

    // 2. Due timers and delays, in time order, each seeing the clock at its due time.
    Scheduler::Item item;
    std::uint64_t handle = 0;
    while (Scheduler::instance().popDue(target, item, handle)) {
        if (item.due > now_) now_ = item.due;
        Scheduler::run(item, handle);
        if (!started()) return;
    }
    now_ = target;

    // 3. Timeline ticks on the fixed 24 fps grid.
    int frames = 0;
    while ((keep->framesDone + 1) * kFrameMs <= now_ + 1e-6) {
        keep->framesDone++;
        if (++frames <= kMaxFramesPerTurn) frameStep(*keep->stage, *keep->overlay);
        if (!started()) return;
    }

    // 4. Tweens; 5. network completions; 6. extension status events; 7. dirty stores.
    tweenStep(now_);
    host_->http().poll();
    if (!started()) return;
    deliverExtensionEvents();
    if (!started()) return;
    if (dirty_) {
        auto& ws = keep->watchers;
        ws.erase(std::remove_if(ws.begin(), ws.end(), [](const Impl::Watcher& w) { return w.owner.expired(); }),
                 ws.end());
        std::vector<Impl::Watcher> now(ws);  // a watcher may add another
        for (auto& w : now)
            if (!w.owner.expired()) (*w.fn)();
        if (!started()) return;
    }
    SharedObject::flushAll();
}

void Runtime::onChanged(std::weak_ptr<const void> owner, rt::Function<void()> fn) {
    if (!impl_) return;
    impl_->watchers.push_back({std::move(owner), std::make_shared<rt::Function<void()>>(std::move(fn))});
}

namespace {
bool ticksSomething(const DisplayObject& o) {
    if (o.hasEventListener(ev::EnterFrame)) return true;
    auto* c = as<Container>(&o);
    if (!c) return false;
    if (auto* clip = as<MovieClip>(c); clip && clip->ticks()) return true;
    for (const auto& ch : c->children())
        if (ticksSomething(*ch)) return true;
    return false;
}
}  // namespace

bool Runtime::timelineIdle() const {
    return !impl_ || !(ticksSomething(*impl_->stage) || ticksSomething(*impl_->overlay));
}

double Runtime::nextDue() const {
    if (!impl_) return now_;
    if (!impl_->posted.empty() || extensionEventsPending()) return now_;
    double due = timelineIdle() ? INFINITY : (impl_->framesDone + 1) * kFrameMs;
    for (double t : {Scheduler::instance().earliest(), tweenNextEnd(now_), SharedObject::nextRetry()})
        if (t >= 0 && t < due) due = t;
    return std::max(due, now_);
}

}  // namespace rt
