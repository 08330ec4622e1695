#pragma once
// Where a drawing actually puts paint. ExtentCanvas is a canvas that draws nothing and records,
// per drawing object and per named piece, the bounding box of everything visibly painted (in
// the space of the transform it was given). Pictures name the piece of themselves a tap target
// stands for with Piece; on any other canvas Piece costs a failed cast and nothing else.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "rt/Canvas.h"
#include "rt/Display.h"

namespace library::art {

class ExtentCanvas : public rt::Canvas {
  public:
    RT_KIND(ExtentCanvas, rt::Canvas)
    // Paint fainter than this (colour alpha times global alpha) does not count as drawn: soft
    // shadows and the fading rim of glows.
    static constexpr double kFaint = 0.15;

    // Everything drawn from now on belongs to this object.
    void setOwner(const void* owner) { owner_ = owner; }
    void beginPiece(const std::string& name) { pieces_.push_back(name); }
    void endPiece() {
        if (!pieces_.empty()) pieces_.pop_back();
    }
    // The drawn box of an object's own art ("" piece) or of one named piece of it; empty when
    // nothing was drawn.
    rt::Rect extent(const void* owner, const std::string& piece = "") const;
    // The pieces an object named while drawing.
    std::vector<std::string> pieces(const void* owner) const;

    void save() override;
    void restore() override;
    void translate(double x, double y) override;
    void scale(double sx, double sy) override;
    void rotate(double radians) override;
    void transform(const rt::Matrix& m) override;
    void setTransform(const rt::Matrix& m) override { st_.m = m; }
    rt::Matrix currentTransform() const override { return st_.m; }

    void beginPath() override { path_ = {}; }
    void closePath() override {}
    void moveTo(double x, double y) override { addPoint(x, y); }
    void lineTo(double x, double y) override { addPoint(x, y); }
    void quadraticCurveTo(double cx, double cy, double x, double y) override;
    void bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) override;
    void arc(double cx, double cy, double r, double a0, double a1, bool anticlockwise) override;
    void ellipse(double cx, double cy, double rx, double ry) override;
    void rect(double x, double y, double w, double h) override;
    void roundRect(double x, double y, double w, double h, double radius) override;

    void setFill(const rt::Paint& p) override { st_.fill = p; }
    void setStroke(const rt::Paint& p) override { st_.stroke = p; }
    void setLineWidth(double w) override { st_.lineWidth = w; }
    void setLineCap(rt::LineCap) override {}
    void setLineJoin(rt::LineJoin) override {}
    void setLineDash(const std::vector<double>&) override {}
    void fill() override;
    void stroke() override;
    void clip() override;
    void fillRect(double x, double y, double w, double h) override;
    void clearRect(double, double, double, double) override {}

    void setGlobalAlpha(double a) override { st_.alpha = a; }
    double globalAlpha() const override { return st_.alpha; }
    void setShadow(const rt::Color&, double, double, double) override {}

    void fillText(const std::string& utf8, double x, double y, const rt::Font& f, rt::TextAlign align) override;
    double measureText(const std::string& utf8, const rt::Font& f) override;
    void drawImage(const rt::Image& img, double x, double y, double w, double h) override;
    std::unique_ptr<rt::Layer> createLayer(int pixelWidth, int pixelHeight) override;
    void drawLayer(rt::Layer& layer, double x, double y, double w, double h) override;

  private:
    struct State {
        rt::Matrix m;
        rt::Paint fill = rt::Color{};
        rt::Paint stroke = rt::Color{};
        double lineWidth = 1;
        double alpha = 1;
        bool clipped = false;
        rt::Rect clipBox;  // device space
    };
    struct Path {
        bool any = false;
        double l = 0, t = 0, r = 0, b = 0;  // user space of the points, already transformed
    };
    void addPoint(double x, double y);
    void addBox(double x, double y, double w, double h);
    // Records a device-space box painted with paint p.
    void paint(rt::Rect device, const rt::Paint& p);

    State st_;
    std::vector<State> stack_;
    Path path_;
    const void* owner_ = nullptr;
    std::vector<std::string> pieces_;
    std::map<std::pair<const void*, std::string>, rt::Rect> boxes_;
};

// Marks what is drawn while it lives as the named piece of the picture (the instance name of
// the child that answers for it: a mover's `mc`, a hotspot's label).
class Piece {
  public:
    // The name is copied only when the canvas records pieces.
    Piece(rt::Canvas& c, const char* name);
    ~Piece();
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

  private:
    ExtentCanvas* rec_;
};

// Records a display subtree as the renderer would draw it: every visible object's own art in
// stage space, each under its own object.
void recordTree(ExtentCanvas& c, const rt::DisplayObject& root);

}  // namespace library::art
