#pragma once
// The hint board: four holders for the four plates; filled, it shows four buttons `S1` to
// `S4`, each lighting its own lamps among `D1` to `D8`.
#include <vector>

#include "scenes/Holders.h"

namespace scenes {

class xxcxc_32 : public HolderBoard {
  public:
    xxcxc_32();
    void SFunc() override;
    void S1Func() { press(1); }
    void S2Func() { press(2); }
    void S3Func() { press(3); }
    void S4Func() { press(4); }
    // The lamps each button lights.
    static const std::vector<int>& lampsOf(int button);

  private:
    void press(int button);
};

}  // namespace scenes
