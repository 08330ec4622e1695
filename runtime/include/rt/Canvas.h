#pragma once
// The vector drawing interface, shaped like the HTML canvas 2D context. All art is drawn
// through it, so one drawing serves the Cairo backend (desktop, headless) and the browser.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "rt/Geometry.h"
#include "rt/Kind.h"

namespace rt {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
    // From 0xRRGGBB and an alpha in 0..1.
    static Color rgb(std::uint32_t hex, double alpha = 1.0) {
        return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
    }
};

struct Gradient {
    enum class Kind { Linear, Radial } kind = Kind::Linear;
    // Linear: from (x0,y0) to (x1,y1). Radial: circle (x0,y0,r0) to circle (x1,y1,r1).
    double x0 = 0, y0 = 0, r0 = 0, x1 = 0, y1 = 0, r1 = 0;
    struct Stop {
        double offset;
        Color color;
    };
    std::vector<Stop> stops;
};

using Paint = std::variant<Color, Gradient>;

enum class TextAlign { Left, Center, Right };
enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

struct Font {
    std::string family = "DejaVu Sans";
    double size = 16;  // in the current user space units
    bool bold = false;
    bool italic = false;
};

// A picture in memory: premultiplied ARGB32, row by row, width*height pixels.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

class Canvas;

// An offscreen surface of fixed pixel size (caches of static layers).
class Layer {
  public:
    RT_KIND_ROOT(Layer)
    virtual ~Layer() = default;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual Canvas& canvas() = 0;
    // Whether every pixel of the rectangle (in the layer's pixels, cut to the layer) is fully
    // opaque, found by looking at them all: for the layer's owner to ask once after painting
    // it (a layer kind that cannot tell says no; so does an empty rectangle).
    virtual bool scanOpaque(int x, int y, int w, int h) {
        (void)x, (void)y, (void)w, (void)h;
        return false;
    }
    // Set by the owner from scanOpaque: the canvas may then copy the layer's pixels in place of
    // blending them (the same result, at a copy's cost).
    bool opaque = false;
};

class Canvas {
  public:
    // Canvas implementations declare their kind: a canvas draws only layers of its own kind.
    RT_KIND_ROOT(Canvas)
    virtual ~Canvas() = default;

    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void translate(double x, double y) = 0;
    virtual void scale(double sx, double sy) = 0;
    virtual void rotate(double radians) = 0;
    virtual void transform(const Matrix& m) = 0;  // multiply onto the current transform
    virtual void setTransform(const Matrix& m) = 0;
    virtual Matrix currentTransform() const = 0;

    virtual void beginPath() = 0;
    virtual void closePath() = 0;
    virtual void moveTo(double x, double y) = 0;
    virtual void lineTo(double x, double y) = 0;
    virtual void quadraticCurveTo(double cx, double cy, double x, double y) = 0;
    virtual void bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) = 0;
    // Angles in radians, clockwise from the x axis (y grows downward).
    virtual void arc(double cx, double cy, double r, double a0, double a1, bool anticlockwise = false) = 0;
    virtual void ellipse(double cx, double cy, double rx, double ry) = 0;
    virtual void rect(double x, double y, double w, double h) = 0;
    virtual void roundRect(double x, double y, double w, double h, double radius) = 0;

    virtual void setFill(const Paint& p) = 0;
    virtual void setStroke(const Paint& p) = 0;
    // The same for a colour or a gradient: the paint is built here once, not at every caller.
    void setFill(const Color& c);
    void setFill(const Gradient& g);
    void setStroke(const Color& c);
    void setStroke(const Gradient& g);
    virtual void setLineWidth(double w) = 0;
    virtual void setLineCap(LineCap c) = 0;
    virtual void setLineJoin(LineJoin j) = 0;
    virtual void setLineDash(const std::vector<double>& dashes) = 0;
    virtual void fill() = 0;
    virtual void stroke() = 0;
    virtual void clip() = 0;
    virtual void fillRect(double x, double y, double w, double h) = 0;
    virtual void clearRect(double x, double y, double w, double h) = 0;

    virtual void setGlobalAlpha(double a) = 0;  // multiplied into everything drawn after
    virtual double globalAlpha() const = 0;
    // A soft shadow under what is filled or stroked next; blur 0 and colour alpha 0 turn it off.
    virtual void setShadow(const Color& c, double blur, double offsetX, double offsetY) = 0;

    // One line of text; y is the top of the line box. Uses the current fill paint.
    virtual void fillText(const std::string& utf8, double x, double y, const Font& f,
                          TextAlign align = TextAlign::Left) = 0;
    virtual double measureText(const std::string& utf8, const Font& f) = 0;

    virtual void drawImage(const Image& img, double x, double y, double w, double h) = 0;

    // Offscreen caching of static layers.
    virtual std::unique_ptr<Layer> createLayer(int pixelWidth, int pixelHeight) = 0;
    // Low rendering quality: the canvas may take cheaper paths that keep edges smooth (a
    // canvas without any keeps drawing as before). Set for every frame from the stage.
    virtual void setLowQuality(bool) {}
    // Draws the layer's pixels into the rectangle (current user space).
    virtual void drawLayer(Layer& layer, double x, double y, double w, double h) = 0;
};

}  // namespace rt
