// Internal to the platform layer: a cache folder for the X11 input method's Compose table.
#pragma once

namespace platform::sdl {

// Before the video driver starts: unless the player named one (XCOMPOSECACHE), libX11 is given
// a folder of ours to keep the parsed Compose table in, so later starts read it instead of
// parsing the locale's file again. Nothing on other window systems.
void UseComposeCache();

}  // namespace platform::sdl
