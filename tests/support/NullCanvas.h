/*
 * Implements the canvas with empty bodies, so that code which draws can run with no picture being
 * made. Nothing is recorded: transforms, alpha, paths and styles that are set leave no trace, and
 * the getters answer fixed values. A test that depends on such state has to override the setter
 * and the getter together.
 */
#pragma once
// A canvas that draws nothing: tests derive from it and override only what they watch.
#include <memory>
#include <string>
#include <vector>

#include "rt/Canvas.h"

namespace support {

class NullCanvas : public rt::Canvas {
  public:
    void save() override {}
    void restore() override {}
    void translate(double, double) override {}
    void scale(double, double) override {}
    void rotate(double) override {}
    void transform(const rt::Matrix&) override {}
    void setTransform(const rt::Matrix&) override {}
    // A default matrix, whatever translate, scale or setTransform were given before.
    rt::Matrix currentTransform() const override { return {}; }
    void beginPath() override {}
    void closePath() override {}
    void moveTo(double, double) override {}
    void lineTo(double, double) override {}
    void quadraticCurveTo(double, double, double, double) override {}
    void bezierCurveTo(double, double, double, double, double, double) override {}
    void arc(double, double, double, double, double, bool) override {}
    void ellipse(double, double, double, double) override {}
    void rect(double, double, double, double) override {}
    void roundRect(double, double, double, double, double) override {}
    void setFill(const rt::Paint&) override {}
    void setStroke(const rt::Paint&) override {}
    void setLineWidth(double) override {}
    void setLineCap(rt::LineCap) override {}
    void setLineJoin(rt::LineJoin) override {}
    void setLineDash(const std::vector<double>&) override {}
    void fill() override {}
    void stroke() override {}
    void clip() override {}
    void fillRect(double, double, double, double) override {}
    void clearRect(double, double, double, double) override {}
    void setGlobalAlpha(double) override {}
    // Stays 1 even after setGlobalAlpha(0.5), so code that multiplies the current alpha starts
    // from 1 each time.
    double globalAlpha() const override { return 1; }
    void setShadow(const rt::Color&, double, double, double) override {}
    void fillText(const std::string&, double, double, const rt::Font&, rt::TextAlign) override {}
    // Text of any length measures 0, so wrapping or centring by width needs an override to be
    // tested.
    double measureText(const std::string&, const rt::Font&) override { return 0; }
    void drawImage(const rt::Image&, double, double, double, double) override {}
    // Gives no layer: a test of code that uses the layer without a null check must override this.
    std::unique_ptr<rt::Layer> createLayer(int, int) override { return nullptr; }
    void drawLayer(rt::Layer&, double, double, double, double) override {}
};

}  // namespace support
