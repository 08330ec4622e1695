#pragma once
// The platform's rate-the-app prompt: set up with its texts per language, told of every launch.
namespace utils {

struct RateUtil_dovo_ane {
    static void init();
    static void onAppActivate();
    static void resetForTest();
};

}  // namespace utils
