#pragma once
// The display tree: objects with a transform, containers with ordered children, text fields,
// bitmaps and painted shapes. Objects are held by std::shared_ptr; a parent owns its children.
// Every visible change marks the runtime dirty, so an idle screen is never redrawn.
#include <cstdint>
#include "rt/Function.h"
#include <memory>
#include <string>
#include <vector>

#include "rt/Canvas.h"
#include "rt/Events.h"
#include "rt/Geometry.h"
#include "rt/Kind.h"

namespace rt {

class Container;
class Stage;
struct SymbolDef;

using DisplayPtr = std::shared_ptr<DisplayObject>;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
  public:
    RT_KIND_ROOT(DisplayObject)
    DisplayObject();
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // For a literal: no temporary string at each caller.
    void setName(const char* n) { name_.assign(n); }
    // The library symbol this object was built from ("" for objects made in code).
    const std::string& symbolName() const;
    const SymbolDef* symbol() const { return symbol_; }
    void setSymbol(const SymbolDef* s);

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }  // degrees, clockwise
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y) { setX(x); setY(y); }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v); setScaleY(v); }
    void setRotation(double deg);
    void setAlpha(double v);
    void setVisible(bool v);

    Container* parent() const { return parent_; }
    // The stage this object is on, or nullptr when it is not on the display list.
    Stage* stage() const;
    // Whether this object and every ancestor is visible.
    bool visibleOnStage() const;

    Matrix localMatrix() const;
    // From this object's space to the stage's (the root of the chain when not on a stage).
    Matrix globalMatrix() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // Bounds of this object's own art in its own space (empty rect when it draws nothing).
    virtual Rect selfBounds() const;
    // Own art plus visible children, in own space.
    virtual Rect localBounds() const;
    // Where the own art really paints, in own space: the bounds plus what the painter draws past
    // them (drop shadows, stroke halves, glows). Layers and redrawn areas use it; taps do not.
    virtual Rect paintBounds() const;
    // Paint bounds of the own art plus visible children, in own space.
    virtual Rect localPaintBounds() const;
    // Bounds in the space of `space` (nullptr: stage space).
    Rect getBounds(const DisplayObject* space = nullptr) const;
    double width() const;   // in the parent's space
    double height() const;
    // Bounding boxes in stage space overlap.
    bool hitTestObject(const DisplayObject& other) const;
    // Whether the stage point lies on this object's own hit shape (not children).
    virtual bool hitSelf(Point local) const;
    // The outline of the own hit shape (own space) when it is finer than the bounds, a polygon;
    // empty when the bounds are the shape. The hotspot reveal draws it.
    virtual std::vector<Point> hitOutline() const { return {}; }

    // Draws this object's own art in its own space; children are drawn by the renderer.
    virtual void drawSelf(Canvas& c) const;
    // The frame used to pick art (1 for everything but movie clips).
    virtual int artFrame() const { return 1; }

    // When true the renderer may keep this subtree as a bitmap until it changes.
    bool cacheAsBitmap = false;
    // When true the renderer may keep this object's own art (not its children) as a bitmap for
    // each art frame. Only for art that depends on the frame alone (a view's backdrop).
    bool cacheOwnArt = false;
    // When true this object's own art paints every pixel of its bounds opaquely: while it covers
    // the whole stage (visible, at full alpha), the renderer skips what lies beneath it.
    bool opaqueCover = false;
    // Increases on every change of this subtree that affects drawing (renderer caches key on it).
    std::uint64_t revision() const { return revision_; }
    void touch();  // mark this object (and its ancestors) changed

    std::uint64_t uid() const { return uid_; }

  protected:
    friend class Container;
    Container* parent_ = nullptr;

  private:
    std::string name_;
    const SymbolDef* symbol_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    std::uint64_t revision_ = 0;
    std::uint64_t uid_;
};

class InteractiveObject : public DisplayObject {
  public:
    RT_KIND(InteractiveObject, DisplayObject)
    bool mouseEnabled = true;
    // Buttons show the hand cursor while the pointer is over them.
    bool buttonMode = false;
    bool useHandCursor = true;
    bool wantsHandCursor() const { return buttonMode && useHandCursor; }

    // Follow the pointer, keeping the offset between pointer and object at this moment
    // (or centring on the pointer with lockCenter).
    void startDrag(bool lockCenter = false);
    void stopDrag();
    bool dragging() const;
};

class Container : public InteractiveObject {
  public:
    RT_KIND(Container, InteractiveObject)
    // Children that outlive their container forget it (no dangling parent).
    ~Container() override;

    // Whether children can be pointer targets; when false a hit on a child targets this object.
    bool mouseChildren = true;

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<DisplayPtr>& children() const { return children_; }
    // Adds on top (removing it from its old parent first). Returns the child.
    DisplayPtr addChild(DisplayPtr child);
    DisplayPtr addChildAt(DisplayPtr child, int index);
    // Removes the child if it is ours; returns it (nullptr when it was not a child).
    DisplayPtr removeChild(const DisplayObject* child);
    DisplayPtr removeChildAt(int index);
    void removeAllChildren();
    DisplayPtr getChildAt(int index) const;
    // The first child with this instance name, or nullptr.
    DisplayPtr getChildByName(const std::string& name) const;
    DisplayPtr getChildByName(const char* name) const;
    template <class T>
    std::shared_ptr<T> child(const std::string& name) const {
        return as<T>(getChildByName(name));
    }
    template <class T>
    std::shared_ptr<T> child(const char* name) const {
        return as<T>(getChildByName(name));
    }
    int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
    void setChildIndex(const DisplayObject* child, int index);
    bool contains(const DisplayObject* obj) const;  // obj is this or a descendant

    Rect localBounds() const override;
    Rect localPaintBounds() const override;

  protected:
    // Hooks for subclasses (timelines track which children they placed).
    virtual void onChildRemoved(DisplayObject*) {}

  private:
    std::vector<DisplayPtr> children_;
};

// A container with no timeline of its own (a "sprite").
class Sprite : public Container {
  public:
    RT_KIND(Sprite, Container)
};

// An object painted by a function, with explicit bounds. Used for runtime overlays and art
// that code builds (the scroll bar, test ads, dialogs).
class Shape : public InteractiveObject {
  public:
    RT_KIND(Shape, InteractiveObject)
    using Painter = rt::Function<void(Canvas&)>;
    void setPainter(Painter p, Rect bounds);
    Rect selfBounds() const override { return bounds_; }
    void drawSelf(Canvas& c) const override;

  private:
    Painter painter_;
    Rect bounds_;
};

struct TextFormat {
    std::string font = "DejaVu Sans";
    double size = 16;
    std::uint32_t color = 0x000000;  // 0xRRGGBB
    bool bold = false;
    TextAlign align = TextAlign::Left;
};

class TextField : public InteractiveObject {
  public:
    RT_KIND(TextField, InteractiveObject)
    TextField();
    const std::string& text() const { return text_; }
    void setText(std::string t);
    void appendText(const std::string& t);
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& f);
    // The box the text is laid out in (own space). Text that does not fit is clipped.
    void setSize(double w, double h);
    double boxWidth() const { return w_; }
    double boxHeight() const { return h_; }
    // Sized to its text from the top left corner: the box follows every change of text or
    // format (when the host can measure text).
    void setAutoSize(bool on);
    bool autoSize() const { return autoSize_; }
    // Runs of blanks inside a line become one blank and blanks at the ends of lines go.
    void setCondenseWhite(bool on);
    bool condenseWhite() const { return condenseWhite_; }
    bool background = false;
    std::uint32_t backgroundColor = 0xFFFFFF;
    bool selectable = false;
    bool multiline = true;

    Rect selfBounds() const override { return {0, 0, w_, h_}; }
    void drawSelf(Canvas& c) const override;

  private:
    void textChanged();
    std::string text_;
    TextFormat format_;
    double w_ = 100, h_ = 20;
    bool autoSize_ = false, condenseWhite_ = false;
};

class Bitmap : public DisplayObject {
  public:
    RT_KIND(Bitmap, DisplayObject)
    explicit Bitmap(std::shared_ptr<Image> img = nullptr);
    const std::shared_ptr<Image>& image() const { return image_; }
    void setImage(std::shared_ptr<Image> img);
    Rect selfBounds() const override;
    void drawSelf(Canvas& c) const override;

  private:
    std::shared_ptr<Image> image_;
};

}  // namespace rt
