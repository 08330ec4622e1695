/*
 * Connects a derived ad bridge to one native extension: status events from the extension go to
 * onAdHandler, and calls to it go through callNative. ext_ is the shared state, null when opening
 * failed or after closeExtension, and from then on calls return null and no device counts as
 * supported.
 */
#include "ane/ad/BridgeCore.h"

#include "ane/ad/BridgeEvent.h"
#include "rt/Device.h"
#include "rt/Log.h"

namespace ane {

BridgeCore::BridgeCore(std::string extensionId, std::string tag)
    : extensionId_(std::move(extensionId)), tag_(std::move(tag)) {
    ext_ = rt::ExtensionContext::create(extensionId_, "");
    if (ext_) {
        // The context is owned by this bridge and closed before it dies, so `this` outlives it.
        listener_ = ext_->addEventListener(rt::ev::Status, [this](rt::Event& e) { onAdHandler(e); });
    } else {
        trace({"extension not available", extensionId_});
    }
}

BridgeCore::~BridgeCore() { closeExtension(); }

bool BridgeCore::isAndroid() const { return rt::device().manufacturer.find("Android") != std::string::npos; }
bool BridgeCore::isIOS() const { return rt::device().manufacturer.find("iOS") != std::string::npos; }

bool BridgeCore::commonSupportDevice() const { return (isIOS() || isAndroid()) && ext_ != nullptr; }

void BridgeCore::storeKeys(std::optional<AdKeys>& named, const std::string& appID,
                           const std::optional<std::string>& key) {
    const AdKeys keys{appID, key};
    // The named pair is replaced each time, the others only while empty: storing interstitial keys
    // first fills all three, and storing banner keys later changes the banner pair alone.
    named = keys;
    for (std::optional<AdKeys>* pair : {&bannerKeys, &moreAppKeys, &interstitialKeys}) {
        if (!*pair) *pair = keys;
    }
}

rt::Json BridgeCore::callNative(const std::string& function, std::vector<rt::Json> args) {
    if (!ext_) return nullptr;
    return ext_->call(function, args);
}

void BridgeCore::trace(std::initializer_list<std::string> values) const {
    if (!enableTrace) return;
    std::string line = tag_ + "\t";
    for (const std::string& v : values) line += v + "\t";
    rt::logLine(line);
}

void BridgeCore::closeExtension() {
    if (!ext_) return;
    // Removed before dispose() so that a status sent during closing no longer reaches onAdHandler.
    // The reset then makes a repeated call, such as the destructor's after an explicit dispose,
    // return at once.
    ext_->removeEventListener(rt::ev::Status, listener_);
    ext_->dispose();
    ext_.reset();
}

void BridgeCore::passOn(const rt::Event& status) {
    BridgeEvent e(status.code, status.level, status.level);
    dispatchEvent(e);
}

}  // namespace ane
