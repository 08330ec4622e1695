/*
 * Declares a forwarder that takes its state and event dispatching from Ane and its analytics
 * operations from Iflurry. The constructor opens the native context, and the private call()
 * carries each operation to it until dispose() or the destructor closes it.
 */
#pragma once
// Forwards every analytics operation unchanged to the analytics extension (opened when made,
// closed by dispose). The iOS and Android implementations are this same forwarding.
#include <memory>
#include <string>
#include <vector>

#include "model/ane/Ane.h"
#include "model/ane/Iflurry.h"
#include "rt/Extension.h"

namespace model {

class FlurryForwarder : public Ane, public Iflurry {
  public:
    // The context is opened here and not in initialize(), which only sets the flag, so operations
    // reach the extension even before initialize().
    FlurryForwarder();
    ~FlurryForwarder() override;

    void initialize() override { Ane::initialize(); }
    // Final for this object: operations afterwards return default values.
    void dispose() override;

    bool isSupported() override;
    void setAppVersion(const std::string& version) override;
    std::string flurryAgentVersion() override;
    int sessionContinueSeconds() override;
    void sessionContinueSeconds(int seconds) override;
    bool secureTransportEnabled() override;
    void secureTransportEnabled(bool on) override;
    void startSession(const std::string& apiKey) override;
    void endSession() override;
    void logEvent(const std::string& name, const rt::Json& params) override;
    void logError(const std::string& errorId, const std::string& message) override;
    void startTimedEvent(const std::string& name, const rt::Json& params) override;
    void endTimedEvent(const std::string& name, const rt::Json& params) override;
    void setUserId(const std::string& id) override;
    void setUserAge(int age) override;
    void setUserGender(const std::string& gender) override;
    void setLocation(double latitude, double longitude, double horizontalAccuracy, double verticalAccuracy) override;
    bool eventLoggingEnabled() override;
    void eventLoggingEnabled(bool on) override;

  private:
    // Sends the arguments in list order; the default is an empty list for functions that take
    // none.
    rt::Json call(const char* function, std::vector<rt::Json> args = {});
    // Null when no context could be created and after dispose().
    std::shared_ptr<rt::ExtensionContext> ext_;
};

}  // namespace model
