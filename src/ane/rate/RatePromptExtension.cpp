/*
 * Passes rate prompt requests to a native extension through one shared instance. The constructor
 * opens the context once, and a null ext_ afterwards means the extension did not open: the
 * requests then do nothing and the rated query answers false. The instance stays in slot() until
 * resetForTest disposes its context and drops it.
 */
#include "ane/rate/RatePromptExtension.h"

#include "app/RegisterReset.h"

namespace ane {
namespace {

std::shared_ptr<RatePromptExtension>& slot() {
    static std::shared_ptr<RatePromptExtension> instance;
    return instance;
}

}  // namespace

RatePromptExtension::RatePromptExtension() : ext_(rt::ExtensionContext::create(EXTENSION_ID, "")) {}

std::shared_ptr<RatePromptExtension> RatePromptExtension::getInstance() {
    // The constructor is private, so std::make_shared could not reach it; the object is created
    // with new inside this member.
    if (!slot()) slot().reset(new RatePromptExtension());
    return slot();
}

void RatePromptExtension::resetForTest() {
    // Both tests are needed, as an instance exists even where its extension did not open.
    if (slot() && slot()->ext_) slot()->ext_->dispose();
    slot().reset();
}

namespace {
IRONHOLD_REGISTER_RESET(&RatePromptExtension::resetForTest)
}  // namespace

void RatePromptExtension::create(const std::string& appStoreId, const std::string& title, const std::string& message,
                                 const std::string& rateLabel, const std::string& remindLabel,
                                 const std::string& cancelLabel, int usesUntilPrompt, int eventsUntilPrompt,
                                 int daysUntilPrompt) {
    if (ext_)
        ext_->call(fnCreate, {appStoreId, title, message, rateLabel, remindLabel, cancelLabel, usesUntilPrompt,
                              eventsUntilPrompt, daysUntilPrompt});
}

void RatePromptExtension::reportLaunch() {
    if (ext_) ext_->call(fnLaunched);
}

// False also covers an extension that did not open and a reply that is not a boolean, so it does
// not prove that the version is unrated.
bool RatePromptExtension::isRatedCurrentVersion() {
    if (!ext_) return false;
    const rt::Json r = ext_->call(fnRated);
    return r.is_boolean() && r.get<bool>();
}

void RatePromptExtension::showRatingPrompt(const std::string& title, const std::string& message,
                                           const std::string& rateLabel, const std::string& remindLabel,
                                           const std::string& cancelLabel) {
    if (ext_) ext_->call(fnShow, {title, message, rateLabel, remindLabel, cancelLabel});
}

}  // namespace ane
