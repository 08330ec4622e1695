/*
 * Both dialogs hand the shared native alert a list of labels and a list of actions that match by
 * position.
 */
#include "model/ane/AneUtil.h"

#include "model/ane/MyDialogForIosAndAndroid.h"
#include "rt/App.h"
#include "utils/ShareUtil.h"
#include "rt/Function.h"

namespace model {

void AneUtil::exitGame() {
    // The null third action belongs to "No", which has nothing to run.
    MyDialogForIosAndAndroid::getInstance().showAlert(
        "Quit Game", "Are you sure you want quit the game?", {"More Games", "Yes", "No"},
        {[] { utils::ShareUtil::MOREGAMES(); }, [] { rt::App::instance().exit(); }, nullptr});
}

void AneUtil::showDialog(const std::string& title, const std::string& message, const std::string& labelA,
                         const std::string& labelB, rt::Function<void()> funcA, rt::Function<void()> funcB) {
    // B precedes A in both lists; reordering one alone would swap the actions.
    MyDialogForIosAndAndroid::getInstance().showAlert(title, message, {labelB, labelA},
                                                      {std::move(funcB), std::move(funcA)});
}

}  // namespace model
