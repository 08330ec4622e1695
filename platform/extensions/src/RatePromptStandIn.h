#pragma once
// The stand-in rate prompt: counts launches across runs (in the store "ext_rate_prompt"), and
// once the launch threshold is reached asks with the runtime's dialog: rate (the store page
// opens, the version counts as rated), remind later (counting starts again), never ask.
#include <array>
#include <string>

#include "rt/Extension.h"

namespace platform::extensions {

class RatePromptStandIn : public rt::ExtensionImpl {
  public:
    static constexpr const char* STORE_NAME = "ext_rate_prompt";
    rt::Json call(const std::string& function, const std::vector<rt::Json>& args) override;

    // Title, message and the labels of rate, remind later and never ask, as the calls pass them.
    using Texts = std::array<std::string, 5>;

  private:
    void ask(const Texts& texts);
    std::string appStoreId_;
    Texts texts_;  // set by createRatePrompt, which comes before any prompt from appLaunched
    int usesUntilPrompt_ = 5;
    bool created_ = false;
};

}  // namespace platform::extensions
