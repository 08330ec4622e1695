#pragma once
// The stand-in share extension: a shared text goes to the clipboard and a short toast says so.
#include "rt/Extension.h"

namespace platform::extensions {

class ShareStandIn : public rt::ExtensionImpl {
  public:
    rt::Json call(const std::string& function, const std::vector<rt::Json>& args) override;
};

}  // namespace platform::extensions
