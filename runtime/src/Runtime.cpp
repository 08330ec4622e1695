// The loop: one tick(ms) is one turn in a fixed order, and the renderer of the stage.
#include "rt/Runtime.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_map>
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

namespace rt {
namespace {
constexpr double kFrameMs = 1000.0 / 24.0;
// After a long stall (a suspended window) the timeline does not race to catch up.
constexpr int kMaxFramesPerTurn = 8;
}  // namespace

struct Runtime::Impl {
    std::shared_ptr<Stage> stage;
    std::shared_ptr<Sprite> overlay;
    std::deque<rt::Function<void()>> posted;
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
    if (auto* c = dynamic_cast<Container*>(o.get()))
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
        auto* clip = dynamic_cast<MovieClip*>(o.get());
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
    std::deque<rt::Function<void()>> posted;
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
    auto* c = dynamic_cast<const Container*>(&o);
    if (!c) return false;
    if (auto* clip = dynamic_cast<const MovieClip*>(c); clip && clip->ticks()) return true;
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

// ---- Rendering

namespace {
struct CacheEntry {
    std::weak_ptr<const DisplayObject> owner;
    std::uint64_t revision = 0;
    double sx = 0, sy = 0;
    Rect bounds;
    std::unique_ptr<Layer> layer;
};
std::unordered_map<std::uint64_t, CacheEntry>& cache() {
    static std::unordered_map<std::uint64_t, CacheEntry> c;
    return c;
}

void drawTree(Canvas& c, const DisplayObject& o, bool applyOwnTransform);

struct OwnArtEntry {
    std::weak_ptr<const DisplayObject> owner;
    int frame = 0;
    double sx = 0, sy = 0;
    Rect bounds;
    std::unique_ptr<Layer> layer;
};
std::unordered_map<std::uint64_t, OwnArtEntry>& ownArtCache() {
    static std::unordered_map<std::uint64_t, OwnArtEntry> c;
    return c;
}

// Draws a cacheOwnArt object's own art through a layer kept per art frame at device
// resolution; false when it cannot (rotated or skewed, no layer support).
bool drawOwnArtCached(Canvas& c, const DisplayObject& o) {
    Matrix m = c.currentTransform();
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
    Rect b = o.selfBounds();
    if (b.empty()) return true;
    auto& entry = ownArtCache()[o.uid()];
    bool fresh = entry.layer && entry.frame == o.artFrame() && entry.sx == m.a && entry.sy == m.d &&
                 entry.bounds.x == b.x && entry.bounds.y == b.y && entry.bounds.width == b.width &&
                 entry.bounds.height == b.height && !entry.owner.expired();
    if (!fresh) {
        int pw = static_cast<int>(std::ceil(b.width * m.a)), ph = static_cast<int>(std::ceil(b.height * m.d));
        if (pw <= 0 || ph <= 0 || pw > 4096 || ph > 4096) return false;
        // The stale layer goes first: a full-stage layer is 8 MB at 1920x1080, and the old and
        // the new one side by side would raise the peak by that much at each change.
        entry.layer.reset();
        auto layer = c.createLayer(pw, ph);
        if (!layer) return false;
        Canvas& lc = layer->canvas();
        lc.save();
        lc.scale(pw / b.width, ph / b.height);
        lc.translate(-b.x, -b.y);
        o.drawSelf(lc);
        lc.restore();
        entry.layer = std::move(layer);
        entry.owner = o.shared_from_this();
        entry.frame = o.artFrame();
        entry.sx = m.a;
        entry.sy = m.d;
        entry.bounds = b;
    }
    c.drawLayer(*entry.layer, b.x, b.y, b.width, b.height);
    return true;
}

void drawContent(Canvas& c, const DisplayObject& o) {
    if (!(o.cacheOwnArt && drawOwnArtCached(c, o))) o.drawSelf(c);
    if (auto* ct = dynamic_cast<const Container*>(&o))
        for (const auto& ch : ct->children()) drawTree(c, *ch, true);
}

// Draws a cacheAsBitmap subtree through a layer at device resolution; false when it cannot
// (rotated or skewed transform, no layer support), so the caller draws directly.
bool drawCached(Canvas& c, const DisplayObject& o) {
    Matrix m = c.currentTransform();
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
    Rect b = o.localBounds();
    if (b.empty()) return true;
    auto& entry = cache()[o.uid()];
    bool fresh = entry.layer && entry.revision == o.revision() && entry.sx == m.a && entry.sy == m.d &&
                 !entry.owner.expired();
    if (!fresh) {
        int pw = static_cast<int>(std::ceil(b.width * m.a)), ph = static_cast<int>(std::ceil(b.height * m.d));
        if (pw <= 0 || ph <= 0 || pw > 4096 || ph > 4096) return false;
        entry.layer.reset();  // the stale layer goes first (see drawOwnArtCached)
        auto layer = c.createLayer(pw, ph);
        if (!layer) return false;
        Canvas& lc = layer->canvas();
        lc.save();
        lc.scale(m.a, m.d);
        lc.translate(-b.x, -b.y);
        drawContent(lc, o);
        lc.restore();
        entry.layer = std::move(layer);
        entry.owner = o.shared_from_this();
        entry.revision = o.revision();
        entry.sx = m.a;
        entry.sy = m.d;
        entry.bounds = b;
    }
    c.drawLayer(*entry.layer, entry.bounds.x, entry.bounds.y, entry.bounds.width, entry.bounds.height);
    return true;
}

void drawTree(Canvas& c, const DisplayObject& o, bool applyOwnTransform) {
    if (!o.visible() || o.alpha() <= 0) return;
    c.save();
    if (applyOwnTransform) c.transform(o.localMatrix());
    if (o.alpha() < 1) c.setGlobalAlpha(c.globalAlpha() * o.alpha());
    if (!(o.cacheAsBitmap && drawCached(c, o))) drawContent(c, o);
    c.restore();
}
// The index of the topmost stage child that hides everything beneath it (an opaque cover over
// the whole stage, placed by a translation and a positive scale), or 0.
std::size_t firstShownChild(const Stage& stage) {
    const auto& ch = stage.children();
    for (std::size_t i = ch.size(); i-- > 1;) {
        const DisplayObject& o = *ch[i];
        if (!o.opaqueCover || !o.visible() || o.alpha() < 1) continue;
        Matrix m = o.localMatrix();
        if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) continue;
        Rect b = o.selfBounds();
        double l = m.a * b.x + m.tx, t = m.d * b.y + m.ty;
        if (l <= 0 && t <= 0 && l + m.a * b.width >= 800 && t + m.d * b.height >= 480) return i;
    }
    return 0;
}

void drawStage(Canvas& c, const Stage& stage) {
    std::size_t first = firstShownChild(stage);
    Matrix sm = stage.localMatrix();
    bool plain = sm.a == 1 && sm.b == 0 && sm.c == 0 && sm.d == 1 && sm.tx == 0 && sm.ty == 0;
    if (first == 0 || !plain || !stage.visible() || stage.alpha() < 1 || stage.cacheAsBitmap) {
        drawTree(c, stage, true);
        return;
    }
    c.save();
    stage.drawSelf(c);
    const auto& ch = stage.children();
    for (std::size_t i = first; i < ch.size(); ++i) drawTree(c, *ch[i], true);
    c.restore();
}
}  // namespace

void renderCacheClear() {
    cache().clear();
    ownArtCache().clear();
}

void renderStage(Canvas& c, int pixelWidth, int pixelHeight) {
    Runtime& r = Runtime::get();
    if (!r.started() || pixelWidth <= 0 || pixelHeight <= 0) return;
    // Forget layers of objects that are gone.
    for (auto it = cache().begin(); it != cache().end();)
        it = it->second.owner.expired() ? cache().erase(it) : std::next(it);
    for (auto it = ownArtCache().begin(); it != ownArtCache().end();)
        it = it->second.owner.expired() ? ownArtCache().erase(it) : std::next(it);
    c.setLowQuality(r.stage().quality == StageQuality::Low);
    c.save();
    c.setTransform(Matrix{});
    c.setGlobalAlpha(1);
    c.scale(pixelWidth / 800.0, pixelHeight / 480.0);
    c.setFill(Color::rgb(0xFFFFFF));
    c.fillRect(0, 0, 800, 480);
    drawStage(c, r.stage());
    drawTree(c, r.overlay(), true);
    if (r.revealing()) drawReveal(c);
    c.restore();
    r.clearDirty();
}

}  // namespace rt
