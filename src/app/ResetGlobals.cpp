#include "app/Launch.h"

#include "rt/GlobalReset.h"

namespace app {

// Every owner of globals registers its own reset (rt/GlobalReset.h).
void resetGlobals() { rt::GlobalReset::runAll(); }

}  // namespace app
