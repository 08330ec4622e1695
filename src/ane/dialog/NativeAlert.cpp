/*
 * Shows an alert with a free number of buttons by handing its texts and callback to askDialog.
 */
#include "ane/dialog/NativeAlert.h"

#include "ane/dialog/DialogProtocol.h"
#include "ane/dialog/PendingDialog.h"
#include "rt/Function.h"

namespace ane {

bool NativeAlert::isSupported() { return dialogAvailable(DialogProtocol::ALERT_ID); }

bool NativeAlert::show(const std::string& message, const std::string& title, const std::vector<std::string>& labels,
                       rt::Function<void(int index)> onPress) {
    // The labels travel as one nested array, so the argument count stays three however many
    // buttons there are.
    return askDialog(DialogProtocol::ALERT_ID, DialogProtocol::showAlert, {message, title, rt::Json(labels)},
                     std::move(onPress));
}

}  // namespace ane
