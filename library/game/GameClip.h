#pragma once
// The game clip's symbol before the views are added: its frames and labels, its own art and the
// screen furniture. registerGame adds the views' children and registers it.
#include "rt/Library.h"

namespace library::game {

rt::SymbolDef gameClipSymbol();

}  // namespace library::game
