// Movie decoding speed: one 800×600 picture decoded and converted into each display format per
// iteration (a busy MPEG-1 movie at 2.5 Mbit/s, as the demo's), against copying the same
// picture with memcpy. The frame budget at 30 frames per second is 33 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "movie_writer.h"
#include "platform/movie_decoder.h"

namespace {

constexpr int kW = 800, kH = 600, kFrames = 50;

const std::string& MoviePath() {
  static const std::string path = [] {
    std::string p = (std::filesystem::temp_directory_path() / "tsumugi_movie_benchmark.mpg").string();
    moviewriter::MovieLayout layout;
    layout.frames = kFrames;
    // Moving gradients with fine detail, so every frame costs the decoder real work.
    moviewriter::WriteMovie(p, layout, [](int n, uint8_t* rgb) {
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          uint8_t* o = rgb + (size_t(y) * kW + x) * 3;
          o[0] = uint8_t(x + n * 7);
          o[1] = uint8_t(y * 2 - n * 5);
          o[2] = uint8_t(128 + 100 * std::sin((x * y + n * 900) * 0.0007));
        }
    }, {});
    return p;
  }();
  return path;
}

void BM_MovieFrame(benchmark::State& state) {
  const int code = static_cast<int>(state.range(0));
  const int bpp = code == 8888 ? 4 : code == 565 || code == 555 ? 2 : 3;
  std::vector<uint8_t> pixels(size_t(kW) * bpp * kH);
  const platform::MoviePicture target{pixels.data(), kW * bpp, kW, kH, code};
  auto video = platform::MovieVideo::Open(MoviePath());
  int64_t ms = 0;
  for (auto _ : state) {
    if (video->AtEnd()) {
      state.PauseTiming();
      video = platform::MovieVideo::Open(MoviePath());
      ms = 0;
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(video->Advance(ms, target));
    ms += 40;
  }
}
BENCHMARK(BM_MovieFrame)->Arg(8888)->Arg(888)->Arg(565)->Arg(555)->Unit(benchmark::kMillisecond);

void BM_CopyFrameAnchor(benchmark::State& state) {
  std::vector<uint8_t> a(size_t(kW) * 4 * kH, 1), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(BM_CopyFrameAnchor)->Unit(benchmark::kMillisecond);

}  // namespace
