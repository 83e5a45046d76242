// Test support for the transitions: a virtual clock, a task list and handler list of their own,
// screen-size surfaces filled with a colour and pixel reads.
#pragma once
#include <memory>

#include "app/handler_list.h"
#include "app/task_list.h"
#include "effects/transition.h"
#include "graphics/direct_draw_manager.h"
#include "graphics/pixel_format.h"
#include "graphics/surface.h"
#include "platform/clock.h"

namespace transition_test {

class Rig {
 public:
  explicit Rig(int format) {
    DirectDrawManager().SetPixelFormatCode(format);
    platform::setClock(platform::makeVirtualClock(1000));
  }
  ~Rig() { platform::setClock(platform::makeRealClock()); }

  TransitionContext Context() {
    TransitionContext c;
    c.tasks = &tasks;
    c.handlers = &handlers;
    c.setInProgress = [this](int32_t f) { inProgress = f; };
    return c;
  }
  // One frame of the task list, then the clock moves on by `ms`.
  void Frame(uint32_t ms = 1) {
    tasks.RunFrame();
    Sleep(ms);
  }
  void Send(uint32_t message, WParam wParam = 0) { handlers.Dispatch(nullptr, message, wParam, 0); }

  CTaskList tasks;
  CHandlerList handlers;
  int32_t inProgress = 0;
};

inline std::unique_ptr<CDirectDrawSurface> Filled(int r, int g, int b) {
  auto s = std::make_unique<CDirectDrawSurface>();
  s->CreateSurface(800, 600);
  s->FillRect(0, 0, 800, 600, r, g, b);
  return s;
}

inline Rgb8 PixelAt(const CDirectDrawSurface& s, int x, int y) {
  const uint8_t* p = s.Lock() + static_cast<size_t>(y) * s.GetPitch() +
                     static_cast<size_t>(x) * BytesPerPixel(s.PixelFormatCode());
  return UnpackColour(s.PixelFormatCode(), p);
}

}  // namespace transition_test
