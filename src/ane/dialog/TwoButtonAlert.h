#pragma once
// The two-button alert of the prompts: a title, a message and two labelled buttons, each with
// its own action ("first" is the first button handed over).
#include "rt/Function.h"
#include <string>

namespace ane {

struct TwoButtonAlert {
    static bool isSupported();
    // False and nothing shown (no action runs) when the platform has no two-button alert.
    static bool show(const std::string& title, const std::string& message, const std::string& firstLabel,
                     rt::Function<void()> firstAction, const std::string& secondLabel,
                     rt::Function<void()> secondAction);
};

}  // namespace ane
