// The sequel offers of the manifest loader (placeholder until the cross-promotion lands).
#include "ads/ManifestUtil_IOS.h"
#include "rt/Log.h"

namespace ads {

void ManifestUtil_IOS::tryPromotion(bool) { rt::logLine("ManifestUtil_IOS.tryPromotion (pending)"); }
void ManifestUtil_IOS::tryPromotion_gameing(bool) { rt::logLine("ManifestUtil_IOS.tryPromotion_gameing (pending)"); }

}  // namespace ads
