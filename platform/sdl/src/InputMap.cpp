/*
 * Maps SDL keycodes to the runtime's device keys; several keys may share one. None makes
 * MainLoop::key ignore the press or release.
 */
#include "sdl/InputMap.h"

namespace platform::sdl {

rt::Key deviceKeyFor(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return rt::Key::Back;
        case SDLK_F1:
        case SDLK_MENU:
            return rt::Key::Menu;
        case SDLK_HOME:
        case SDLK_AC_HOME:
            return rt::Key::Home;
        default:
            return rt::Key::None;
    }
}

}  // namespace platform::sdl
