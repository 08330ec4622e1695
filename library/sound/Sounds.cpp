#include "library/Library.h"

namespace library {

void registerSounds() {}

}  // namespace library
