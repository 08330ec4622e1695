#pragma once
// The Android share extension: hands texts to the system's sharing. One instance, opened on
// first use; the functions take their arguments unchanged, in the same order.
#include <memory>
#include <string>

#include "rt/Extension.h"

namespace ane {

class ShareExtension {
  public:
    static constexpr const char* EXTENSION_ID = "com.vex.ane.share";
    static constexpr const char* fnShareText = "shareText";    // title, message, chooser label
    static constexpr const char* fnShareImage = "shareImage";  // four texts
    static constexpr const char* fnSendSMS = "sendSMS";        // number, text
    static constexpr const char* fnToast = "toast";            // text, long display

    static std::shared_ptr<ShareExtension> getInstance();
    static void resetForTest();

    bool isSupported() const { return ext_ != nullptr; }
    void shareText(const std::string& title, const std::string& message, const std::string& label);
    void shareImage(const std::string& a, const std::string& b, const std::string& c, const std::string& d);
    void sendSMS(const std::string& number, const std::string& text = "");
    void toast(const std::string& text, bool longDisplay = false);
    void dispose();

  private:
    ShareExtension();
    std::shared_ptr<rt::ExtensionContext> ext_;
};

}  // namespace ane
