#pragma once
// Banner anchors of the AdMob extension.
#include "ane/ad/BannerPositions.h"

namespace ane {

struct AdmobPosition : BannerPositions {};

}  // namespace ane
