// Shared pieces of the graphics benchmarks: the whole-screen loop, the pixman format of each display format, patterned images.
#pragma once
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/cpu_features.h"

// TSUMUGI_SIMD=scalar|sse2|avx2 runs the kernels at that vector level (at most the processor's
// own), so the forms of one kernel can be compared in the same binary; the level in use is
// written into the benchmark's context as "simd".
inline const SimdLevel kBenchSimdLevel = [] {
  SimdLevel level = DetectedSimdLevel();
  if (const char* asked = std::getenv("TSUMUGI_SIMD")) {
    const std::string name = asked;
    bool known = false;
    for (SimdLevel l : {SimdLevel::kScalar, SimdLevel::kSse2, SimdLevel::kAvx2}) {
      if (name == SimdLevelName(l)) {
        level = SetSimdLevel(l);
        known = true;
      }
    }
    if (!known) std::fprintf(stderr, "TSUMUGI_SIMD=%s: not scalar, sse2 or avx2; using %s\n", asked, SimdLevelName(level));
  }
  benchmark::AddCustomContext("simd", SimdLevelName(level));
  return level;
}();

// 555, 565 and 8888 by their pixman names; 888 and the DIB form are bytes B, G, R.
inline pixman_format_code_t PixmanFormat(int format) {
  switch (format) {
    case 555: return PIXMAN_x1r5g5b5;
    case 565: return PIXMAN_r5g6b5;
    case 8888: return PIXMAN_x8r8g8b8;
    default: return PIXMAN_r8g8b8;
  }
}

// A w × h image that owns its pixels, filled with a fixed byte pattern; the caller releases it.
inline pixman_image_t* PatternImage(pixman_format_code_t f, int w, int h) {
  pixman_image_t* i = pixman_image_create_bits(f, w, h, nullptr, 0);
  uint8_t* bits = reinterpret_cast<uint8_t*>(pixman_image_get_data(i));
  const int stride = pixman_image_get_stride(i);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < stride; ++x) bits[static_cast<size_t>(y) * stride + x] = static_cast<uint8_t>(x * 7 + y * 3);
  }
  return i;
}

// One step per iteration on a fresh destination: `dst` is restored from a copy of its first
// contents before each step, outside the timing, so a step never meets its own output (a blend
// repeated in place converges, and a skipped group would then cost nothing).
template <typename Step>
void RunOnFreshDestination(benchmark::State& state, uint8_t* dst, size_t dstBytes, Step step) {
  const std::vector<uint8_t> original(dst, dst + dstBytes);
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(dst, original.data(), dstBytes);
    state.ResumeTiming();
    step();
    benchmark::ClobberMemory();
  }
}

// One whole-screen step per iteration, counted as 800 × 600 pixels and labelled with the format.
// A step that composes its whole target from scratch needs no restored destination.
template <typename Step>
void RunScreen(benchmark::State& state, int format, Step step) {
  for (auto _ : state) {
    step();
    benchmark::ClobberMemory();
  }
  state.SetLabel("format " + std::to_string(format));
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}

// The same for a step that draws over what `dst` holds, restored before each step.
template <typename Step>
void RunScreenOver(benchmark::State& state, int format, uint8_t* dst, size_t dstBytes, Step step) {
  RunOnFreshDestination(state, dst, dstBytes, step);
  state.SetLabel("format " + std::to_string(format));
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}
