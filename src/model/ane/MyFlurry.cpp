/*
 * Routes analytics calls through one shared object to an implementation chosen by initialize().
 * Until that has run, setters do nothing and getters answer false, 0 or an empty text. The
 * implementation is held through two pointers to the same object: impl_ carries the analytics
 * operations and ane_ serves dispose().
 */
#include "model/ane/MyFlurry.h"

#include "model/LibConsts.h"
#include "model/ane/MyFlurryForAndroid.h"
#include "model/ane/MyFlurryForIos.h"
#include "app/RegisterReset.h"

namespace model {
namespace {

// The instance sits behind a pointer so that resetForTest can destroy it and the next getInstance
// can build a new one; a reference taken before the reset must not be used after it.
std::unique_ptr<MyFlurry>& slot() {
    static std::unique_ptr<MyFlurry> instance;
    return instance;
}

}  // namespace

MyFlurry& MyFlurry::getInstance() {
    if (!slot()) slot().reset(new MyFlurry());
    return *slot();
}

void MyFlurry::resetForTest() {
    // Dropping the pointer does not run MyFlurry::dispose(), so it is called here while the object
    // still exists.
    if (slot()) slot()->dispose();
    slot().reset();
}

namespace {
IRONHOLD_REGISTER_RESET(&MyFlurry::resetForTest)
}  // namespace

void MyFlurry::initialize() {
    // Since dispose() leaves impl_ set, calling initialize() after it does not build a second
    // implementation.
    if (impl_) return;
    // Typed as the forwarder because that converts to both member pointer types, which then share
    // one ownership count.
    std::shared_ptr<FlurryForwarder> made;
    if (LibConsts::isIOS) made = std::make_shared<MyFlurryForIos>();
    else made = std::make_shared<MyFlurryForAndroid>();
    // The members are set only after this returns; if it throws, nothing is held and a later call
    // can try again.
    made->initialize();
    impl_ = made;
    ane_ = made;
}

void MyFlurry::dispose() {
    if (ane_) ane_->dispose();
}

bool MyFlurry::isSupported() { return impl_ && impl_->isSupported(); }
void MyFlurry::setAppVersion(const std::string& v) { if (impl_) impl_->setAppVersion(v); }
std::string MyFlurry::flurryAgentVersion() { return impl_ ? impl_->flurryAgentVersion() : std::string(); }
int MyFlurry::sessionContinueSeconds() { return impl_ ? impl_->sessionContinueSeconds() : 0; }
void MyFlurry::sessionContinueSeconds(int s) { if (impl_) impl_->sessionContinueSeconds(s); }
bool MyFlurry::secureTransportEnabled() { return impl_ && impl_->secureTransportEnabled(); }
void MyFlurry::secureTransportEnabled(bool on) { if (impl_) impl_->secureTransportEnabled(on); }
void MyFlurry::startSession(const std::string& key) { if (impl_) impl_->startSession(key); }
void MyFlurry::endSession() { if (impl_) impl_->endSession(); }
void MyFlurry::logEvent(const std::string& name, const rt::Json& params) { if (impl_) impl_->logEvent(name, params); }
void MyFlurry::logError(const std::string& id, const std::string& m) { if (impl_) impl_->logError(id, m); }
void MyFlurry::startTimedEvent(const std::string& n, const rt::Json& p) { if (impl_) impl_->startTimedEvent(n, p); }
void MyFlurry::endTimedEvent(const std::string& n, const rt::Json& p) { if (impl_) impl_->endTimedEvent(n, p); }
void MyFlurry::setUserId(const std::string& id) { if (impl_) impl_->setUserId(id); }
void MyFlurry::setUserAge(int age) { if (impl_) impl_->setUserAge(age); }
void MyFlurry::setUserGender(const std::string& g) { if (impl_) impl_->setUserGender(g); }
void MyFlurry::setLocation(double la, double lo, double h, double v) { if (impl_) impl_->setLocation(la, lo, h, v); }
bool MyFlurry::eventLoggingEnabled() { return impl_ && impl_->eventLoggingEnabled(); }
void MyFlurry::eventLoggingEnabled(bool on) { if (impl_) impl_->eventLoggingEnabled(on); }

}  // namespace model
