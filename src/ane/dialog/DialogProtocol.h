#pragma once
// The native dialogs' extensions. Each dialog opens its own context; the pressed button comes
// back as the status code ANSWER with the button's index (from 0) as the level text.
namespace ane {

struct DialogProtocol {
    static constexpr const char* ALERT_ID = "com.vex.ane.dialog.alert";
    static constexpr const char* TWO_BUTTON_ID = "com.vex.ane.dialog.twobutton";
    static constexpr const char* ANSWER = "answer";
    // Native alert: message, title, labels (array).
    static constexpr const char* showAlert = "showAlert";
    // Two-button alert: title, message, first label, second label.
    static constexpr const char* showTwoButton = "show";
    static constexpr const char* isSupported = "isSupported";
};

}  // namespace ane
