#pragma once
// The one analytics object: picks the implementation for the running platform on initialize()
// and forwards every operation to it (nothing happens before initialize()).
#include <memory>
#include <string>

#include "model/ane/Ane.h"
#include "model/ane/Iflurry.h"

namespace model {

class MyFlurry : public Iflurry {
  public:
    static MyFlurry& getInstance();
    static void resetForTest();

    // Makes the iOS or the Android implementation (by LibConsts::isIOS) if none is held yet.
    void initialize();
    // Disposes the implementation (closing the extension); it stays held.
    void dispose();
    // The implementation held, or nullptr.
    Iflurry* implementation() const { return impl_.get(); }

    bool isSupported() override;
    void setAppVersion(const std::string& version) override;
    std::string flurryAgentVersion() override;
    int sessionContinueSeconds() override;
    void sessionContinueSeconds(int seconds) override;
    bool secureTransportEnabled() override;
    void secureTransportEnabled(bool on) override;
    void startSession(const std::string& apiKey) override;
    void endSession() override;
    void logEvent(const std::string& name, const rt::Json& params = nullptr) override;
    void logError(const std::string& errorId, const std::string& message) override;
    void startTimedEvent(const std::string& name, const rt::Json& params = nullptr) override;
    void endTimedEvent(const std::string& name, const rt::Json& params = nullptr) override;
    void setUserId(const std::string& id) override;
    void setUserAge(int age) override;
    void setUserGender(const std::string& gender) override;
    void setLocation(double latitude, double longitude, double horizontalAccuracy, double verticalAccuracy) override;
    bool eventLoggingEnabled() override;
    void eventLoggingEnabled(bool on) override;

  private:
    std::shared_ptr<Iflurry> impl_;
    std::shared_ptr<IAne> ane_;
};

}  // namespace model
