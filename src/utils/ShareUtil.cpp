#include "utils/ShareUtil.h"

#include "rt/Log.h"

namespace utils {

// Placeholder bodies until the share and store-link feature lands: each says it was called.
void ShareUtil::init() { rt::logLine("ShareUtil.init"); }
void ShareUtil::share_1() { rt::logLine("ShareUtil.share_1"); }
void ShareUtil::gotoMarket(const std::string& appId) { rt::logLine("ShareUtil.gotoMarket " + appId); }
void ShareUtil::MOREGAMES() { rt::logLine("ShareUtil.MOREGAMES"); }
void ShareUtil::rate() { rt::logLine("ShareUtil.rate"); }
void ShareUtil::trySequel() { rt::logLine("ShareUtil.trySequel"); }
void ShareUtil::resetForTest() {}

}  // namespace utils
