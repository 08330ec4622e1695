#include "library/Library.h"

namespace library {

void registerGame() {}

}  // namespace library
