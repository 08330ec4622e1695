#pragma once
// rt::Canvas for the browser. Implements every drawing call by recording it into one command
// buffer per frame, replayed by a single call into JavaScript (a call per operation would cost
// more than the drawing). Layers are offscreen canvases on the page, drawn into through the same
// buffer. Transform and alpha are tracked here as well, since the renderer reads them back.
// Does not: read pixels back, or draw images wider or taller than 4096 pixels.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/Canvas.h"

namespace platform::web {

// The frame's commands, shared by the main canvas and every layer canvas.
class CommandBuffer {
  public:
    std::vector<double> ops;
    std::string strings;
    int target = 0;  // canvas the next command draws on (0: the main canvas)

    void select(int canvasId);
    void op(int code) { ops.push_back(code); }
    void num(double v) { ops.push_back(v); }
    void text(const std::string& s);  // offset and length in the blob
    // Hands the commands to the page and starts a new buffer.
    void flush();
    bool empty() const { return ops.empty(); }
};

class WebCanvas : public rt::Canvas {
  public:
    RT_KIND(WebCanvas, rt::Canvas)
    WebCanvas(std::shared_ptr<CommandBuffer> buffer, int canvasId);
    ~WebCanvas() override;

    void save() override;
    void restore() override;
    void translate(double x, double y) override;
    void scale(double sx, double sy) override;
    void rotate(double radians) override;
    void transform(const rt::Matrix& m) override;
    void setTransform(const rt::Matrix& m) override;
    rt::Matrix currentTransform() const override { return state_.back().m; }

    void beginPath() override;
    void closePath() override;
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void quadraticCurveTo(double cx, double cy, double x, double y) override;
    void bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) override;
    void arc(double cx, double cy, double r, double a0, double a1, bool anticlockwise) override;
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
    double globalAlpha() const override { return state_.back().alpha; }
    void setShadow(const rt::Color& c, double blur, double offsetX, double offsetY) override;

    void fillText(const std::string& utf8, double x, double y, const rt::Font& f, rt::TextAlign align) override;
    double measureText(const std::string& utf8, const rt::Font& f) override;

    void drawImage(const rt::Image& img, double x, double y, double w, double h) override;

    std::unique_ptr<rt::Layer> createLayer(int pixelWidth, int pixelHeight) override;
    void drawLayer(rt::Layer& layer, double x, double y, double w, double h) override;

    // The CSS font text for a font.
    static std::string cssFont(const rt::Font& f);
    // Forgets uploaded pictures not drawn for a while (call once per frame).
    static void endFrame();

  private:
    struct State {
        rt::Matrix m;
        double alpha = 1;
    };
    void op(int code);
    void sendTransform();
    void paint(int colorOp, const rt::Paint& p);

    std::shared_ptr<CommandBuffer> buf_;
    int id_;
    std::vector<State> state_{State{}};
};

}  // namespace platform::web
