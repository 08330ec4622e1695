#pragma once
// Banner anchors of the Chartboost extension.
#include "ane/ad/BannerPositions.h"

namespace ane {

struct ChartboostPosition : BannerPositions {};

}  // namespace ane
