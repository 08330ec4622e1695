/*
 * Resets the process-wide state of the bridges one class at a time, then clears the pending
 * dialogs last. The list is kept by hand, so a singleton that is not named here keeps its state
 * after the call.
 */
#include "ane/ResetGlobals.h"

#include "ane/ad/Admob.h"
#include "ane/ad/Chartboost.h"
#include "ane/ad/Inmobi.h"
#include "ane/baidu/BaiduAd.h"
#include "ane/dialog/PendingDialog.h"
#include "ane/rate/RatePromptExtension.h"
#include "ane/share/ShareExtension.h"

namespace ane {

void resetGlobals() {
    Admob::resetForTest();
    Inmobi::resetForTest();
    Chartboost::resetForTest();
    BaiduAd::resetForTest();
    RatePromptExtension::resetForTest();
    ShareExtension::resetForTest();
    resetPendingDialogs();
}

}  // namespace ane
