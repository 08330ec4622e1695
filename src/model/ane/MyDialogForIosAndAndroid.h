#pragma once
// The native alert dialog: each showAlert opens a new dialog and runs the action at the index of
// the pressed button. Where the platform has no native alert nothing shows and nothing runs.
#include "rt/Function.h"
#include <string>
#include <vector>

#include "model/ane/Ane.h"

namespace model {

class MyDialogForIosAndAndroid : public Ane {
  public:
    static MyDialogForIosAndAndroid& getInstance();

    // btns: labels in order; funcs: an action per label in the same order (optional; an empty
    // or missing entry only closes the dialog).
    void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& btns,
                   const std::vector<rt::Function<void()>>& funcs = {});
};

}  // namespace model
