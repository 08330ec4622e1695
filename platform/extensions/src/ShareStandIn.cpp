#include "ShareStandIn.h"

#include "CallArgs.h"
#include "rt/App.h"
#include "rt/Dialogs.h"
#include "rt/Log.h"

namespace platform::extensions {
rt::Json ShareStandIn::call(const std::string& fn, const std::vector<rt::Json>& args) {
    if (fn == "isSupported") return true;
    if (fn == "shareText") {
        rt::setClipboardText(textAt(args, 1));
        rt::Dialogs::toast("Copied to clipboard");
    } else if (fn == "shareImage") {
        rt::setClipboardText(textAt(args, 1));
        rt::Dialogs::toast("Copied to clipboard");
    } else if (fn == "sendSMS") {
        rt::Dialogs::toast("Text message to " + textAt(args, 0));
    } else if (fn == "toast") {
        const bool longDisplay = args.size() > 1 && args[1].is_boolean() && args[1].get<bool>();
        rt::Dialogs::toast(textAt(args, 0), longDisplay ? 3500 : 2000);
    } else {
        rt::logLine("share: unknown function " + fn);
    }
    return nullptr;
}

}  // namespace platform::extensions
