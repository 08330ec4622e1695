#pragma once
// The stand-in video network: after configure it reports a video for the zone, plays a test
// video over the stage and reports its start and its end (watched, or skipped by the close
// button), then loads the next one. Status events carry the level "AdColony".
#include <memory>

#include "rt/Extension.h"

namespace platform::extensions {

class AdColonyStandIn : public rt::ExtensionImpl {
  public:
    AdColonyStandIn();
    ~AdColonyStandIn() override;
    void attach(Emit emit) override;
    rt::Json call(const std::string& function, const std::vector<rt::Json>& args) override;
    void dispose() override;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace platform::extensions
