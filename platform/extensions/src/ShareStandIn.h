#pragma once
// The stand-in share extension: a shared text opens the share panel, where the player copies it
// to the clipboard, hands it to the system's own share sheet, or cancels.
#include "rt/Extension.h"

namespace platform::extensions {

class ShareStandIn : public rt::ExtensionImpl {
  public:
    ~ShareStandIn() override;
    rt::Json call(const std::string& function, const std::vector<rt::Json>& args) override;
    void dispose() override;
};

}  // namespace platform::extensions
