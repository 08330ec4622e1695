// Text field layout: where lines break, for spaced and unspaced scripts.
#include <gtest/gtest.h>

#include "rt/Display.h"
#include "support/NullCanvas.h"

namespace {

// A canvas where every character is 10 units wide; it records the lines drawn.
class MeasuringCanvas : public support::NullCanvas {
  public:
    // One entry per fillText call, in call order, so comparing it with the expected lines checks
    // both the breaks and their order.
    std::vector<std::string> lines;
    void fillText(const std::string& s, double, double, const rt::Font&, rt::TextAlign) override { lines.push_back(s); }
    double measureText(const std::string& s, const rt::Font&) override {
        double n = 0;
        // UTF-8 continuation bytes (10xxxxxx) are skipped, so the width counts characters and not
        // bytes: "привет" is 12 bytes but measures 60.
        for (unsigned char ch : s)
            if ((ch & 0xC0) != 0x80) n += 10;
        return n;
    }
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
    // Less the padding, 84 leaves room for 8 characters, 44 for 4 and 114 for 11. "hello world"
    // needs exactly 110, so that case also checks that a line which just fills the box is not
    // broken.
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
