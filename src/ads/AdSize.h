#pragma once
// A banner size; the slot constants index an adapter's table of banner sizes.
namespace ads {

class AdSize {
  public:
    static constexpr int PHONE_PORTRAIT = 0;
    static constexpr int PHONE_LANDSCAPE = 1;
    static constexpr int PAD_PORTRAIT = 2;
    static constexpr int PAD_LANDSCAPE = 3;
    static constexpr int IAB_MRECT = 4;

    AdSize() = default;
    AdSize(int w, int h) : width_(w), height_(h) {}
    int width() const { return width_; }
    int height() const { return height_; }
    void setWidth(int w) { width_ = w; }
    void setHeight(int h) { height_ = h; }
    // False for no size; true when width and height both match.
    bool equals(const AdSize* other) const {
        return other != nullptr && other->width_ == width_ && other->height_ == height_;
    }

  private:
    int width_ = 320;
    int height_ = 50;
};

}  // namespace ads
