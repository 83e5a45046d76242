// The presenter's renderer: a GPU when there is one, SDL's software renderer otherwise.
#include "platform/renderer_choice.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace platform {

bool ParseRendererChoice(const std::string& word, RendererChoice& out) {
  if (word == "auto") {
    out = RendererChoice::kAuto;
  } else if (word == "gpu") {
    out = RendererChoice::kGpu;
  } else if (word == "software") {
    out = RendererChoice::kSoftware;
  } else {
    return false;
  }
  return true;
}

namespace sdl {
namespace {

// A DRM render node or card: without one there is no GPU to render with.
bool HaveRenderNode() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return false;
}

// The GL renderer's name of an OpenGL-based SDL renderer (its context is current once it is
// created), or "" for other back ends.
std::string GlRendererName(SDL_Renderer* r) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return "";
  if (std::strncmp(info.name, "opengl", 6) != 0) return "";
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return "";
  const unsigned char* name = getString(0x1F01);  // GL_RENDERER
  return name ? reinterpret_cast<const char*>(name) : "";
}

bool IsSoftwareRasteriser(const std::string& glName) {
  for (const char* word : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (glName.find(word) != std::string::npos) return true;
  }
  return false;
}

SDL_Renderer* Software(SDL_Window* window, const char* why) {
  // Without this SDL would back the window surface with a GL texture again.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (r) fprintf(stderr, "tsumugi: presenting with the software renderer (%s)\n", why);
  return r;
}

}  // namespace

SDL_Renderer* CreatePresentRenderer(SDL_Window* window, RendererChoice choice) {
  if (choice == RendererChoice::kSoftware) return Software(window, "--renderer software");
  if (choice == RendererChoice::kAuto) {
    const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (forced && *forced && std::strcmp(forced, "0") != 0) return Software(window, "LIBGL_ALWAYS_SOFTWARE is set");
    if (!HaveRenderNode()) return Software(window, "no GPU render node");
  }
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!r) return Software(window, "no accelerated renderer");
  const std::string glName = GlRendererName(r);
  if (choice == RendererChoice::kAuto && IsSoftwareRasteriser(glName)) {
    SDL_DestroyRenderer(r);
    const std::string why = "the accelerated renderer is " + glName;
    return Software(window, why.c_str());
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(r, &info);
  fprintf(stderr, "tsumugi: presenting with the %s renderer%s%s\n", info.name ? info.name : "accelerated",
          glName.empty() ? "" : " on ", glName.c_str());
  return r;
}

}  // namespace sdl
}  // namespace platform
