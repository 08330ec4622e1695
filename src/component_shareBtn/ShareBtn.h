#pragma once
// The share button of the end view: its first frame adds the click handler, which runs the
// share flow.
#include "rt/MovieClip.h"

namespace component_shareBtn {

class ShareBtn : public rt::MovieClip {
  public:
    ShareBtn();
};

}  // namespace component_shareBtn
