/*
 * Maps the index answered by a two-button dialog to one of two actions. askDialog does the opening
 * and waiting.
 */
#include "ane/dialog/TwoButtonAlert.h"

#include "ane/dialog/DialogProtocol.h"
#include "ane/dialog/PendingDialog.h"
#include "rt/Function.h"

namespace ane {

bool TwoButtonAlert::isSupported() { return dialogAvailable(DialogProtocol::TWO_BUTTON_ID); }

bool TwoButtonAlert::show(const std::string& title, const std::string& message, const std::string& firstLabel,
                          rt::Function<void()> firstAction, const std::string& secondLabel,
                          rt::Function<void()> secondAction) {
    return askDialog(DialogProtocol::TWO_BUTTON_ID, DialogProtocol::showTwoButton,
                     {title, message, firstLabel, secondLabel},
                     [firstAction, secondAction](int index) {
                         // Index 0 runs firstAction and 1 runs secondAction; another index, say 2,
                         // runs neither, and an empty action is skipped.
                         if (index == 0 && firstAction) firstAction();
                         if (index == 1 && secondAction) secondAction();
                     });
}

}  // namespace ane
