// Text field layout: where lines break, for spaced and unspaced scripts.
#include <gtest/gtest.h>

#include "rt/Display.h"

namespace {

// A canvas where every character is 10 units wide; it records the lines drawn.
class MeasuringCanvas : public rt::Canvas {
  public:
    std::vector<std::string> lines;
    void save() override {}
    void restore() override {}
    void translate(double, double) override {}
    void scale(double, double) override {}
    void rotate(double) override {}
    void transform(const rt::Matrix&) override {}
    void setTransform(const rt::Matrix&) override {}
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
    double globalAlpha() const override { return 1; }
    void setShadow(const rt::Color&, double, double, double) override {}
    void fillText(const std::string& s, double, double, const rt::Font&, rt::TextAlign) override { lines.push_back(s); }
    double measureText(const std::string& s, const rt::Font&) override {
        double n = 0;
        for (unsigned char ch : s)
            if ((ch & 0xC0) != 0x80) n += 10;
        return n;
    }
    void drawImage(const rt::Image&, double, double, double, double) override {}
    std::unique_ptr<rt::Layer> createLayer(int, int) override { return nullptr; }
    void drawLayer(rt::Layer&, double, double, double, double) override {}
};

using Lines = std::vector<std::string>;

TEST(TextFieldTest, LinesBreakBetweenWordsOrCharacters) {
    struct Case {
        const char* what;
        std::string text;
        double width;  // 4 units of it are padding
        bool multiline;
        Lines lines;
    };
    const Case cases[] = {
        {"words", "hello world foo", 84, true, {"hello", "world", "foo"}},
        {"fits on one line", "hello world", 114, true, {"hello world"}},
        {"Chinese breaks between characters", "你好世界再见", 44, true, {"你好世界", "再见"}},
        {"Russian keeps words whole", "привет мир", 84, true, {"привет", "мир"}},
        {"a word wider than the box", "abcdefghijkl", 84, true, {"abcdefgh", "ijkl"}},
        {"newlines", "a\nb\r\nc", 84, true, {"a", "b", "c"}},
        {"single line does not wrap", "hello world foo", 84, false, {"hello world foo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rt::TextField t;
        t.multiline = c.multiline;
        t.setSize(c.width, 200);
        t.setText(c.text);
        MeasuringCanvas canvas;
        t.drawSelf(canvas);
        EXPECT_EQ(canvas.lines, c.lines);
    }
}

TEST(TextFieldTest, LinesBelowTheBoxAreNotDrawn) {
    rt::TextField t;
    rt::TextFormat f;
    f.size = 16;  // lines 20 units apart
    t.setFormat(f);
    t.setSize(200, 30);
    t.setText("one\ntwo\nthree\nfour");
    MeasuringCanvas canvas;
    t.drawSelf(canvas);
    EXPECT_EQ(canvas.lines, (Lines{"one", "two"}));
}

}  // namespace
