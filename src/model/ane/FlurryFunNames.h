/*
 * Holds the strings by which FlurryForwarder reaches the native extension: the id opens the
 * context, and each other string selects a function in it. They must match the native side
 * exactly, and the compiler cannot check that, so a misspelt value still builds.
 */
#pragma once
// The analytics extension's id and native function names.
namespace model {

struct FlurryFunNames {
    // Used once per forwarder, when its constructor creates the context.
    static constexpr const char* EXTENSION_ID = "com.vex.ane.analytics.flurry";
    static constexpr const char* isSupported = "isSupported";
    static constexpr const char* setAppVersion = "setAppVersion";
    // Native properties have separate get and set names, whereas the C++ side overloads one name:
    // sessionContinueSeconds() uses this style of getter name, and sessionContinueSeconds(int) the
    // matching setter.
    static constexpr const char* getFlurryAgentVersion = "getFlurryAgentVersion";
    static constexpr const char* getSessionContinueSeconds = "getSessionContinueSeconds";
    static constexpr const char* setSessionContinueSeconds = "setSessionContinueSeconds";
    static constexpr const char* getSecureTransportEnabled = "getSecureTransportEnabled";
    static constexpr const char* setSecureTransportEnabled = "setSecureTransportEnabled";
    static constexpr const char* startSession = "startSession";
    static constexpr const char* endSession = "endSession";
    static constexpr const char* logEvent = "logEvent";
    static constexpr const char* logError = "logError";
    static constexpr const char* startTimedEvent = "startTimedEvent";
    static constexpr const char* endTimedEvent = "endTimedEvent";
    static constexpr const char* setUserId = "setUserId";
    static constexpr const char* setUserAge = "setUserAge";
    static constexpr const char* setUserGender = "setUserGender";
    static constexpr const char* setLocation = "setLocation";
    static constexpr const char* getEventLoggingEnabled = "getEventLoggingEnabled";
    static constexpr const char* setEventLoggingEnabled = "setEventLoggingEnabled";
};

}  // namespace model
