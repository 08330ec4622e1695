#include "app/Launch.h"
#include "utils/GlobalReset.h"

namespace app {

// Every owner of globals registers its own reset (utils/GlobalReset.h).
void resetGlobals() { utils::GlobalReset::runAll(); }

}  // namespace app
