// One frame of rain, snow and falling leaves with 1,000 particles each over the 800 x 600 back
// buffer (the frame budget's share of the weather), against a plain full-screen copy and
// memcpy of the same bytes, in 8888 and 565. The back buffer is put back untimed each frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/crt_random.h"
#include "app/task_list.h"
#include "effects/leaf_effect.h"
#include "effects/rain_effect.h"
#include "effects/snow_effect.h"
#include "graphics/direct_draw_manager.h"
#include "graphics/surface.h"
#include "platform/clock.h"

namespace {

constexpr int kParticles = 1000;
constexpr uint32_t kFrameMs = 33;  // 30 frames per second

struct Screen {
  explicit Screen(int format) {
    DirectDrawManager().SetPixelFormatCode(format);
    back.CreateSurface(800, 600);
    clean.CreateSurface(800, 600);
    clean.FillRect(0, 0, 800, 600, 40, 60, 90);
    back.Blt(0, 0, 800, 600, &clean, 0, 0, 0);
    mask.Allocate(800, 600);
    mask.FillAll(0);
    mask.FillRect(0, 300, 800, 300, 255);  // the lower half hides what lies behind
    context.tasks = &tasks;
    context.destination = &back;
  }
  CDirectDrawSurface back, clean;
  AlphaPlane mask;
  CTaskList tasks;
  WeatherContext context;
};

// A picture of w x h in one colour (what the archive would give the effect).
void Paint(CDirectDrawSurface& s, int w, int h, int r, int g, int b) {
  s.CreateSurface(w, h);
  s.FillRect(0, 0, w, h, r, g, b);
}

// Frames of a running effect after `warmUpFrames` untimed frames (snow and leaves start above
// the view and take a while to fill it); each timed frame one frame period apart.
void WeatherFrames(benchmark::State& state, CWeatherEffect& effect, Screen& s, int warmUpFrames) {
  for (int i = 0; i < warmUpFrames; ++i) {
    effect.EventProc();
    Sleep(kFrameMs);
  }
  for (auto _ : state) {
    state.PauseTiming();
    s.back.Blt(0, 0, 800, 600, &s.clean, 0, 0, 0);
    Sleep(kFrameMs);
    state.ResumeTiming();
    effect.EventProc();
    benchmark::ClobberMemory();
  }
  // How much of the weather the frames drew: particles in view at the end.
  int visible = 0;
  for (CTask* t = effect.Particles().Head()->next; t != effect.Particles().Tail(); t = t->next)
    visible += static_cast<CWeatherParticle*>(t)->visible;
  state.counters["in_view"] = visible;
  platform::setClock(platform::makeRealClock());
}

void BM_RainFrame(benchmark::State& state) {
  platform::setClock(platform::makeVirtualClock(0));
  crtRandom().SetState(1);
  Screen s(static_cast<int>(state.range(0)));
  CRainEffect rain(s.context);
  rain.Start(kParticles, &s.back, &s.mask, 0.0f);
  WeatherFrames(state, rain, s, 30);
}

void BM_SnowFrame(benchmark::State& state) {
  platform::setClock(platform::makeVirtualClock(0));
  crtRandom().SetState(1);
  Screen s(static_cast<int>(state.range(0)));
  CSnowEffect snow(s.context);
  snow.Start(kParticles, &s.back, "yuki.bmp", &s.mask, 0.0f);
  Paint(snow.Picture(), 32, 32, 250, 250, 255);
  WeatherFrames(state, snow, s, 600);
}

void BM_LeafFrame(benchmark::State& state) {
  platform::setClock(platform::makeVirtualClock(0));
  crtRandom().SetState(1);
  Screen s(static_cast<int>(state.range(0)));
  CLeafEffect leaves(s.context);
  leaves.Start(kParticles, &s.back, 0, &s.mask, 0.0f);
  for (int t = 0; t < 9; ++t) {
    const LeafPicture& p = kLeafPictures[t];
    Paint(leaves.Picture(t), p.frameWidth * p.frames, p.frameHeight, 230, 120, 150);
  }
  WeatherFrames(state, leaves, s, 900);
}

void BM_FullScreenCopy(benchmark::State& state) {
  Screen s(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    s.back.Blt(0, 0, 800, 600, &s.clean, 0, 0, 0);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * s.back.GetPitch() * 600);
}

void BM_Memcpy(benchmark::State& state) {
  const size_t bytes = static_cast<size_t>(state.range(0) == 565 ? 2 : 4) * 800 * 600;
  std::vector<uint8_t> a(bytes, 1), b(bytes);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

}  // namespace

BENCHMARK(BM_RainFrame)->Arg(8888)->Arg(565)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnowFrame)->Arg(8888)->Arg(565)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeafFrame)->Arg(8888)->Arg(565)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScreenCopy)->Arg(8888)->Arg(565)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Memcpy)->Arg(8888)->Arg(565)->Unit(benchmark::kMicrosecond);
