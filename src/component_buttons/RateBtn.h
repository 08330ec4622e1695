#pragma once
// The rate button of the title: shown only when the manifest enables rating at the moment it
// is built; opens the review page.
#include "rt/MovieClip.h"

namespace component_buttons {

class RateBtn : public rt::MovieClip {
  public:
    RateBtn();
};

}  // namespace component_buttons
