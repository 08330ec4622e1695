#pragma once
// The quit dialog of the back key and a general two-button dialog, on the native alert.
#include <functional>
#include <string>

namespace model {

struct AneUtil {
    // Opens the quit dialog: "More Games", "Yes" (exits the app), "No".
    static void exitGame();
    // A two-button dialog: label B stands on the first button, A on the second; each label keeps
    // its own action.
    static void showDialog(const std::string& title, const std::string& message, const std::string& labelA,
                           const std::string& labelB, std::function<void()> funcA = nullptr,
                           std::function<void()> funcB = nullptr);
};

}  // namespace model
