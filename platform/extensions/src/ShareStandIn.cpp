/*
 * Turns calls by function name into share panel requests and toasts; a name it doesn't know is
 * only logged. The panel is reached through free functions and not owned here, so both the
 * destructor and dispose() close it.
 */
#include "ShareStandIn.h"

#include "CallArgs.h"
#include "SharePanel.h"
#include "rt/Dialogs.h"
#include "rt/Log.h"

namespace platform::extensions {

ShareStandIn::~ShareStandIn() { closeSharePanel(); }

void ShareStandIn::dispose() { closeSharePanel(); }

rt::Json ShareStandIn::call(const std::string& fn, const std::vector<rt::Json>& args) {
    if (fn == "isSupported") return true;
    if (fn == "shareText") {
        // (subject, text, chooser title)
        openSharePanel({textAt(args, 0), textAt(args, 1), textAt(args, 2)});
    } else if (fn == "shareImage") {
        // Four texts; the panel offers the second, as for a text.
        openSharePanel({textAt(args, 0), textAt(args, 1), textAt(args, 2)});
    } else if (fn == "sendSMS") {
        rt::Dialogs::toast("Text message to " + textAt(args, 0));
    } else if (fn == "toast") {
        // A missing or non-boolean second argument counts as false and gives the 2000 ms toast.
        const bool longDisplay = args.size() > 1 && args[1].is_boolean() && args[1].get<bool>();
        rt::Dialogs::toast(textAt(args, 0), longDisplay ? 3500 : 2000);
    } else {
        rt::logLine("share: unknown function " + fn);
    }
    // Unknown names answer null too, so a caller can't tell them from handled ones.
    return nullptr;
}

}  // namespace platform::extensions
