#include "library/views/Views.h"

#include "library/Library.h"
#include "rt/Log.h"

namespace library {

void registerViews() {}

void appendViewChildren(rt::SymbolDef& gameClip) {
    rt::logLine("views: no view children yet for " + gameClip.name);
}

}  // namespace library
