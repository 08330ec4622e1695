#pragma once
// Banner anchors of the InMobi extension.
#include "ane/ad/BannerPositions.h"

namespace ane {

struct InmobiPosition : BannerPositions {};

}  // namespace ane
