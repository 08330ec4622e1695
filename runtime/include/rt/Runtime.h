#pragma once
// The one loop. tick(ms) runs one turn, in this order: input events already delivered by the
// backend; due timers and delays; timeline ticks (24 per second, fixed step); tweens; network
// completions; extension status events; flush of dirty stores. Rendering is the backend's,
// after the turn, when needsRedraw() says something changed (rt/Renderer.h); rt/FramePacer.h
// turns the real clock into the steps the backends tick by.
#include "rt/Function.h"
#include <memory>
#include <string>

#include "rt/Device.h"
#include "rt/Host.h"
#include "rt/Stage.h"

namespace rt {

// One frame of the timeline (the stage's 24 per second).
inline constexpr double kTimelineFrameMs = 1000.0 / 24;

struct RuntimeOptions {
    std::string deviceProfile = "android-phone";
    std::string language;  // "" = from the environment (LANG)
};

class Runtime {
  public:
    static Runtime& get();
    // Starts a fresh runtime on a host: new stage, clock at 0, the device profile applied.
    void start(Host& host, const RuntimeOptions& opts = {});
    // Drops everything (stage, timers, tweens, stores, extensions' queued events).
    void shutdown();
    bool started() const { return host_ != nullptr; }

    Host& host();
    Stage& stage();
    // Drawn above the stage, not scaled with its content: dialogs, test ads, toasts.
    Container& overlay();

    // One turn of the loop, advancing the clock by ms.
    void tick(double ms);
    double now() const { return now_; }
    // Time of the next due timer, delay, frame or tween step after now; infinity when nothing
    // is due at all (backends then sleep until input or an answer from outside wakes them).
    double nextDue() const;
    // Whether a timeline tick would change nothing: no clip on screen still has to build its
    // first frame or plays through several frames, and nothing on screen listens for
    // enter-frame. nextDue skips the ticks then; the loop keeps its 24 fps grid.
    bool timelineIdle() const;

    // The hotspot reveal (rt/Reveal.h) on or off. Either way the picture is drawn again; turning
    // it on also ends the press under way without a tap, and presses are ignored while it shows.
    void setReveal(bool on);
    bool revealing() const { return reveal_; }

    bool needsRedraw() const { return dirty_; }
    void markDirty() { dirty_ = true; }
    void clearDirty() { dirty_ = false; }

    // Something to run once at the start of the next turn (backends queue input this way).
    void post(rt::Function<void()> fn);
    // Runs fn at the end of every turn in which something changed (after the tweens, before
    // the stores are written), for as long as owner lives: for a control that follows other
    // objects (a scroll bar's thumb follows its content) without keeping the loop awake.
    void onChanged(std::weak_ptr<const void> owner, rt::Function<void()> fn);

  private:
    Host* host_ = nullptr;
    double now_ = 0, frameAcc_ = 0;
    bool dirty_ = true;
    bool reveal_ = false;
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace rt
