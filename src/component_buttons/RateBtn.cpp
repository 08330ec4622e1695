#include "component_buttons/RateBtn.h"

#include "ads/model/AdManifest.h"
#include "model/LibConsts.h"
#include "utils/ShareUtil.h"

namespace component_buttons {

RateBtn::RateBtn() {
    buttonMode = true;
    const auto& m = model::LibConsts::manifest;
    setVisible(m && m->is_enable_illegal_rate);
    addEventListener(rt::ev::Click, [](rt::Event&) { utils::ShareUtil::rate(); });
}

}  // namespace component_buttons
