#include "app/Classes.h"

namespace component_shareBtn {

void registerClasses() {}

}  // namespace component_shareBtn
