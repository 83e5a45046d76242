// Rotate and ZoomAlphaBlt of an 800x600 picture per pixel format, beside pixman doing the same work
// (a nearest-filter rotation with SRC; a bilinear scale with an a8 mask and OVER, and the
// premultiplied bilinear OVER a pixman user would write for the same sprite).
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "graphics/rotate.h"
#include "graphics/zoom_alpha_blt.h"
#include "bench_support.h"

namespace {

// Both rotation benchmarks use this angle. It counts in 1024ths of a full turn, as
// BM_PixmanRotate's conversion shows: 100 / 1024 × 360 = 35.2 degrees.
constexpr int kAngle = 100;  // about 35 degrees
// Fixed point with 1024 as 1 : 1. The pixman versions divide the other way, 1024 / 1536 = 0.667,
// so a new value here changes both sides together.
constexpr int kScale = 1536; // 1.5 : 1

// Fills the visible bytes of each row, whatever the pixel format, and leaves any padding up to the
// pitch alone. The byte value wraps at 256: x = 40, y = 0 gives 280, stored as 24.
void Pattern(CDirectDrawSurface& s, bool softAlpha) {
  uint8_t* bits = s.Lock();
  const int bytes = BytesPerPixel(s.PixelFormatCode());
  for (int y = 0; y < s.GetHeight(); ++y) {
    uint8_t* row = bits + static_cast<size_t>(y) * s.GetPitch();
    for (int x = 0; x < s.GetWidth() * bytes; ++x) row[x] = static_cast<uint8_t>(x * 7 + y * 3);
    if (softAlpha) {
      uint8_t* a = s.Alpha().RowTable(y);
      // Opacity grows with the distance from the centre, measured along the axes: 0 at (400, 300),
      // 150 at (500, 350), and 255 from a distance of 255 outwards. The blend thus meets clear,
      // partial and opaque pixels.
      for (int x = 0; x < s.GetWidth(); ++x) a[x] = static_cast<uint8_t>(std::min(255, std::abs(x - 400) + std::abs(y - 300)));
    }
  }
}

void BM_Rotate(benchmark::State& state) {
  const int format = static_cast<int>(state.range(0));
  // Both surfaces are made in the benchmark's own format, so no conversion between formats enters
  // the measurement.
  CDirectDrawSurface src, dst;
  src.CreateSurfaceWithFormat(format, 800, 600);
  dst.CreateSurfaceWithFormat(format, 800, 600);
  Pattern(src, false);
  RunScreen(state, format, [&] { Rotate(dst, 0, 0, 400, 300, src, kAngle, 1024.0f); });
}
BENCHMARK(BM_Rotate)->Arg(0)->Arg(555)->Arg(565)->Arg(888)->Arg(8888)->Unit(benchmark::kMillisecond);

void BM_ZoomAlphaBlt(benchmark::State& state) {
  const int format = static_cast<int>(state.range(0));
  CDirectDrawSurface src, dst;
  src.CreateSurfaceWithFormat(format, 800, 600);
  dst.CreateSurfaceWithFormat(format, 800, 600);
  Pattern(src, true);
  // 1200 x 900, clipped to the 800 x 600 target
  RunScreenOver(state, format, dst.Lock(), static_cast<size_t>(dst.GetPitch()) * dst.GetHeight(),
                [&] { ZoomAlphaBlt(dst, -200, -150, src, kScale); });
}
BENCHMARK(BM_ZoomAlphaBlt)->Arg(0)->Arg(555)->Arg(565)->Arg(888)->Arg(8888)->Unit(benchmark::kMillisecond);

pixman_image_t* Image(pixman_format_code_t f) { return PatternImage(f, 800, 600); }
// pixman hands out its pixels as 32-bit words, while the size from PixmanBytes is in bytes; the
// cast makes the two agree for RunScreenOver.
uint8_t* PixmanBits(pixman_image_t* i) { return reinterpret_cast<uint8_t*>(pixman_image_get_data(i)); }
size_t PixmanBytes(pixman_image_t* i) { return static_cast<size_t>(pixman_image_get_stride(i)) * pixman_image_get_height(i); }

void BM_PixmanRotate(benchmark::State& state) {
  const int format = static_cast<int>(state.range(0));
  pixman_image_t* src = Image(PixmanFormat(format));
  pixman_image_t* dst = Image(PixmanFormat(format));
  const double a = 2 * M_PI * kAngle / 1024;
  pixman_transform_t t;
  pixman_transform_init_identity(&t);
  // A pixman transform leads from the destination to the source. The steps apply in call order:
  // move the centre to the origin, turn, move back. Destination (500, 300) becomes (100, 0), then
  // about (81.8, 57.6), and reads the source near (481.8, 357.6). Without the two moves the
  // picture would turn about its top left corner.
  pixman_transform_translate(&t, nullptr, pixman_double_to_fixed(-400), pixman_double_to_fixed(-300));
  pixman_transform_rotate(&t, nullptr, pixman_double_to_fixed(std::cos(a)), pixman_double_to_fixed(std::sin(a)));
  pixman_transform_translate(&t, nullptr, pixman_double_to_fixed(400), pixman_double_to_fixed(300));
  pixman_image_set_transform(src, &t);
  pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
  RunScreen(state, format, [&] { pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, 800, 600); });
  pixman_image_unref(src);
  pixman_image_unref(dst);
}
BENCHMARK(BM_PixmanRotate)->Arg(0)->Arg(555)->Arg(565)->Arg(888)->Arg(8888)->Unit(benchmark::kMillisecond);

void BM_PixmanZoom(benchmark::State& state) {
  const int format = static_cast<int>(state.range(0));
  pixman_image_t* src = Image(PixmanFormat(format));
  pixman_image_t* mask = Image(PIXMAN_a8);
  pixman_image_t* dst = Image(PixmanFormat(format));
  pixman_transform_t t;
  // The scale is the inverse of the enlargement because it maps destination to source: 1024 / 1536
  // = 0.667, so enlarged column 300 reads source column 200.
  pixman_transform_init_scale(&t, pixman_double_to_fixed(1024.0 / kScale), pixman_double_to_fixed(1024.0 / kScale));
  // The mask needs the same transform and filter as the picture, or each pixel would be blended
  // with the opacity of another place.
  for (pixman_image_t* i : {src, mask}) {
    pixman_image_set_transform(i, &t);
    pixman_image_set_filter(i, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  }
  // The offsets 200, 150 are in enlarged pixels, before the transform. Screen pixel (0, 0)
  // therefore reads source (133.3, 100), the same crop as drawing at -200, -150 in
  // BM_ZoomAlphaBlt.
  RunScreenOver(state, format, PixmanBits(dst), PixmanBytes(dst),
                [&] { pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, 200, 150, 200, 150, 0, 0, 800, 600); });
  pixman_image_unref(src);
  pixman_image_unref(mask);
  pixman_image_unref(dst);
}
BENCHMARK(BM_PixmanZoom)->Arg(0)->Arg(555)->Arg(565)->Arg(888)->Arg(8888)->Unit(benchmark::kMillisecond);

// What a pixman user writes for a scaled sprite: a premultiplied a8r8g8b8 picture through a
// bilinear transform, OVER the screen (x8r8g8b8 or r5g6b5) without a separate mask (pixman's
// bilinear fast paths).
void BM_PixmanZoomPremultiplied(benchmark::State& state) {
  const int format = static_cast<int>(state.range(0));
  // With null bits pixman allocates the pixels itself and frees them with the last unref.
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, 800, 600, nullptr, 0);
  uint32_t* bits = pixman_image_get_data(src);
  // The stride comes in bytes, but bits is indexed in 32-bit pixels.
  const int stride = pixman_image_get_stride(src) / 4;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      const uint32_t a = static_cast<uint32_t>(std::min(255, std::abs(x - 400) + std::abs(y - 300)));
      // Scales a colour by its opacity, so no channel exceeds alpha, as OVER expects of
      // premultiplied pixels. At (500, 350) alpha is 150 and the first value 4550 wraps to 198,
      // stored as 198 × 150 / 255 = 116.
      auto channel = [&](int v) { return (static_cast<uint32_t>(v & 255) * a / 255) & 255; };
      bits[y * stride + x] = a << 24 | channel(x * 7 + y * 3) << 16 | channel(x * 7 + y * 3 + 1) << 8 | channel(x * 7 + y * 3 + 2);
    }
  }
  pixman_image_t* dst = Image(PixmanFormat(format));
  pixman_transform_t t;
  pixman_transform_init_scale(&t, pixman_double_to_fixed(1024.0 / kScale), pixman_double_to_fixed(1024.0 / kScale));
  pixman_image_set_transform(src, &t);
  pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  RunScreenOver(state, format, PixmanBits(dst), PixmanBytes(dst),
                [&] { pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 200, 150, 0, 0, 0, 0, 800, 600); });
  pixman_image_unref(src);
  pixman_image_unref(dst);
}
BENCHMARK(BM_PixmanZoomPremultiplied)->Arg(565)->Arg(8888)->Unit(benchmark::kMillisecond);

}  // namespace
