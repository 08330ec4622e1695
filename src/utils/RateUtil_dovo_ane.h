#pragma once
// The platform's rate-the-app prompt: set up with its texts per language and the thresholds,
// told of the first activation of each run.
#include <string>

namespace utils {

struct RateUtil_dovo_ane {
    static std::string messageTitle;
    static std::string message;
    static std::string rateButtonLabel;
    static std::string remindButtonLabel;
    static std::string cancelButtonLabel;
    // The prompt was shown by show() in this run.
    static bool isAlreadyShow;

    static void init();
    static void onAppActivate();
    // Shows the prompt at once unless shown already in this run or the version was rated.
    static bool show();
    static void resetForTest();

  private:
    static bool isAlreadyOnLaunch;
};

}  // namespace utils
