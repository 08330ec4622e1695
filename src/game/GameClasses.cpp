#include "app/Classes.h"

namespace game {

void registerClasses() {}

}  // namespace game
