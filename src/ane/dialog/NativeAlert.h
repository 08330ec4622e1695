#pragma once
// The native alert dialog: a title, a message and any number of labelled buttons; reports the
// index of the pressed button.
#include "rt/Function.h"
#include <string>
#include <vector>

namespace ane {

struct NativeAlert {
    static bool isSupported();
    // Opens a new dialog (message, title, labels, as the extension takes them). False and
    // nothing shown when the platform has no native alert.
    static bool show(const std::string& message, const std::string& title, const std::vector<std::string>& labels,
                     rt::Function<void(int index)> onPress);
};

}  // namespace ane
