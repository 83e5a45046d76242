// The lost X connection as a quit request: Xlib's I/O error hooks note it and return, so the
// game can write its system files before it ends.
#include "platform/display_loss.h"

#include <SDL_syswm.h>

#include <cstdio>

#include "platform/quit_request.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace platform::sdl {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
int OnIoError(Display*) {
  if (!DisplayLost()) {
    fputs("tsumugi: the connection to the display is lost; the game writes its system files and ends\n", stderr);
    fflush(stderr);
  }
  NoteDisplayLost();
  return 0;
}

// Xlib's default here is exit(1). Returning leaves the connection marked broken: every later
// call on it returns at once.
void OnIoErrorExit(Display*, void*) { NoteDisplayLost(); }
#endif

}  // namespace

void WatchDisplayLoss(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info)) return;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) {
    XSetIOErrorHandler(OnIoError);
    XSetIOErrorExitHandler(info.info.x11.display, OnIoErrorExit, nullptr);
  }
#endif
}

}  // namespace platform::sdl
