#pragma once
// The quit dialog of the back key and a general two-button dialog, on the native alert.
#include "rt/Function.h"
#include <string>

namespace model {

struct AneUtil {
    // Opens the quit dialog: "More Games", "Yes" (exits the app), "No".
    static void exitGame();
    // A two-button dialog: label B stands on the first button, A on the second; each label keeps
    // its own action.
    static void showDialog(const std::string& title, const std::string& message, const std::string& labelA,
                           const std::string& labelB, rt::Function<void()> funcA = nullptr,
                           rt::Function<void()> funcB = nullptr);
};

}  // namespace model
