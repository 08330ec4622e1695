/*
 * Hands a set of button labels to the native alert together with a callback that turns the
 * answered index back into one of the caller's actions.
 */
#include "model/ane/MyDialogForIosAndAndroid.h"

#include <memory>

#include "ane/dialog/NativeAlert.h"
#include "app/Log.h"
#include "rt/Function.h"

namespace model {

MyDialogForIosAndAndroid& MyDialogForIosAndAndroid::getInstance() {
    static MyDialogForIosAndAndroid instance;
    return instance;
}

void MyDialogForIosAndAndroid::showAlert(const std::string& title, const std::string& message,
                                         const std::vector<std::string>& btns,
                                         const std::vector<rt::Function<void()>>& funcs) {
    app::Log::traced("NativeAlert isSupported", ane::NativeAlert::isSupported());
    // The callback owns copies of both lists, so it stays valid even if it runs after showAlert
    // has returned.
    auto actions = std::make_shared<std::vector<rt::Function<void()>>>(funcs);
    auto labels = std::make_shared<std::vector<std::string>>(btns);
    ane::NativeAlert::show(message, title, btns, [actions, labels](int index) {
        // A negative index, one past the list or an empty function runs nothing: with two labels
        // and one action, index 1 is only traced.
        if (index >= 0 && static_cast<size_t>(index) < actions->size() && (*actions)[index]) (*actions)[index]();
        const std::string label =
            index >= 0 && static_cast<size_t>(index) < labels->size() ? (*labels)[index] : std::string();
        app::Log::traced("NativeAlert answer", index, label);
    });
}

}  // namespace model
