#pragma once
// The platform's rate prompt: it counts launches itself and asks the player to rate the game
// (rate, remind later, never ask). One instance, opened on first use.
#include <memory>
#include <string>

#include "rt/Extension.h"

namespace ane {

class RatePromptExtension {
  public:
    static constexpr const char* EXTENSION_ID = "com.vex.ane.rate";
    // Function names: create (App Store id, title, message, rate, remind, cancel, three numbers),
    // report a launch, was this version rated (-> Boolean), show the prompt (five texts).
    static constexpr const char* fnCreate = "createRatePrompt";
    static constexpr const char* fnLaunched = "appLaunched";
    static constexpr const char* fnRated = "ratedCurrentVersion";
    static constexpr const char* fnShow = "showRatingPrompt";

    static std::shared_ptr<RatePromptExtension> getInstance();
    static void resetForTest();

    bool isSupported() const { return ext_ != nullptr; }
    void create(const std::string& appStoreId, const std::string& title, const std::string& message,
                const std::string& rateLabel, const std::string& remindLabel, const std::string& cancelLabel,
                int usesUntilPrompt, int eventsUntilPrompt, int daysUntilPrompt);
    void reportLaunch();
    bool isRatedCurrentVersion();
    void showRatingPrompt(const std::string& title, const std::string& message, const std::string& rateLabel,
                          const std::string& remindLabel, const std::string& cancelLabel);

  private:
    RatePromptExtension();
    std::shared_ptr<rt::ExtensionContext> ext_;
};

}  // namespace ane
