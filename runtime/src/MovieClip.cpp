// Timelines. An arrival at a frame removes the timeline children whose span ended, builds those
// whose span begins (each added first, then its own frame 1 runs), then runs the frame script.
// Every step checks the arrival serial: a goto made meanwhile (by a script or by a child being
// built) has already done its own arrival, and the interrupted one stops there.
#include "rt/MovieClip.h"

#include <algorithm>

#include "rt/Library.h"
#include "rt/Log.h"
#include "rt/Function.h"

namespace rt {

MovieClip::MovieClip() = default;
MovieClip::~MovieClip() = default;

int MovieClip::totalFrames() const {
    if (totalFramesOverride_ > 0) return totalFramesOverride_;
    if (symbol() && symbol()->totalFrames > 0) return symbol()->totalFrames;
    return 1;
}

const std::vector<FrameLabel>& MovieClip::labels() const {
    static const std::vector<FrameLabel> none;
    return symbol() ? symbol()->labels : none;
}

std::string MovieClip::currentLabel() const {
    const FrameLabel* best = nullptr;
    for (const auto& l : labels())
        if (l.frame <= currentFrame_ && (!best || l.frame > best->frame)) best = &l;
    return best ? best->name : std::string();
}

std::string MovieClip::currentFrameLabel() const {
    for (const auto& l : labels())
        if (l.frame == currentFrame_) return l.name;
    return {};
}

int MovieClip::frameOfLabel(const std::string& label) const {
    for (const auto& l : labels())
        if (l.name == label) return l.frame;
    return 0;
}

int MovieClip::resolve(const std::string& label) const {
    int f = frameOfLabel(label);
    if (f == 0) logLine("MovieClip " + (name().empty() ? symbolName() : name()) + ": unknown frame label \"" + label + "\" ignored");
    return f;
}

void MovieClip::play() { playing_ = true; }
void MovieClip::stop() { playing_ = false; }

void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
    arrive(frame);
}

void MovieClip::gotoAndPlay(int frame) {
    playing_ = true;
    arrive(frame);
}

void MovieClip::gotoAndStop(const std::string& label) {
    if (int f = resolve(label)) gotoAndStop(f);
}

void MovieClip::gotoAndPlay(const std::string& label) {
    if (int f = resolve(label)) gotoAndPlay(f);
}

void MovieClip::nextFrame() {
    playing_ = false;
    if (currentFrame_ < totalFrames()) arrive(currentFrame_ + 1);
}

void MovieClip::prevFrame() {
    playing_ = false;
    if (currentFrame_ > 1) arrive(currentFrame_ - 1);
}

void MovieClip::setScript(int frame, rt::Function<void()> script) {
    for (auto& [f, fn] : scripts_)
        if (f == frame) {
            fn = std::move(script);
            return;
        }
    scripts_.emplace_back(frame, std::move(script));
}

void MovieClip::addFrameScript(int frame, rt::Function<void()> script) { setScript(std::max(1, frame), std::move(script)); }

void MovieClip::addFrameScript(const std::string& label, rt::Function<void()> script) {
    if (!symbol()) {  // the symbol is attached after the constructor ran
        labelScripts_.emplace_back(label, std::move(script));
        return;
    }
    if (int f = resolve(label)) setScript(f, std::move(script));
}

void MovieClip::resolveLabelScripts() {
    auto pending = std::move(labelScripts_);
    labelScripts_.clear();
    for (auto& [label, fn] : pending)
        if (int f = resolve(label)) setScript(f, std::move(fn));
}

void MovieClip::begin() {
    if (begun_) return;
    if (const SymbolDef* def = symbol(); def && def->states) playing_ = false;
    arrive(1);
}

void MovieClip::tickTimeline() {
    if (!begun_) {
        begin();
        return;
    }
    if (!playing_) return;
    int next = currentFrame_ + 1;
    if (next > totalFrames()) next = 1;
    arrive(next);
}

void MovieClip::onChildRemoved(DisplayObject* child) {
    auto it = placed_.find(child);
    if (it == placed_.end()) return;
    // Removed by code while its span goes on: the timeline does not bring it back until the
    // playhead has left the span.
    suppressed_.push_back(it->second);
    placed_.erase(it);
}

void MovieClip::arrive(int frame) {
    if (!begun_) {
        begun_ = true;
        resolveLabelScripts();
    }
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == currentFrame_) return;
    // A script run from here may drop the last other reference to this clip.
    auto self = weak_from_this().lock();
    const std::uint64_t serial = ++arrivalSerial_;
    currentFrame_ = frame;
    touch();
    const SymbolDef* def = symbol();
    if (def) {
        const auto& placements = def->children;
        auto inSpan = [&](int idx) {
            const auto& p = placements[idx];
            return frame >= p.firstFrame && frame <= p.lastFrame;
        };
        suppressed_.erase(std::remove_if(suppressed_.begin(), suppressed_.end(), [&](int idx) { return !inSpan(idx); }),
                          suppressed_.end());
        // Children whose span ended.
        std::vector<const DisplayObject*> leaving;
        for (const auto& [obj, idx] : placed_)
            if (idx < 0 || idx >= static_cast<int>(placements.size()) || !inSpan(idx)) leaving.push_back(obj);
        for (const DisplayObject* obj : leaving) {
            placed_.erase(obj);
            removeChild(obj);
            if (serial != arrivalSerial_) return;
        }
        // Children whose span begins, in drawing order.
        for (int idx = 0; idx < static_cast<int>(placements.size()); ++idx) {
            if (!inSpan(idx)) continue;
            bool present = std::any_of(placed_.begin(), placed_.end(), [&](const auto& kv) { return kv.second == idx; });
            bool suppressed = std::find(suppressed_.begin(), suppressed_.end(), idx) != suppressed_.end();
            if (present || suppressed) continue;
            const ChildPlacement& p = placements[idx];
            DisplayPtr child = p.make ? p.make() : createUnbegun(p.symbol);
            if (!child) continue;
            if (!p.instanceName.empty()) child->setName(p.instanceName);
            child->setPosition(p.x, p.y);
            child->setScaleX(p.scaleX);
            child->setScaleY(p.scaleY);
            child->setRotation(p.rotation);
            child->setAlpha(p.alpha);
            child->setVisible(p.visible);
            // Above every timeline child placed earlier in the drawing order.
            int at = 0;
            for (int i = 0; i < numChildren(); ++i) {
                auto it = placed_.find(children()[i].get());
                if (it != placed_.end() && it->second < idx) at = i + 1;
            }
            placed_[child.get()] = idx;
            addChildAt(child, at);
            if (serial != arrivalSerial_) return;
            if (auto clip = as<MovieClip>(child)) clip->begin();
            if (serial != arrivalSerial_) return;
        }
    }
    for (const auto& [f, fn] : scripts_)
        if (f == frame) {
            if (!fn) break;
            auto script = fn;  // the script may replace itself
            script();
            break;
        }
}

}  // namespace rt
