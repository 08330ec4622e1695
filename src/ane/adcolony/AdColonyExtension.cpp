/*
 * Wraps the AdColony extension: requests go straight to the native side, and its status events are
 * sent on to this object's listeners. When the extension could not be opened, or after dispose(),
 * requests do nothing and questions answer false.
 */
#include "ane/adcolony/AdColonyExtension.h"

#include "ane/adcolony/AdColonyFunNames.h"

namespace ane {

AdColonyExtension::AdColonyExtension() {
    ext_ = rt::ExtensionContext::create(EXTENSION_ID, "");
    if (ext_) {
        listener_ = ext_->addEventListener(rt::ev::Status, [this](rt::Event& s) {
            // Only the code and the level are copied into the new event; listeners see nothing
            // else of the native one.
            rt::Event e(rt::ev::Status);
            e.code = s.code;
            e.level = s.level;
            dispatchEvent(e);
        });
    }
}

AdColonyExtension::~AdColonyExtension() { dispose(); }

bool AdColonyExtension::isSupported() {
    if (!ext_) return false;
    const rt::Json r = ext_->call(AdColonyFunNames::isSupported);
    // A reply that is not a boolean counts as false.
    return r.is_boolean() && r.get<bool>();
}

void AdColonyExtension::configure(const std::string& appVersion, const std::string& appId, const std::string& zoneId) {
    if (ext_) ext_->call(AdColonyFunNames::configure, {appVersion, appId, zoneId});
}

bool AdColonyExtension::isVideoAvailable(const std::string& zoneId) {
    if (!ext_) return false;
    const rt::Json r = ext_->call(AdColonyFunNames::isVideoAvailable, {zoneId});
    return r.is_boolean() && r.get<bool>();
}

void AdColonyExtension::showVideoAd(const std::string& zoneId) {
    if (ext_) ext_->call(AdColonyFunNames::showVideoAd, {zoneId});
}

void AdColonyExtension::cancelAd(const std::string& zoneId) {
    if (ext_) ext_->call(AdColonyFunNames::cancelAd, {zoneId});
}

void AdColonyExtension::dispose() {
    if (!ext_) return;
    // The listener captures this, so it is removed before the context is closed and released. The
    // destructor comes through here too, and returns early after an explicit dispose().
    ext_->removeEventListener(rt::ev::Status, listener_);
    ext_->dispose();
    ext_.reset();
}

}  // namespace ane
