#pragma once
// Timeline clips. Frames count from 1. Rules:
// - Arriving at frame N: children whose span ended are removed, children whose span begins are
//   created and added (each runs its own frame 1 at once), then the frame script of N runs.
// - A goto to the frame already shown does nothing (no script, no new children).
// - A goto from inside a frame script or a child's construction is honoured at once; the
//   interrupted arrival does no further work on the frame the clip has left.
// - A playing clip advances one frame per timeline tick; at its last frame it wraps to frame 1.
// - Frame 0 reads as frame 1; an unknown label is a logged no-op.
#include "rt/Function.h"
#include <map>
#include <string>
#include <vector>

#include "rt/Display.h"

namespace rt {

struct FrameLabel {
    std::string name;
    int frame;
};

class MovieClip : public Container {
  public:
    RT_KIND(MovieClip, Container)
    MovieClip();
    ~MovieClip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    // The label of the current frame, or of the nearest labelled frame before it ("" for none).
    std::string currentLabel() const;
    // The first label set on exactly the current frame ("" for none).
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& labels() const;
    // Frame number of a label, 0 when unknown.
    int frameOfLabel(const std::string& label) const;
    bool isPlaying() const { return playing_; }
    // Whether the next timeline tick changes anything: frame 1 still to build, or playing
    // through more than one frame.
    bool ticks() const { return !begun_ || (playing_ && totalFrames() > 1); }

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();

    // Registers the script of a frame (replacing an earlier one). Usually called in the
    // constructor of the class the library's factory builds for a symbol.
    void addFrameScript(int frame, rt::Function<void()> script);
    void addFrameScript(const std::string& label, rt::Function<void()> script);

    // Called by the factory once the symbol is attached: builds frame 1 and runs its script.
    void begin();
    // One timeline tick (called by the runtime for every clip on the stage, parents first).
    void tickTimeline();

    int artFrame() const override { return currentFrame_ < 1 ? 1 : currentFrame_; }

  protected:
    void onChildRemoved(DisplayObject* child) override;

  private:
    void arrive(int frame);
    int resolve(const std::string& label) const;  // 0 when unknown (logged)
    void setScript(int frame, rt::Function<void()> script);
    // Frame scripts by frame, in the order they were first set (a clip has a handful).
    std::vector<std::pair<int, rt::Function<void()>>> scripts_;
    int currentFrame_ = 0;
    bool playing_ = true;
    bool begun_ = false;
    std::uint64_t arrivalSerial_ = 0;
    // Instance names of children the timeline placed, with the placement index that made them.
    std::map<const DisplayObject*, int> placed_;
    // Placements whose child code removed while the playhead stays in their span.
    std::vector<int> suppressed_;
    // Scripts registered by label before the symbol was attached; resolved when the clip begins.
    std::vector<std::pair<std::string, rt::Function<void()>>> labelScripts_;
    void resolveLabelScripts();
    int totalFramesOverride_ = 0;

  public:
    // For clips made in code without a symbol.
    void setTotalFrames(int n) { totalFramesOverride_ = n; }
};

using ClipPtr = std::shared_ptr<MovieClip>;

}  // namespace rt
