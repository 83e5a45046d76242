// Test support for the transitions: a virtual clock, a task list and handler list of their own,
// screen-size surfaces filled with a colour and pixel reads.
#pragma once
#include <functional>
#include <memory>
#include <string>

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
  const uint8_t* p =
      s.Lock() + static_cast<size_t>(y) * s.GetPitch() + static_cast<size_t>(x) * BytesPerPixel(s.PixelFormatCode());
  return UnpackColour(s.PixelFormatCode(), p);
}

// A screen-size surface whose pixel (x, y) is colour(x, y).
inline std::unique_ptr<CDirectDrawSurface> Painted(const std::function<Rgb8(int, int)>& colour, int w = 800,
                                                   int h = 600) {
  auto s = std::make_unique<CDirectDrawSurface>();
  s->CreateSurface(w, h);
  const int code = s->PixelFormatCode(), bpp = BytesPerPixel(code);
  for (int y = 0; y < h; ++y) {
    uint8_t* row = s->Lock() + static_cast<size_t>(y) * s->GetPitch();
    for (int x = 0; x < w; ++x) {
      const Rgb8 c = colour(x, y);
      WithFormat(code, [&](auto traits) {
        using T = decltype(traits);
        T::Store(row + x * bpp, T::Pack(c.r, c.g, c.b));
      });
    }
  }
  return s;
}

// Where two surfaces of one format first differ over a w x h area ("" when they agree).
inline std::string FirstDifference(const CDirectDrawSurface& a, const CDirectDrawSurface& b, int w = 800, int h = 600) {
  const int bpp = BytesPerPixel(a.PixelFormatCode());
  for (int y = 0; y < h; ++y) {
    const uint8_t* ra = a.Lock() + static_cast<size_t>(y) * a.GetPitch();
    const uint8_t* rb = b.Lock() + static_cast<size_t>(y) * b.GetPitch();
    for (int x = 0; x < w; ++x) {
      for (int k = 0; k < bpp; ++k) {
        if (ra[x * bpp + k] != rb[x * bpp + k]) return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  return "";
}

// Frames of `ms` until the waiting side is signalled (at most `limit` frames); the frames run.
inline int RunToEnd(Rig& rig, CWaitLink& waiter, uint32_t ms = 1, int limit = 20000) {
  int frames = 0;
  while (frames < limit && waiter.IsBusy()) {
    rig.Frame(ms);
    ++frames;
    waiter.StillWaiting();
  }
  return frames;
}

// The five pixel format codes, for tests that run in all of them.
inline constexpr int kAllFormats[] = {kFormatDib, kFormat555, kFormat565, kFormat888, kFormat8888};

}  // namespace transition_test
