/*
 * Turns one alert call into a runtime dialog. The call itself returns null; the pressed button is
 * reported through the emit function.
 */
#include "DialogStandIns.h"

#include "CallArgs.h"
#include "Protocol.h"
#include "rt/Dialogs.h"
#include "rt/Log.h"

namespace platform::extensions {
rt::Json AlertStandIn::call(const std::string& fn, const std::vector<rt::Json>& args) {
    if (fn == "isSupported") return true;
    rt::DialogSpec dialog;
    if (!twoButton_ && fn == "showAlert") {
        dialog.message = textAt(args, 0);
        dialog.title = textAt(args, 1);
        // A label that is not text is shown as its JSON form rather than skipped, so the reported
        // index still matches the caller's list.
        if (args.size() > 2 && args[2].is_array())
            for (const rt::Json& l : args[2]) dialog.buttons.push_back(l.is_string() ? l.get<std::string>() : l.dump());
    } else if (twoButton_ && fn == "show") {
        dialog.title = textAt(args, 0);
        dialog.message = textAt(args, 1);
        for (std::size_t i = 2; i < 4; ++i) dialog.buttons.push_back(textAt(args, i));
    } else {
        rt::logLine("alert: unknown function " + fn);
        return nullptr;
    }
    // A dialog without buttons could never close.
    if (dialog.buttons.empty()) dialog.buttons.push_back("OK");
    // The handler holds its own copy, so an answer does not need this object to be alive still.
    Emit emit = emit_;
    dialog.onAnswer = [emit](int index, const std::string&) {
        if (emit) emit(protocol::DIALOG_ANSWER, std::to_string(index));
    };
    rt::Dialogs::show(std::move(dialog));
    return nullptr;
}

}  // namespace platform::extensions
