// Picture decoding and encoding: round trips, and refusal of anything that is not a picture
// (downloads are untrusted input).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "PixelProbe.h"
#include "platform/cairo/ImageCodec.h"

using namespace gfxtest;
using namespace platform::cairo;

namespace {

// Flat areas of known colour are drawn, encoded and decoded again, then compared pixel by pixel
// for PNG and at chosen points for JPEG. Damaged or foreign bytes are fed to the same decoder,
// which must answer with null. The picture has one half transparent corner, so alpha is tested
// too.
rt::Image testPicture(int w, int h) {
    SurfaceCanvas s(w, h);
    auto& c = s.canvas();
    c.setFill(rt::Color::rgb(0x2060A0));
    c.fillRect(0, 0, w, h);
    c.setFill(rt::Color::rgb(0xF0C020));
    c.fillRect(0, 0, w / 2.0, h / 2.0);
    c.setFill(rt::Color::rgb(0xFFFFFF, 0.5));  // half transparent corner
    // Clears before the white goes on: painted over the opaque blue, it would give an opaque mix
    // and no translucency. Both rectangles run past the edges and are cut there.
    c.clearRect(w * 0.75, h * 0.75, w, h);
    c.fillRect(w * 0.75, h * 0.75, w, h);
    return s.toImage();
}

TEST(Png, RoundTripKeepsEveryPixel) {
    rt::Image img = testPicture(64, 48);
    std::string bytes = encodePng(img);
    ASSERT_FALSE(bytes.empty());
    auto back = decodeImage(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 64);
    EXPECT_EQ(back->height, 48);
    int off = 0;
    for (size_t i = 0; i < img.pixels.size(); ++i)
        if (!near(back->pixels[i], img.pixels[i], 1)) ++off;  // unpremultiply rounding
    EXPECT_EQ(off, 0);
}

TEST(Png, WritesAFileThatDecodes) {
    std::string path = ::testing::TempDir() + "gfx_codec_test.png";
    ASSERT_TRUE(writePng(testPicture(20, 10), path));
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    auto img = decodeImage(ss.str());
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 20);
    std::ifstream tmp(path + ".tmp");
    EXPECT_FALSE(tmp.good()) << "temporary file left behind";
    std::remove(path.c_str());
    // The folder does not exist, so the failure must come back as false.
    EXPECT_FALSE(writePng(testPicture(4, 4), "/nonexistent-folder/x.png"));
}

std::string pngWithSize(std::uint32_t w, std::uint32_t h) {
    std::string b = encodePng(testPicture(4, 4));
    for (int i = 0; i < 4; ++i) {
        // A PNG has its width at byte 16 and its height at byte 20, after the signature and the
        // chunk's length and type, highest byte first: 100000 is stored as 00 01 86 A0.
        b[16 + i] = static_cast<char>(w >> (24 - 8 * i));
        b[20 + i] = static_cast<char>(h >> (24 - 8 * i));
    }
    return b;
}

TEST(Decode, RefusesWhatIsNoPicture) {
    std::string png = encodePng(testPicture(16, 16));
    std::string jpeg = encodeJpeg(testPicture(16, 16), 80);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"html", "<html><body>404 Not Found</body></html>"},
        {"png signature only", png.substr(0, 8)},
        {"truncated png", png.substr(0, png.size() / 2)},
        {"png with a huge declared size", pngWithSize(100000, 100000)},
        {"png with zero width", pngWithSize(0, 4)},
        {"jpeg marker then junk", std::string("\xFF\xD8\xFF\xE0", 4) + std::string(200, 'x')},
        {"truncated jpeg header", jpeg.substr(0, 20)},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeImage(c.bytes), nullptr) << c.name;
}

TEST(Jpeg, ShareSizedRoundTrip) {
    if (!jpegSupported()) GTEST_SKIP() << "built without libjpeg";
    rt::Image img = testPicture(500, 700);
    std::string bytes = encodeJpeg(img, 70);
    ASSERT_FALSE(bytes.empty());
    // Three bytes for each of 350000 pixels make 1050000, so the limit is 105000 bytes.
    EXPECT_LT(bytes.size(), 500u * 700u * 3u / 10u) << "quality 70 should compress a flat picture well";
    auto back = decodeImage(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 500);
    EXPECT_EQ(back->height, 700);
    // Colours survive within JPEG's error, away from edges; the translucent corner comes out
    // over white.
    EXPECT_TRUE(near(back->pixels[100 * 500 + 100], 0xFFF0C020, 10));
    EXPECT_TRUE(near(back->pixels[400 * 500 + 300], 0xFF2060A0, 10));
    // Pixels are stored row by row, hence row * 500 + column. The corner starts at column 375 and
    // row 525.
    EXPECT_TRUE(near(back->pixels[650 * 500 + 450], 0xFFFFFFFF, 10));
}

}  // namespace
