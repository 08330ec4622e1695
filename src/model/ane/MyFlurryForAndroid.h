#pragma once
// Analytics on Android: every operation goes unchanged to the analytics extension.
#include "model/ane/FlurryForwarder.h"

namespace model {

class MyFlurryForAndroid : public FlurryForwarder {};

}  // namespace model
