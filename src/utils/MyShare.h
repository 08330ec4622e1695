#pragma once
// The game's side of the Android share extension: every call passes its arguments unchanged,
// in the same order; drawScreen saves a picture of the stage for sharing.
#include <string>

namespace utils {

class MyShare {
  public:
    static constexpr int SHOT_WIDTH = 500, SHOT_HEIGHT = 700, SHOT_QUALITY = 70;
    static constexpr const char* SHOT_FILE = "image_for_share.jpg";

    static MyShare& getInstance();

    void initialize() {}
    void shareText(const std::string& title, const std::string& message, const std::string& label);
    void shareImage(const std::string& a, const std::string& b, const std::string& c, const std::string& d);
    void sendSMS(const std::string& number, const std::string& text = "");
    void toast(const std::string& text, bool longDisplay = false);
    void dispose();
    // Draws the stage into a 500 by 700 picture over a transparent background and writes it
    // as JPEG (quality 70) into the data folder; the file's path, or "" when it was not written.
    std::string drawScreen();

  private:
    MyShare() = default;
};

}  // namespace utils
