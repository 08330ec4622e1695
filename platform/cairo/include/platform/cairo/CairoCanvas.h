#pragma once
// rt::Canvas over a cairo_t.
// Implements: transforms, paths, fill and stroke with colours and linear or radial gradients,
// clip, global alpha, a cheap soft shadow, dashes, caps and joins, Pango text (fallback fonts
// for Chinese and Cyrillic), images and offscreen layers.
// Does not implement: blend modes, pattern fills, text wrapping (one line per call).
// Like the HTML canvas, fill, stroke and clip keep the current path until beginPath, and
// save/restore cover the paints, line style, alpha, shadow, transform and clip.
// Shadow offset and blur are in the current user units.
#include <cairo.h>

#include <memory>
#include <vector>

#include "rt/Canvas.h"

typedef struct _PangoLayout PangoLayout;

namespace platform::cairo {

class GradientCache;

class CairoCanvas : public rt::Canvas {
  public:
    RT_KIND(CairoCanvas, rt::Canvas)
    // Draws into cr (borrowed, with a reference taken). The transform cr has now is the base
    // that setTransform and currentTransform are relative to.
    explicit CairoCanvas(cairo_t* cr);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    cairo_t* context() const { return cr_; }
    // Back to a fresh state: saved states dropped, default paints, base transform, no clip
    // and no path (the frame buffer is reused every frame).
    void reset();
    // Glyphs Pango could not find in any font during the last fillText or measureText.
    int lastUnknownGlyphs() const { return lastUnknown_; }
    // Gradient fills kept as pictures (see GradientCache.h).
    int cachedGradients() const;

    void save() override;
    void restore() override;
    void translate(double x, double y) override;
    void scale(double sx, double sy) override;
    void rotate(double radians) override;
    void transform(const rt::Matrix& m) override;
    void setTransform(const rt::Matrix& m) override;
    rt::Matrix currentTransform() const override;

    void beginPath() override;
    void closePath() override;
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void quadraticCurveTo(double cx, double cy, double x, double y) override;
    void bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) override;
    void arc(double cx, double cy, double r, double a0, double a1, bool anticlockwise = false) override;
    void ellipse(double cx, double cy, double rx, double ry) override;
    void rect(double x, double y, double w, double h) override;
    void roundRect(double x, double y, double w, double h, double radius) override;

    void setFill(const rt::Paint& p) override;
    void setStroke(const rt::Paint& p) override;
    void setLineWidth(double w) override;
    void setLineCap(rt::LineCap c) override;
    void setLineJoin(rt::LineJoin j) override;
    void setLineDash(const std::vector<double>& dashes) override;
    void fill() override;
    void stroke() override;
    void clip() override;
    void fillRect(double x, double y, double w, double h) override;
    void clearRect(double x, double y, double w, double h) override;

    void setGlobalAlpha(double a) override;
    double globalAlpha() const override;
    void setShadow(const rt::Color& c, double blur, double offsetX, double offsetY) override;

    void fillText(const std::string& utf8, double x, double y, const rt::Font& f,
                  rt::TextAlign align = rt::TextAlign::Left) override;
    double measureText(const std::string& utf8, const rt::Font& f) override;

    void drawImage(const rt::Image& img, double x, double y, double w, double h) override;

    std::unique_ptr<rt::Layer> createLayer(int pixelWidth, int pixelHeight) override;
    // Low quality: gradients are painted at half resolution and smoothed up (text already
    // stands on whole device pixels at either quality).
    void setLowQuality(bool on) override { lowQuality_ = on; }
    bool lowQuality() const { return lowQuality_; }
    void drawLayer(rt::Layer& layer, double x, double y, double w, double h) override;

  private:
    struct State {
        rt::Paint fill = rt::Color{0, 0, 0, 1};
        rt::Paint stroke = rt::Color{0, 0, 0, 1};
        double lineWidth = 1;
        rt::LineCap cap = rt::LineCap::Butt;
        rt::LineJoin join = rt::LineJoin::Miter;
        std::vector<double> dash;
        double alpha = 1;
        rt::Color shadowColor{0, 0, 0, 0};
        double shadowBlur = 0, shadowX = 0, shadowY = 0;
        rt::Matrix m;             // user space to base space
        bool degenerate = false;  // the transform cannot be inverted: nothing is drawn
    };

    void applyMatrix();
    void setSource(const rt::Paint& p, double alphaScale);
    void applyLineStyle();
    bool shadowOn() const;
    void drawShadow(bool stroking);
    PangoLayout* layoutFor(const std::string& utf8, const rt::Font& f);
    void fillPath(bool preserve);
    bool fillFromStrip(const rt::Gradient& g);
    bool fillFromCache(const rt::Gradient& g);
    bool fillAtHalfResolution(const rt::Gradient& g, const cairo_matrix_t& m, int ix, int iy, int ex, int ey);
    void paintSurface(cairo_surface_t* s, int pw, int ph, double x, double y, double w, double h, bool opaque = false);

    cairo_t* cr_;
    cairo_matrix_t base_;
    State st_;
    std::vector<State> stack_;
    PangoLayout* layout_ = nullptr;
    std::unique_ptr<GradientCache> gradients_;
    int lastUnknown_ = 0;
    bool lowQuality_ = false;
};

}  // namespace platform::cairo
