// Internal to the platform layer: noticing that the window's display connection is gone.
#pragma once
#include <SDL.h>

namespace platform::sdl {

// From now on the loss of the window's display (on X11: an I/O error on its connection, as when
// the X server ends) is noted as a quit request instead of ending the process inside Xlib.
// Later calls on the dead connection return without doing anything.
void WatchDisplayLoss(SDL_Window* window);

}  // namespace platform::sdl
