// Which SDL renderer presents the picture: a real GPU's, or SDL's software renderer into the
// window surface where the accelerated one would only be a software rasteriser.
#pragma once
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

enum class RendererChoice { kAuto, kGpu, kSoftware };

// "auto", "gpu" or "software"; false for any other word.
bool ParseRendererChoice(const std::string& word, RendererChoice& out);

namespace sdl {

// The main window's renderer by the choice: kGpu the accelerated one (else software); kSoftware
// SDL's software renderer; kAuto the software one when the machine has no GPU render node or
// the accelerated renderer turns out to be a software rasteriser (llvmpipe, softpipe, swrast),
// else the accelerated one. Says on standard error which one it took and why. Null on failure.
SDL_Renderer* CreatePresentRenderer(SDL_Window* window, RendererChoice choice);

}  // namespace sdl
}  // namespace platform
