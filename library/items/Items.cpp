#include "library/Library.h"

namespace library {

void registerItems() {}

}  // namespace library
