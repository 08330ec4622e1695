#pragma once
// Opens one dialog context, sends the show call and keeps the context until its answer arrives.
#include "rt/Function.h"
#include <string>
#include <vector>

#include "rt/Json.h"

namespace ane {

// False (nothing shown) when the extension is not available on this device.
bool askDialog(const std::string& extensionId, const std::string& function, std::vector<rt::Json> args,
               rt::Function<void(int index)> onAnswer);
// Whether the dialog extension of this id can open here (no native call).
bool dialogAvailable(const std::string& extensionId);
// Dialogs still waiting for an answer.
int pendingDialogCount();
void resetPendingDialogs();

}  // namespace ane
