#include "library/Library.h"

namespace library {

void registerViews() {}

}  // namespace library
