#pragma once
// Desktop keys to device keys: Escape or Backspace is back, F1 is menu, Home is home.
#include <SDL.h>

#include "rt/Events.h"

namespace platform::sdl {

rt::Key deviceKeyFor(SDL_Keycode k);

}  // namespace platform::sdl
