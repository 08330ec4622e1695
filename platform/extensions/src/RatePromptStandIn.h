#pragma once
// The stand-in rate prompt: counts launches across runs (in the store "ext_rate_prompt"), and
// once the launch threshold is reached asks with the runtime's dialog: rate (the store page
// opens, the version counts as rated), remind later (counting starts again), never ask.
#include <string>

#include "rt/Extension.h"

namespace platform::extensions {

class RatePromptStandIn : public rt::ExtensionImpl {
  public:
    static constexpr const char* STORE_NAME = "ext_rate_prompt";
    rt::Json call(const std::string& function, const std::vector<rt::Json>& args) override;

  private:
    void ask(const std::string& title, const std::string& message, const std::string& rate,
             const std::string& remind, const std::string& cancel);
    std::string appStoreId_, title_, message_, rate_ = "Rate Now", remind_ = "Ask Me Later",
                                                cancel_ = "Don't ask again";
    int usesUntilPrompt_ = 5;
    bool created_ = false;
};

}  // namespace platform::extensions
