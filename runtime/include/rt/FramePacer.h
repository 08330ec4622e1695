#pragma once
// Turns a backend's real clock into the steps it ticks the runtime by, the same on every
// backend. Input that comes after a wait of a frame or more first lets the clock catch up, so it
// is delivered at the time it came and not before the frames of the wait; a shorter gap holds at
// most the one frame it always could, and the input goes with the next turn. A wait that lasted
// longer than planned (a debugger, a suspended machine, a hidden tab) is replayed only up to
// kMaxOverrunMs past its plan, so waking does not run hundreds of timer periods or frames.
namespace rt {

class FramePacer {
  public:
    static constexpr double kMaxOverrunMs = 250;

    // Input arrives at nowMs (a real clock in ms): ticks the runtime up to nowMs first when a
    // frame or more has passed since the last step.
    void catchUp(double nowMs);
    // One turn at nowMs: ticks the runtime by the time since the last step (0 on the first turn,
    // and right after a catch-up at the same time).
    void turn(double nowMs);
    // How long after now the runtime has work again: 0 while a tween runs or a redraw waits
    // (those move on every turn), infinity when nothing is due. The next step is measured
    // against this plan.
    double plan();

  private:
    double step(double nowMs);
    double last_ = 0;
    bool stepped_ = false;
    double planned_ = 0;
};

}  // namespace rt
