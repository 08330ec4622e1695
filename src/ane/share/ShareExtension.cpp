/*
 * Forwards share, SMS and toast requests to a native extension whose context the single instance
 * in slot() opens on construction. Each request checks ext_ first and does nothing when it is
 * null, either because opening failed or because dispose has run.
 */
#include "ane/share/ShareExtension.h"

#include "app/RegisterReset.h"

namespace ane {
namespace {

std::shared_ptr<ShareExtension>& slot() {
    static std::shared_ptr<ShareExtension> instance;
    return instance;
}

}  // namespace

ShareExtension::ShareExtension() : ext_(rt::ExtensionContext::create(EXTENSION_ID, "")) {}

std::shared_ptr<ShareExtension> ShareExtension::getInstance() {
    if (!slot()) slot().reset(new ShareExtension());
    return slot();
}

void ShareExtension::resetForTest() {
    if (slot()) slot()->dispose();
    slot().reset();
}

namespace {
IRONHOLD_REGISTER_RESET(&ShareExtension::resetForTest)
}  // namespace

void ShareExtension::shareText(const std::string& title, const std::string& message, const std::string& label) {
    if (ext_) ext_->call(fnShareText, {title, message, label});
}

void ShareExtension::shareImage(const std::string& a, const std::string& b, const std::string& c,
                                const std::string& d) {
    if (ext_) ext_->call(fnShareImage, {a, b, c, d});
}

void ShareExtension::sendSMS(const std::string& number, const std::string& text) {
    if (ext_) ext_->call(fnSendSMS, {number, text});
}

void ShareExtension::toast(const std::string& text, bool longDisplay) {
    if (ext_) ext_->call(fnToast, {text, longDisplay});
}

// Clearing ext_ makes isSupported false and a second dispose harmless. The instance stays in
// slot(), so getInstance returns this closed one until resetForTest drops it.
void ShareExtension::dispose() {
    if (ext_) ext_->dispose();
    ext_.reset();
}

}  // namespace ane
