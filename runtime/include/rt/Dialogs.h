#pragma once
// Modal alerts drawn by the runtime above the stage (the native alert and the two-button alert
// of a phone). One is open at a time; a newer one waits until the open one is answered.
#include "rt/Function.h"
#include <string>
#include <vector>

namespace rt {

struct DialogSpec {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // left to right
    // Called with the index of the pressed button (in a later turn than the press).
    rt::Function<void(int index, const std::string& label)> onAnswer;
};

class Dialogs {
  public:
    static void show(DialogSpec spec);
    static bool isOpen();
    static const DialogSpec* current();
    // Presses the button with this label on the open dialog; false when there is none.
    static bool press(const std::string& label);
    // Short message that fades by itself ("Copied to clipboard").
    static void toast(const std::string& text, double ms = 2000);
    static std::string lastToast();
    static void reset();
};

}  // namespace rt
