/*
 * Turns each analytics operation into a named call on one native extension context. Everything
 * passes through call(), which answers null once the context is gone, and the getters turn an
 * answer of the wrong type into false, 0 or an empty string. Callers thus need no check for a
 * missing extension.
 */
#include "model/ane/FlurryForwarder.h"

#include "model/ane/FlurryFunNames.h"

namespace model {

FlurryForwarder::FlurryForwarder() : ext_(rt::ExtensionContext::create(FlurryFunNames::EXTENSION_ID, "")) {}

// Closes the context if dispose() has not run. After dispose() the pointer is empty, so the
// context is not closed twice.
FlurryForwarder::~FlurryForwarder() {
    if (ext_) ext_->dispose();
}

// Dropping the pointer makes later operations do nothing. The context is not opened again, so a
// disposed forwarder stays silent.
void FlurryForwarder::dispose() {
    if (ext_) ext_->dispose();
    ext_.reset();
    Ane::dispose();
}

// The one place that tests for a missing context; new operations should go through here too.
rt::Json FlurryForwarder::call(const char* function, std::vector<rt::Json> args) {
    if (!ext_) return nullptr;
    return ext_->call(function, args);
}

namespace {
// Only a JSON true counts; null, numbers and texts give false.
bool asBool(const rt::Json& v) { return v.is_boolean() && v.get<bool>(); }
}  // namespace

bool FlurryForwarder::isSupported() { return asBool(call(FlurryFunNames::isSupported)); }
void FlurryForwarder::setAppVersion(const std::string& v) { call(FlurryFunNames::setAppVersion, {v}); }
std::string FlurryForwarder::flurryAgentVersion() {
    const rt::Json r = call(FlurryFunNames::getFlurryAgentVersion);
    return r.is_string() ? r.get<std::string>() : std::string();
}
// A fractional number is not taken as an integer: an answer of 100 gives 100, but 100.0 gives 0.
int FlurryForwarder::sessionContinueSeconds() {
    const rt::Json r = call(FlurryFunNames::getSessionContinueSeconds);
    return r.is_number_integer() ? r.get<int>() : 0;
}
// The braces make a list holding the one number, not a list of that length.
void FlurryForwarder::sessionContinueSeconds(int s) { call(FlurryFunNames::setSessionContinueSeconds, {s}); }
bool FlurryForwarder::secureTransportEnabled() { return asBool(call(FlurryFunNames::getSecureTransportEnabled)); }
void FlurryForwarder::secureTransportEnabled(bool on) { call(FlurryFunNames::setSecureTransportEnabled, {on}); }
void FlurryForwarder::startSession(const std::string& key) { call(FlurryFunNames::startSession, {key}); }
void FlurryForwarder::endSession() { call(FlurryFunNames::endSession); }
// Null params are still sent, so the native function gets two arguments each time.
void FlurryForwarder::logEvent(const std::string& name, const rt::Json& params) {
    call(FlurryFunNames::logEvent, {name, params});
}
void FlurryForwarder::logError(const std::string& id, const std::string& message) {
    call(FlurryFunNames::logError, {id, message});
}
void FlurryForwarder::startTimedEvent(const std::string& name, const rt::Json& params) {
    call(FlurryFunNames::startTimedEvent, {name, params});
}
void FlurryForwarder::endTimedEvent(const std::string& name, const rt::Json& params) {
    call(FlurryFunNames::endTimedEvent, {name, params});
}
void FlurryForwarder::setUserId(const std::string& id) { call(FlurryFunNames::setUserId, {id}); }
void FlurryForwarder::setUserAge(int age) { call(FlurryFunNames::setUserAge, {age}); }
void FlurryForwarder::setUserGender(const std::string& g) { call(FlurryFunNames::setUserGender, {g}); }
// The native side gets the numbers by position: latitude, longitude, horizontal accuracy, vertical
// accuracy.
void FlurryForwarder::setLocation(double la, double lo, double h, double v) {
    call(FlurryFunNames::setLocation, {la, lo, h, v});
}
bool FlurryForwarder::eventLoggingEnabled() { return asBool(call(FlurryFunNames::getEventLoggingEnabled)); }
void FlurryForwarder::eventLoggingEnabled(bool on) { call(FlurryFunNames::setEventLoggingEnabled, {on}); }

}  // namespace model
