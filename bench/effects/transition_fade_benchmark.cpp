// One frame of each plain fade on the 800 x 600 screen (the cost the frame budget pays while a
// transition runs), against a plain full-screen copy, in 8888 and 565.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "app/handler_list.h"
#include "app/task_list.h"
#include "effects/transition_cross.h"
#include "effects/transition_cross2.h"
#include "effects/transition_noise_c.h"
#include "graphics/direct_draw_manager.h"
#include "graphics/surface.h"
#include "platform/clock.h"

namespace {

struct Screens {
  explicit Screens(int format) {
    DirectDrawManager().SetPixelFormatCode(format);
    for (auto* s : {&screen, &from, &to}) s->CreateSurface(800, 600);
    from.FillRect(0, 0, 800, 600, 200, 40, 10);
    to.FillRect(0, 0, 800, 600, 10, 90, 220);
    context.tasks = &tasks;
    context.handlers = &handlers;
  }
  CDirectDrawSurface screen, from, to;
  CTaskList tasks;
  CHandlerList handlers;
  TransitionContext context;
};

// Runs frames of a transition held at about half way: the clock is put back after each frame.
template <typename Start>
void FadeFrames(benchmark::State& state, Start start) {
  platform::setClock(platform::makeVirtualClock(0));
  Screens s(static_cast<int>(state.range(0)));
  auto t = start(s);
  Sleep(128);  // interval 1, step 1: alpha 128
  for (auto _ : state) {
    t->Step();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * s.screen.GetPitch() * 600);
  platform::setClock(platform::makeRealClock());
}

void BM_FullScreenCopy(benchmark::State& state) {
  Screens s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    s.screen.Blt(0, 0, 800, 600, &s.from, 0, 0, 0);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * s.screen.GetPitch() * 600);
}

void BM_CrossFrame(benchmark::State& state) {
  FadeFrames(state, [](Screens& s) {
    auto t = std::make_unique<CTransitionCross>(s.context);
    t->Start(500, &s.screen, &s.from, &s.to, 0);
    return t;
  });
}

void BM_Cross2Frame(benchmark::State& state) {
  FadeFrames(state, [](Screens& s) {
    auto t = std::make_unique<CTransitionCross2>(s.context);
    t->Start(500, &s.screen, &s.to, 0);
    return t;
  });
}

void BM_NoiseCFrame(benchmark::State& state) {
  FadeFrames(state, [](Screens& s) {
    auto t = std::make_unique<CTransitionNoiseC>(s.context);
    t->Start(1000, &s.screen, &s.from, &s.to, 0);
    return t;
  });
}

BENCHMARK(BM_FullScreenCopy)->Arg(8888)->Arg(565);
BENCHMARK(BM_CrossFrame)->Arg(8888)->Arg(565);
BENCHMARK(BM_Cross2Frame)->Arg(8888)->Arg(565);
BENCHMARK(BM_NoiseCFrame)->Arg(8888)->Arg(565);

}  // namespace
