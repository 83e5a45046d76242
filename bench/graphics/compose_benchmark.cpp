// Compose of a typical scene per pixel format, beside pixman doing the same composition:
// an 800x600 background, three 400x600 characters with soft alpha, one of them at rate 150.
#include <benchmark/benchmark.h>
#include <pixman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "graphics/compose.h"
#include "graphics/direct_draw_manager.h"
#include "graphics/layer_edit.h"
#include "graphics/layer_test_support.h"
#include "graphics/picture_table.h"
#include "bench_support.h"

namespace {

// Opacity of a character: an upright ellipse with a 24-pixel soft edge.
uint8_t Silhouette(int x, int y, int w, int h) {
  const double dx = (x - w / 2.0) / (w * 0.42), dy = (y - h / 2.0) / (h * 0.48);
  const double edge = (1.0 - std::sqrt(dx * dx + dy * dy)) * w * 0.42 / 24.0;
  return static_cast<uint8_t>(std::clamp(edge, 0.0, 1.0) * 255);
}

// The benchmark's test pattern, its seed shifting the colours of each picture.
void WritePicture(const std::filesystem::path& path, int w, int h, bool alpha, int seed) {
  fxtest::WriteBmp(path, w, h, alpha, [&](int x, int y) {
    return fxtest::Rgba{static_cast<uint8_t>((x ^ y) + seed * 13), static_cast<uint8_t>(y * 5 + seed * 7),
                        static_cast<uint8_t>(x * 3 + seed), static_cast<uint8_t>(alpha ? Silhouette(x, y, w, h) : 0)};
  });
}

// The scene's pictures as loose files in a scratch folder, made the working directory once.
void PreparePictures() {
  static bool done = false;
  if (done) return;
  done = true;
  const auto dir = std::filesystem::temp_directory_path() / ("tsumugi-compose-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  WritePicture(dir / "bg.bmp", 800, 600, false, 1);
  for (int i = 0; i < 3; ++i) WritePicture(dir / ("ch" + std::to_string(i) + ".bmp"), 400, 600, true, 40 + i);
  std::filesystem::current_path(dir);
}

struct Scene {
  PictureTable table;
  LayerSet set{};
  CDirectDrawSurface target;
};

std::unique_ptr<Scene> MakeScene(int format) {
  PreparePictures();
  DirectDrawManager().SetPixelFormatCode(format);
  auto scene = std::make_unique<Scene>();
  for (Layer& l : scene->set.layers) ResetLayer(l);
  SetLayerPicture(scene->set.layers[0], scene->table, "bg.bmp", nullptr);
  const int xs[3] = {-50, 200, 450};
  for (int i = 0; i < 3; ++i) {
    Layer& l = scene->set.layers[1 + i];
    SetLayerPicture(l, scene->table, ("ch" + std::to_string(i) + ".bmp").c_str(), nullptr);
    l.x = xs[i];
  }
  scene->set.layers[2].rate = 150;  // the middle character, scaled with the bilinear filter
  scene->set.layers[2].y = -150;
  SortLayers(scene->set);
  scene->target.CreateSurface(800, 600);
  return scene;
}

void BM_Compose(benchmark::State& state) {
  const int format = static_cast<int>(state.range(0));
  auto scene = MakeScene(format);
  RunScreen(state, format, [&] { Compose(scene->target, scene->set, scene->table, nullptr); });
}
BENCHMARK(BM_Compose)->Arg(0)->Arg(555)->Arg(565)->Arg(888)->Arg(8888)->Unit(benchmark::kMillisecond);

// One frame of the game scene as a player sees it on a scene change: the prepared set (the
// background and one character at rate 150) composed, copied to the back buffer, and the
// message window's frame (768 × 200, alpha) and text layers drawn over it.
void BM_GameFrame(benchmark::State& state) {
  const int format = static_cast<int>(state.range(0));
  auto scene = MakeScene(format);
  for (int i = 1; i <= 3; ++i) {
    if (i != 2) scene->set.layers[i].inUse = 0;
  }
  SortLayers(scene->set);
  CDirectDrawSurface back;
  back.CreateSurface(800, 600);
  Layer windows[WindowLayers::kCount];
  int32_t order[WindowLayers::kCount];
  for (int i = 0; i < WindowLayers::kCount; ++i) {
    ResetLayer(windows[i]);
    order[i] = i;
  }
  SetLayerColour(windows[0], scene->table, 768, 200, 40, 40, 90, 160);  // the frame
  windows[0].x = 16;
  windows[0].y = 390;
  SetLayerColour(windows[1], scene->table, 700, 150, 255, 255, 255, 255);  // the text layer
  windows[1].x = 40;
  windows[1].y = 410;
  windows[1].blendMode = 1;
  for (int i : {0, 1}) windows[i].shown = 1;
  const WindowLayers layers{windows, order, 1, -1};
  RunScreen(state, format, [&] {
    Compose(scene->target, scene->set, scene->table, nullptr);
    back.Blt(0, 0, 800, 600, &scene->target, 0, 0, 0);
    DrawWindowLayers(back, layers, scene->table);
  });
}
BENCHMARK(BM_GameFrame)->Arg(565)->Arg(8888)->Unit(benchmark::kMillisecond);

// pixman: fill, SRC of the background, OVER with an a8 mask for each character, the middle
// one through a bilinear 1/1.5 transform of both picture and mask.
struct PixmanScene {
  std::vector<pixman_image_t*> images;
  pixman_image_t* dst = nullptr;
  pixman_image_t* bg = nullptr;
  pixman_image_t* ch[3] = {};
  pixman_image_t* mask[3] = {};
  ~PixmanScene() {
    for (pixman_image_t* i : images) pixman_image_unref(i);
  }
  pixman_image_t* Make(pixman_format_code_t f, int w, int h) { return images.emplace_back(PatternImage(f, w, h)); }
};

void BM_PixmanCompose(benchmark::State& state) {
  const int format = static_cast<int>(state.range(0));
  const pixman_format_code_t pf = PixmanFormat(format);
  PixmanScene s;
  s.dst = s.Make(pf, 800, 600);
  s.bg = s.Make(pf, 800, 600);
  for (int i = 0; i < 3; ++i) {
    s.ch[i] = s.Make(pf, 400, 600);
    s.mask[i] = s.Make(PIXMAN_a8, 400, 600);
    uint8_t* m = reinterpret_cast<uint8_t*>(pixman_image_get_data(s.mask[i]));
    const int stride = pixman_image_get_stride(s.mask[i]);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 400; ++x) m[static_cast<size_t>(y) * stride + x] = Silhouette(x, y, 400, 600);
  }
  pixman_transform_t t;
  pixman_transform_init_scale(&t, pixman_double_to_fixed(1 / 1.5), pixman_double_to_fixed(1 / 1.5));
  for (pixman_image_t* i : {s.ch[1], s.mask[1]}) {
    pixman_image_set_transform(i, &t);
    pixman_image_set_filter(i, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  }
  const pixman_color_t black = {0, 0, 0, 0xFFFF};
  const pixman_rectangle16_t all = {0, 0, 800, 600};
  const int xs[3] = {-50, 200, 450};
  RunScreen(state, format, [&] {
    pixman_image_fill_rectangles(PIXMAN_OP_SRC, s.dst, &black, 1, &all);
    pixman_image_composite32(PIXMAN_OP_SRC, s.bg, nullptr, s.dst, 0, 0, 0, 0, 0, 0, 800, 600);
    for (int i = 0; i < 3; ++i) {
      const int w = i == 1 ? 600 : 400, h = i == 1 ? 900 : 600, y = i == 1 ? -150 : 0;
      pixman_image_composite32(PIXMAN_OP_OVER, s.ch[i], s.mask[i], s.dst, 0, 0, 0, 0, xs[i], y, w, h);
    }
  });
}
BENCHMARK(BM_PixmanCompose)->Arg(0)->Arg(555)->Arg(565)->Arg(888)->Arg(8888)->Unit(benchmark::kMillisecond);

}  // namespace
