#pragma once
// The native alert (message, title, labels) and the two-button alert (title, message, first
// label, second label), drawn by the runtime's dialogs. The pressed button comes back as the
// status "answer" with its index (from 0) as the level.
#include "rt/Extension.h"

namespace platform::extensions {

class AlertStandIn : public rt::ExtensionImpl {
  public:
    explicit AlertStandIn(bool twoButton) : twoButton_(twoButton) {}
    rt::Json call(const std::string& function, const std::vector<rt::Json>& args) override;

  private:
    bool twoButton_;
};

}  // namespace platform::extensions
