/*
 * Compiles BannerBridgeBase for InMobi once, matching the header's extern template declaration.
 */
#include "ane/ad/InmobiBase.h"

#include "ane/ad/BannerBridgeBaseImpl.h"

namespace ane {

template class BannerBridgeBase<InmobiFamily>;

}  // namespace ane
