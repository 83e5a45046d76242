// Whether a window manager runs, the Windows form: the desktop always has one.
#include "platform/window_manager.h"

namespace platform::sdl {

bool WindowManagerRunning(SDL_Window*) { return true; }

}  // namespace platform::sdl
