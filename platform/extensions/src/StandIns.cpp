#include "platform/extensions/StandIns.h"

#include "rt/Device.h"
#include "rt/Extension.h"
#include "rt/Log.h"

namespace platform::extensions {

bool parseAdMode(const std::string& text, AdMode& mode) {
    if (text == "fill") mode = AdMode::Fill;
    else if (text == "slow") mode = AdMode::Slow;
    else if (text == "fail") mode = AdMode::Fail;
    else if (text == "none") mode = AdMode::None;
    else return false;
    return true;
}

void registerStandIns(AdMode, const std::string&) {
    auto& reg = rt::ExtensionRegistry::instance();
    reg.setEnabled(rt::device().hasNativeExtensions);
    rt::logLine("registerStandIns (pending)");
}

}  // namespace platform::extensions
