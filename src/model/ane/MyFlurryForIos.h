#pragma once
// Analytics on iOS: every operation goes unchanged to the analytics extension.
#include "model/ane/FlurryForwarder.h"

namespace model {

class MyFlurryForIos : public FlurryForwarder {};

}  // namespace model
