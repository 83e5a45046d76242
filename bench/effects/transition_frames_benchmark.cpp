// One frame of every mask, geometric and distorting transition and effect on the 800 x 600
// screen, in 8888 and 565, beside pixman doing the nearest comparable work in the same binary
// (a mask blend, a constant-alpha blend, a transformed composite or a copy). Each frame is
// measured on its own: the run is started afresh and brought to its frame untimed, then one
// Step is timed. The counters give the frame in ms, the anchor in ms and their ratio.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

#include "../graphics/bench_support.h"
#include "app/handler_list.h"
#include "app/task_list.h"
#include "effects/effect_blur.h"
#include "effects/effect_blur2.h"
#include "effects/effect_rotate.h"
#include "effects/effect_shake.h"
#include "effects/transition_alpha_c.h"
#include "effects/transition_circle.h"
#include "effects/transition_image_cross.h"
#include "effects/transition_image_cross2.h"
#include "effects/transition_pattern.h"
#include "effects/transition_raster.h"
#include "effects/transition_scroll.h"
#include "effects/transition_tables.h"
#include "effects/transition_water.h"
#include "effects/transition_whirl.h"
#include "effects/transition_wipe.h"
#include "effects/transition_zoom.h"
#include "effects/transition_zoom_r.h"
#include "graphics/direct_draw_manager.h"
#include "graphics/layer_test_support.h"
#include "graphics/surface.h"
#include "platform/clock.h"

namespace {

using Clock = std::chrono::steady_clock;

// Screens with busy pictures, mask and pattern pictures as loose files, and the lists a
// transition joins.
struct Scene {
  explicit Scene(int format) : folder(format) {
    for (auto* s : {&screen, &from, &to}) s->CreateSurface(800, 600);
    canvas.CreateSurface(800, 1200);
    Paint(from, 3, 1);
    Paint(to, 1, 5);
    Paint(canvas, 2, 7);
    screen.Blt(0, 0, 800, 600, &from, 0, 0, 0);
    fxtest::WriteBmp(folder.Path("mask.bmp"), 800, 600, false, [](int x, int y) {
      const uint8_t v = static_cast<uint8_t>((x ^ y) * 3);
      return fxtest::Rgba{v, v, v, 0};
    });
    fxtest::WriteBmp(folder.Path("pattern.bmp"), 40 * 10, 40, true, [](int x, int y) {
      return fxtest::Rgba{static_cast<uint8_t>(x), static_cast<uint8_t>(y * 6), 90, static_cast<uint8_t>(x * 5 + y)};
    });
    context.tasks = &tasks;
    context.handlers = &handlers;
  }
  static void Paint(CDirectDrawSurface& s, int a, int b) {
    uint8_t* bits = s.Lock();
    for (int y = 0; y < s.GetHeight(); ++y) {
      uint8_t* row = bits + static_cast<size_t>(y) * s.GetPitch();
      for (int x = 0; x < s.GetPitch(); ++x) row[x] = static_cast<uint8_t>(x * a + y * b);
    }
  }
  fxtest::PictureFolder folder;
  CDirectDrawSurface screen, from, to, canvas;
  CTaskList tasks;
  CHandlerList handlers;
  TransitionContext context;
};

// The anchor's mean time per call over enough calls to fill about 50 ms.
double MeanMs(const std::function<void()>& work) {
  work();
  int calls = 0;
  const auto start = Clock::now();
  auto elapsed = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
  while (elapsed() < 50.0 || calls < 5) {
    work();
    ++calls;
  }
  return elapsed() / calls;
}

// pixman images over the scene's own pixels, so both sides touch the same memory.
struct Pixman {
  explicit Pixman(Scene& s, int format) {
    const pixman_format_code_t f = PixmanFormat(format);
    auto wrap = [&](CDirectDrawSurface& surface) {
      return pixman_image_create_bits(f, surface.GetWidth(), surface.GetHeight(),
                                      reinterpret_cast<uint32_t*>(surface.Lock()), surface.GetPitch());
    };
    dst = wrap(s.screen);
    src = wrap(s.to);
    mask = PatternImage(PIXMAN_a8, 800, 600);
    pixman_color_t half{0, 0, 0, 0x8000};
    solid = pixman_image_create_solid_fill(&half);
  }
  ~Pixman() {
    for (pixman_image_t* i : {dst, src, mask, solid}) pixman_image_unref(i);
  }
  // The new picture over the screen through a mask plane (the mask-driven transitions).
  void MaskBlend() { pixman_image_composite32(PIXMAN_OP_SRC, src, mask, dst, 0, 0, 0, 0, 0, 0, 800, 600); }
  // The new picture over the screen at a constant alpha (the fades under the warps).
  void ConstantBlend() { pixman_image_composite32(PIXMAN_OP_SRC, src, solid, dst, 0, 0, 0, 0, 0, 0, 800, 600); }
  // A plain copy (the pan and the shake).
  void Copy() { pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, 800, 600); }
  // The picture turned and scaled about the centre, nearest filter (the rotations and warps).
  void Transformed() {
    const double a = 2 * M_PI * 100 / 1024;
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    pixman_transform_translate(&t, nullptr, pixman_double_to_fixed(-400), pixman_double_to_fixed(-300));
    pixman_transform_rotate(&t, nullptr, pixman_double_to_fixed(std::cos(a)), pixman_double_to_fixed(std::sin(a)));
    pixman_transform_scale(&t, nullptr, pixman_double_to_fixed(0.75), pixman_double_to_fixed(0.75));
    pixman_transform_translate(&t, nullptr, pixman_double_to_fixed(400), pixman_double_to_fixed(300));
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, 800, 600);
    pixman_image_set_transform(src, nullptr);
  }
  pixman_image_t *dst, *src, *mask, *solid;
};

enum class Anchor { kMask, kConstant, kCopy, kTransformed };

// Per iteration: a fresh virtual clock, `begin` starts the run (and may step it to a later
// phase), the clock moves on by `atMs`, and one timed Step draws the frame.
// The object lives for the whole benchmark, as the application's do.
template <typename T>
void Frames(benchmark::State& state, Anchor anchor, uint32_t atMs, const std::function<void(T&, Scene&)>& begin) {
  const int format = static_cast<int>(state.range(0));
  Scene scene(format);
  transitionTables();
  auto t = std::make_unique<T>(scene.context);
  double ours = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::setClock(platform::makeVirtualClock(1000));
    begin(*t, scene);
    Sleep(atMs);
    state.ResumeTiming();
    const auto start = Clock::now();
    t->Step();
    ours += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    benchmark::ClobberMemory();
  }
  Pixman p(scene, format);
  const double anchorMs = MeanMs([&] {
    switch (anchor) {
      case Anchor::kMask:
        p.MaskBlend();
        break;
      case Anchor::kConstant:
        p.ConstantBlend();
        break;
      case Anchor::kCopy:
        p.Copy();
        break;
      case Anchor::kTransformed:
        p.Transformed();
        break;
    }
  });
  platform::setClock(platform::makeRealClock());
  const double frameMs = ours / static_cast<double>(state.iterations());
  state.counters["frame_ms"] = frameMs;
  state.counters["pixman_ms"] = anchorMs;
  state.counters["x_pixman"] = frameMs / anchorMs;
  state.SetLabel("format " + std::to_string(format));
}

void BM_AlphaCFrame(benchmark::State& state) {
  Frames<CTransitionAlphaC>(state, Anchor::kMask, 700, [](CTransitionAlphaC& t, Scene& s) {
    t.Start(1500, "mask.bmp", 0, 4096, &s.screen, &s.from, &s.to, 1, 0);
  });
}

void BM_ImageCrossFrame(benchmark::State& state) {
  Frames<CTransitionImageCross>(state, Anchor::kMask, 300, [](CTransitionImageCross& t, Scene& s) {
    t.Start(1000, "mask.bmp", &s.screen, &s.from, &s.to, 0);
  });
}

void BM_ImageCross2Frame(benchmark::State& state) {
  Frames<CTransitionImageCross2>(state, Anchor::kMask, 500, [](CTransitionImageCross2& t, Scene& s) {
    t.Start(1500, "mask.bmp", &s.screen, &s.from, &s.to, 0, 0);
  });
}

void BM_PatternFrame(benchmark::State& state) {
  Frames<CTransitionPattern>(state, Anchor::kMask, 500, [](CTransitionPattern& t, Scene& s) {
    t.Start(1000, "pattern.bmp", 10, 40, 40, &s.screen, &s.to, 0);
  });
}

// The wipes draw the fronts reached since their last frame: one frame here covers two fronts.
void BM_WaipFrame(benchmark::State& state) {
  Frames<CTransitionWipe>(state, Anchor::kConstant, 30, [](CTransitionWipe& t, Scene& s) {
    t.Start(800, 1, 1, &s.screen, &s.from, &s.to, 0);
    Sleep(300);
    t.Step();
  });
}

void BM_BlindFrame(benchmark::State& state) {
  Frames<CTransitionWipe>(state, Anchor::kConstant, 30, [](CTransitionWipe& t, Scene& s) {
    t.Start(800, 1, 0, &s.screen, &s.from, &s.to, 0);
    Sleep(300);
    t.Step();
  });
}

void BM_CircleFrame(benchmark::State& state) {
  Frames<CTransitionCircle>(state, Anchor::kMask, 600, [](CTransitionCircle& t, Scene& s) {
    t.Start(1200, static_cast<int32_t>(1), &s.screen, &s.from, &s.to, 0);
  });
}

void BM_ScrollFrame(benchmark::State& state) {
  Frames<CTransitionScroll>(state, Anchor::kCopy, 2000, [](CTransitionScroll& t, Scene& s) {
    t.Start(4000, 0, 0, 0, 600, &s.screen, &s.canvas, 0);
  });
}

void BM_ZoomFrame(benchmark::State& state) {
  Frames<CTransitionZoom>(state, Anchor::kTransformed, 400,
                          [](CTransitionZoom& t, Scene& s) { t.Start(800, 2048, 1024, &s.screen, &s.to, 0); });
}

void BM_ZoomRFrame(benchmark::State& state) {
  Frames<CTransitionZoomR>(state, Anchor::kTransformed, 600,
                           [](CTransitionZoomR& t, Scene& s) { t.Start(1200, 256, 1024, &s.screen, &s.to, 0); });
}

// The row wave in its heaviest phase: the cross-fade at full swing.
void BM_RasterFrame(benchmark::State& state) {
  Frames<CTransitionRaster>(state, Anchor::kTransformed, 150, [](CTransitionRaster& t, Scene& s) {
    t.Start(900, &s.screen, &s.from, &s.to, 0);
    Sleep(300);
    t.Step();  // phase 0 ends
  });
}

void BM_WhirlFrame(benchmark::State& state) {
  Frames<CTransitionWhirl>(state, Anchor::kTransformed, 600,
                           [](CTransitionWhirl& t, Scene& s) { t.Start(1200, &s.screen, &s.from, &s.to, 0); });
}

void BM_WaterFrame(benchmark::State& state) {
  Frames<CTransitionWater>(state, Anchor::kTransformed, 300,
                           [](CTransitionWater& t, Scene& s) { t.Start(1200, &s.screen, &s.from, &s.to, 0); });
}

void BM_WaterEffectFrame(benchmark::State& state) {
  Frames<CTransitionWater>(state, Anchor::kTransformed, 300,
                           [](CTransitionWater& t, Scene& s) { t.StartEffect(1500, 80, &s.screen, &s.to, 0); });
}

void BM_RotateFrame(benchmark::State& state) {
  Frames<CEffectRotate>(state, Anchor::kTransformed, 400,
                        [](CEffectRotate& t, Scene& s) { t.Start(1200, 1, &s.screen, &s.to, 0); });
}

void BM_ShakeFrame(benchmark::State& state) {
  Frames<CEffectShake>(state, Anchor::kCopy, 0, [](CEffectShake& t, Scene& s) { t.Start(2, 3, &s.screen, &s.to, 0); });
}

void BM_BlurFrame(benchmark::State& state) {
  Frames<CEffectBlur>(state, Anchor::kTransformed, 600,
                      [](CEffectBlur& t, Scene& s) { t.Start(1200, 1024, 2048, &s.screen, &s.to, 128, 1, 0); });
}

void BM_Blur2Frame(benchmark::State& state) {
  Frames<CEffectBlur2>(state, Anchor::kConstant, 400,
                       [](CEffectBlur2& t, Scene& s) { t.Start(800, &s.screen, &s.to, 0, 128, 0); });
}

#define FRAME_BENCHMARK(name) BENCHMARK(name)->Arg(8888)->Arg(565)->Unit(benchmark::kMillisecond)
FRAME_BENCHMARK(BM_AlphaCFrame);
FRAME_BENCHMARK(BM_ImageCrossFrame);
FRAME_BENCHMARK(BM_ImageCross2Frame);
FRAME_BENCHMARK(BM_PatternFrame);
FRAME_BENCHMARK(BM_WaipFrame);
FRAME_BENCHMARK(BM_BlindFrame);
FRAME_BENCHMARK(BM_CircleFrame);
FRAME_BENCHMARK(BM_ScrollFrame);
FRAME_BENCHMARK(BM_ZoomFrame);
FRAME_BENCHMARK(BM_ZoomRFrame);
FRAME_BENCHMARK(BM_RasterFrame);
FRAME_BENCHMARK(BM_WhirlFrame);
FRAME_BENCHMARK(BM_WaterFrame);
FRAME_BENCHMARK(BM_WaterEffectFrame);
FRAME_BENCHMARK(BM_RotateFrame);
FRAME_BENCHMARK(BM_ShakeFrame);
FRAME_BENCHMARK(BM_BlurFrame);
FRAME_BENCHMARK(BM_Blur2Frame);

}  // namespace
