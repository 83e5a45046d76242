// Internal to the platform layer: what the desktop around the SDL window can do.
#pragma once
#include <SDL.h>

namespace platform::sdl {

// Whether a window manager runs on the window's display. On X11 without one, nobody acts on a
// full-screen request: SDL then believes the window fills the screen while it keeps its size.
// Other video systems always have a compositor that does.
bool WindowManagerRunning(SDL_Window* window);

}  // namespace platform::sdl
