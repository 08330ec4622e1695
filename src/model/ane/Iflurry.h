#pragma once
// The operations of an analytics implementation. Properties are a getter and a setter of the
// same name.
#include <string>

#include "rt/Json.h"

namespace model {

class Iflurry {
  public:
    virtual ~Iflurry() = default;
    virtual bool isSupported() = 0;
    virtual void setAppVersion(const std::string& version) = 0;
    virtual std::string flurryAgentVersion() = 0;
    virtual int sessionContinueSeconds() = 0;
    virtual void sessionContinueSeconds(int seconds) = 0;
    virtual bool secureTransportEnabled() = 0;
    virtual void secureTransportEnabled(bool on) = 0;
    virtual void startSession(const std::string& apiKey) = 0;
    virtual void endSession() = 0;
    // params: a flat record of names and values, or null.
    virtual void logEvent(const std::string& name, const rt::Json& params) = 0;
    virtual void logError(const std::string& errorId, const std::string& message) = 0;
    virtual void startTimedEvent(const std::string& name, const rt::Json& params) = 0;
    virtual void endTimedEvent(const std::string& name, const rt::Json& params) = 0;
    virtual void setUserId(const std::string& id) = 0;
    virtual void setUserAge(int age) = 0;
    virtual void setUserGender(const std::string& gender) = 0;
    virtual void setLocation(double latitude, double longitude, double horizontalAccuracy,
                             double verticalAccuracy) = 0;
    virtual bool eventLoggingEnabled() = 0;
    virtual void eventLoggingEnabled(bool on) = 0;
};

}  // namespace model
