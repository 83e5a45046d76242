// The lost display, the Windows form: a session that ends closes the window through SDL's own
// quit event, so there is no connection to watch.
#include "platform/display_loss.h"

namespace platform::sdl {

void WatchDisplayLoss(SDL_Window*) {}

}  // namespace platform::sdl
