#include "app/Classes.h"

namespace scenes {

void registerClasses() {}

}  // namespace scenes
