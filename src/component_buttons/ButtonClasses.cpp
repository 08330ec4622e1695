#include "app/Classes.h"

namespace component_buttons {

void registerClasses() {}

}  // namespace component_buttons
