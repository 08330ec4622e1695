#pragma once
// The stage: the root of the display list, kStageWidth by kStageHeight design units, plus the pointer and key
// routing. Pointer events target the topmost visible, mouse-enabled object under the point and
// bubble from it up to the stage. ev::Click needs press and release on the same object.
#include <memory>
#include <string>

#include "rt/Display.h"

namespace rt {

enum class StageQuality { Low, Medium, High, Best };

class Stage : public Container {
  public:
    RT_KIND(Stage, Container)
    Stage();
    double stageWidth() const { return kStageWidth; }
    double stageHeight() const { return kStageHeight; }
    double frameRate() const { return 24; }
    StageQuality quality = StageQuality::High;
    // Alignment and scale mode are fixed: top-left, stretched to the window in both directions.

    // Last pointer position in stage units.
    double mouseX() const { return mouse_.x; }
    double mouseY() const { return mouse_.y; }

    // Input from backends, in stage units. Press, move and release route to the object under
    // the point; leave sends ev::MouseLeave to the stage (and ends nothing else by itself).
    void pointerDown(Point p);
    void pointerMove(Point p);
    void pointerUp(Point p);
    void pointerLeave();
    // The press under way ends without a tap (a gesture took the pointer over): a release
    // still reaches the objects under it, so drags end, but no ev::Click follows.
    void cancelPress();
    // The wheel turned `notches` with the pointer at p (see Event::delta): ev::MouseWheel goes
    // to the object under p and bubbles like a press.
    void pointerWheel(Point p, double notches);
    // Keys go to the stage's listeners (ev::KeyDown / ev::KeyUp, cancelable), after the
    // overlay's views, topmost first, that listen for them: one that calls stopPropagation
    // keeps the key from the stage. Returns true when the default action should run (nobody
    // called preventDefault).
    bool keyDown(Key k);
    bool keyUp(Key k);

    // The object a press at p would target (nullptr: the stage itself), skipping the overlay.
    DisplayObject* hitTarget(Point p) const;
    // The same with the overlay (dialogs) searched first: what a press at p really targets.
    DisplayObject* pointerTarget(Point p) const;
    // Whether the object under p wants the hand cursor.
    bool handCursorAt(Point p) const;

    // The object being dragged, if any.
    InteractiveObject* dragTarget() const;

  private:
    friend class InteractiveObject;
    Point mouse_;
    std::weak_ptr<DisplayObject> pressed_;
    std::weak_ptr<InteractiveObject> drag_;
    Point dragOffset_;
    void routePointer(const char* type, Point p, DisplayObject* target, double delta = 0);
    void updateDrag();
};

}  // namespace rt
