#include "component_buttons/RateBtn.h"

#include "ads/model/AdManifest.h"
#include "model/LibConsts.h"
#include "utils/ShareUtil.h"

namespace component_buttons {

RateBtn::RateBtn() {
    buttonMode = true;
    const auto& m = model::LibConsts::manifest;
    const bool shown = m && m->is_enable_illegal_rate;
    setVisible(shown);
    // A timeline places its children visible: the choice made here is applied again on arrival.
    addEventListener(rt::ev::Added, [this, shown, first = true](rt::Event&) mutable {
        if (first) setVisible(shown);
        first = false;
    });
    addEventListener(rt::ev::Click, [](rt::Event&) { utils::ShareUtil::rate(); });
}

}  // namespace component_buttons
