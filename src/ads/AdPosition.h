#pragma once
// Banner positions: the anchor codes the ad extension bridges send.
#include "ane/ad/BannerPositions.h"

namespace ads {

using AdPosition = ane::BannerPositions;

}  // namespace ads
