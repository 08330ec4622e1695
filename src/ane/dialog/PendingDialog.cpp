/*
 * Opens a context per dialog, sends the show call and routes the answer back to the caller's
 * callback. The map in pending() holds the owning reference from askDialog until the answer or
 * resetPendingDialogs removes it, so several dialogs can wait at once.
 */
#include "ane/dialog/PendingDialog.h"

#include <map>
#include <memory>

#include "ane/dialog/DialogProtocol.h"
#include "ane/ad/BridgeValues.h"
#include "rt/Extension.h"
#include "rt/Function.h"
#include "app/RegisterReset.h"

namespace ane {
namespace {

std::map<rt::ExtensionContext*, std::shared_ptr<rt::ExtensionContext>>& pending() {
    static std::map<rt::ExtensionContext*, std::shared_ptr<rt::ExtensionContext>> m;
    return m;
}

}  // namespace

bool dialogAvailable(const std::string& extensionId) {
    const rt::ExtensionRegistry& reg = rt::ExtensionRegistry::instance();
    return reg.enabled() && reg.has(extensionId);
}

bool askDialog(const std::string& extensionId, const std::string& function, std::vector<rt::Json> args,
               rt::Function<void(int index)> onAnswer) {
    std::shared_ptr<rt::ExtensionContext> ctx = rt::ExtensionContext::create(extensionId, "");
    if (!ctx) return false;
    // The listener belongs to the context, so capturing a shared pointer in it would make the
    // context own itself and never be freed.
    std::weak_ptr<rt::ExtensionContext> weak = ctx;
    auto handler = std::make_shared<rt::Function<void(int)>>(std::move(onAnswer));
    ctx->addEventListener(rt::ev::Status, [weak, handler](rt::Event& e) {
        if (e.code != DialogProtocol::ANSWER) return;
        auto self = weak.lock();
        // The delivery step holds the context while this runs; closing it here is safe.
        if (self) {
            // The entry goes before the callback runs, so a callback that opens another dialog or
            // reads pendingDialogCount no longer finds this one.
            pending().erase(self.get());
            self->dispose();
        }
        if (*handler) (*handler)(dimensionFromText(e.level));
    });
    // Stored before the call: an answer that came during the call would otherwise find nothing to
    // erase, and the entry added afterwards would stay.
    pending()[ctx.get()] = ctx;
    ctx->call(function, args);
    return true;
}

int pendingDialogCount() { return static_cast<int>(pending().size()); }

void resetPendingDialogs() {
    for (auto& [raw, ctx] : pending()) {
        (void)raw;
        ctx->dispose();
    }
    pending().clear();
}

namespace {
IRONHOLD_REGISTER_RESET(&resetPendingDialogs)
}  // namespace

}  // namespace ane
