#include "utils/RateUtil_dovo_ane.h"

#include "rt/Log.h"

namespace utils {

// Placeholder bodies until the rate prompt lands: each says it was called.
void RateUtil_dovo_ane::init() { rt::logLine("RateUtil_dovo_ane.init"); }
void RateUtil_dovo_ane::onAppActivate() { rt::logLine("RateUtil_dovo_ane.onAppActivate"); }
void RateUtil_dovo_ane::resetForTest() {}

}  // namespace utils
