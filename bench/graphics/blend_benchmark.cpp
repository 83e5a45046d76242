// The blends on 800×600 side by side with pixman doing the same work, and Blt mode 0 beside
// memcpy. Alpha planes: "mixed" (random 1..254: no 8-byte group wholly 0 or 255) and "sprite"
// (a soft-edged ellipse: most groups wholly 0 or 255).
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "graphics/surface.h"
#include "bench_support.h"

namespace {

// Times whole-picture drawing steps of the surface class and the pixman or memcpy work set beside
// them. A benchmark builds a Scene of repeatable random pictures and passes one step as a lambda
// to Run, or wraps the same pixels as pixman images and passes them to RunPixman. Both paths end
// in RunOnFreshDestination, which restores the destination untimed before the step, so our kernels
// and pixman start from the same bytes. The result is reported as destination bytes per second,
// which makes rows of the same format directly comparable.
constexpr int kW = 800, kH = 600;

// The fixed seed gives the same picture in every run. The inner loop runs over the pitch, not the
// width, so it fills bytes and any row padding without knowing the pixel format.
void FillRandom(CDirectDrawSurface& s, uint32_t seed) {
  std::mt19937 rng(seed);
  for (int y = 0; y < s.GetHeight(); ++y) {
    uint8_t* row = s.Lock() + static_cast<size_t>(y) * s.GetPitch();
    for (int x = 0; x < s.GetPitch(); ++x) row[x] = static_cast<uint8_t>(rng());
  }
}

void FillPlane(AlphaPlane& p, bool sprite) {
  std::mt19937 rng(7);
  for (int y = 0; y < p.Height(); ++y) {
    uint8_t* row = p.RowTable(y);
    for (int x = 0; x < p.Width(); ++x) {
      if (!sprite) {
        row[x] = static_cast<uint8_t>(1 + rng() % 254);
        continue;
      }
      // At 800 x 600 both radii come to 240 pixels (800 * 0.3 and 600 * 0.4). On row 300, x = 640
      // gives edge 0 and alpha 0, x = 638 gives 0.5 and alpha 127, and x = 630 gives 2.5, clamped
      // to 255.
      double dx = (x - p.Width() / 2.0) / (p.Width() * 0.3), dy = (y - p.Height() / 2.0) / (p.Height() * 0.4);
      double edge = (1.0 - std::sqrt(dx * dx + dy * dy)) * 60.0;  // about 8 pixels of soft edge
      row[x] = static_cast<uint8_t>(edge <= 0 ? 0 : edge >= 1 ? 255 : edge * 255);
    }
  }
}

struct Scene {
  CDirectDrawSurface dst, src, second;
  AlphaPlane plane;
  Scene(int format, bool sprite) {
    dst.CreateSurfaceWithFormat(format, kW, kH);
    src.CreateSurfaceWithFormat(format, kW, kH);
    second.CreateSurfaceWithFormat(format, kW, kH);
    FillRandom(dst, 1);
    FillRandom(src, 2);
    FillRandom(second, 3);
    // The source carries its own alpha plane for the alpha Blt, while MaskBlend takes the separate
    // one below. Both are filled from the same seed and shape.
    FillPlane(src.Alpha(), sprite);
    plane.Allocate(kW, kH);
    FillPlane(plane, sprite);
  }
};

// pixman uses the surface's memory in place and does not own it, so the surface must outlive the
// image, and releasing the image leaves the pixels alone. The pitch is passed as the stride in
// bytes, which pixman needs to be a multiple of 4.
pixman_image_t* Wrap(CDirectDrawSurface& s, pixman_format_code_t f) {
  return pixman_image_create_bits(f, s.GetWidth(), s.GetHeight(), reinterpret_cast<uint32_t*>(s.Lock()), s.GetPitch());
}
pixman_image_t* WrapPlane(AlphaPlane& p) {
  // pixman wants 4-byte aligned rows: 800 bytes are.
  return pixman_image_create_bits(PIXMAN_a8, p.Width(), p.Height(), reinterpret_cast<uint32_t*>(p.Buffer()), p.Width());
}

// Counts visible destination pixels only, not sources, masks or row padding: at 4 bytes per pixel
// one step is 800 * 600 * 4 = 1,920,000 bytes.
void SetBytes(benchmark::State& state, int bpp) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kW * kH * bpp);
}

// One whole-screen step per iteration on a fresh destination.
template <typename Step>
void Run(benchmark::State& state, int bpp, uint8_t* dst, size_t dstBytes, Step step) {
  RunOnFreshDestination(state, dst, dstBytes, step);
  // Must follow the loop, when the iteration count is final. A caller whose step covers fewer
  // pixels sets the figure again after Run, and the later value replaces this one.
  SetBytes(state, bpp);
}

size_t SurfaceBytes(CDirectDrawSurface& s) { return static_cast<size_t>(s.GetPitch()) * s.GetHeight(); }

template <typename Step>
void Run(benchmark::State& state, int bpp, CDirectDrawSurface& dst, Step step) {
  // The pointer is taken once for the whole run, so a step must not replace the surface's pixels.
  Run(state, bpp, dst.Lock(), SurfaceBytes(dst), step);
}

// One whole-screen pixman composite per iteration (the mask may be null); the images are
// released afterwards.
void RunPixman(benchmark::State& state, int bpp, pixman_op_t op, pixman_image_t* src, pixman_image_t* mask,
               pixman_image_t* dst) {
  // The pixels are reached through the image, so the restore works on the very memory the
  // composite writes, whichever surface was wrapped.
  uint8_t* bits = reinterpret_cast<uint8_t*>(pixman_image_get_data(dst));
  const size_t bytes = static_cast<size_t>(pixman_image_get_stride(dst)) * pixman_image_get_height(dst);
  Run(state, bpp, bits, bytes, [&] { pixman_image_composite32(op, src, mask, dst, 0, 0, 0, 0, 0, 0, kW, kH); });
  // This function takes over the caller's references, which lets callers pass freshly made images
  // straight in. They must not use them afterwards.
  for (pixman_image_t* image : {src, mask, dst}) {
    if (image) pixman_image_unref(image);
  }
}

void BM_InnerAlphaBlt(benchmark::State& state, int format, bool sprite) {
  Scene s(format, sprite);
  Run(state, BytesPerPixel(format), s.dst, [&] { s.dst.Blt(0, 0, kW, kH, &s.src, 0, 0, 2); });
}

// The source formats have no alpha channel, so pixman treats the source as opaque and OVER with a
// mask value m gives source * m / 255 + destination * (255 - m) / 255.
void BM_PixmanOverMask(benchmark::State& state, int format, bool sprite) {
  Scene s(format, sprite);
  RunPixman(state, BytesPerPixel(format), PIXMAN_OP_OVER, Wrap(s.src, PixmanFormat(format)),
            WrapPlane(s.src.Alpha()), Wrap(s.dst, PixmanFormat(format)));
}

// pixman's fastest 565 form: a 32-bit source with an a8 mask onto r5g6b5.
void BM_PixmanOverMask8888To565(benchmark::State& state, bool sprite) {
  Scene s(565, sprite);
  // Only the colours come from this 32-bit surface; the mask is still the plane of the 565 scene's
  // source. The 2 passed below is the destination's bytes per pixel.
  CDirectDrawSurface src32;
  src32.CreateSurfaceWithFormat(8888, kW, kH);
  FillRandom(src32, 2);
  RunPixman(state, 2, PIXMAN_OP_OVER, Wrap(src32, PIXMAN_x8r8g8b8), WrapPlane(s.src.Alpha()),
            Wrap(s.dst, PIXMAN_r5g6b5));
}

void BM_CrossFade(benchmark::State& state, int format) {
  Scene s(format, false);
  Run(state, BytesPerPixel(format), s.dst, [&] { s.dst.CrossFade(0, 0, kW, kH, &s.src, &s.second, 0, 0, 100); });
}

// The cross-fade as the transitions use it: the destination is the first picture.
void BM_CrossFadeInPlace(benchmark::State& state, int format) {
  Scene s(format, false);
  Run(state, BytesPerPixel(format), s.dst, [&] { s.dst.CrossFade(0, 0, kW, kH, &s.dst, &s.second, 0, 0, 100); });
}

// Blends the second picture into the destination, so it reads two pictures as the in-place
// cross-fade does, whereas BM_CrossFade reads two and writes to a third.
void BM_PixmanOverSolidMask(benchmark::State& state, int format) {
  Scene s(format, false);
  // pixman colours have 16 bits per channel: 100 * 257 = 25,700, and 25,700 / 65,535 equals 100 /
  // 255. Only the alpha matters, as the fill serves as a mask.
  pixman_color_t c{0, 0, 0, static_cast<uint16_t>(100 * 257)};
  RunPixman(state, BytesPerPixel(format), PIXMAN_OP_OVER, Wrap(s.second, PixmanFormat(format)),
            pixman_image_create_solid_fill(&c), Wrap(s.dst, PixmanFormat(format)));
}

void BM_MaskBlend(benchmark::State& state, int format) {
  Scene s(format, false);
  Run(state, BytesPerPixel(format), s.dst, [&] { s.dst.MaskBlend(&s.src, &s.second, s.plane); });
}

void BM_PixmanMaskBlend(benchmark::State& state, int format) {
  Scene s(format, false);
  RunPixman(state, BytesPerPixel(format), PIXMAN_OP_OVER, Wrap(s.second, PixmanFormat(format)), WrapPlane(s.plane),
            Wrap(s.dst, PixmanFormat(format)));
}

void BM_BltCopy(benchmark::State& state) {
  Scene s(8888, false);
  Run(state, 4, s.dst, [&] { s.dst.Blt(0, 0, kW, kH, &s.src, 0, 0, 0); });
}

// Rows of 799 pixels: no two rows lie end to end, so each is copied on its own.
void BM_BltCopyRows(benchmark::State& state) {
  Scene s(8888, false);
  Run(state, 4, s.dst, [&] { s.dst.Blt(0, 0, kW - 1, kH, &s.src, 0, 0, 0); });
  // Replaces the figure Run set for the full width: 799 * 600 * 4 = 1,917,600 bytes per step.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (kW - 1) * kH * 4);
}

// memcpy of the same rows.
void BM_MemcpyRows(benchmark::State& state) {
  Scene s(8888, false);
  const size_t pitch = static_cast<size_t>(s.dst.GetPitch());
  Run(state, 4, s.dst, [&] {
    for (int y = 0; y < kH; ++y) std::memcpy(s.dst.Lock() + y * pitch, s.src.Lock() + y * pitch, (kW - 1) * 4);
  });
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (kW - 1) * kH * 4);
}

// memcpy of a whole picture of the format's bytes: the anchor of the colour-key copies.
void BM_MemcpyFormat(benchmark::State& state, int format) {
  Scene s(format, false);
  // The copy spans the full pitch of every row in a single call, so it includes any padding.
  const size_t bytes = SurfaceBytes(s.dst);
  Run(state, BytesPerPixel(format), s.dst, [&] { std::memcpy(s.dst.Lock(), s.src.Lock(), bytes); });
}

// The source of the colour-key copies: a sprite whose outside (alpha 0) is the key colour.
void KeyOutside(Scene& s, int format) {
  const int bpp = BytesPerPixel(format);
  const uint32_t key = PackColour(format, 0, 255, 0);
  for (int y = 0; y < kH; ++y) {
    uint8_t* row = s.src.Lock() + static_cast<size_t>(y) * s.src.GetPitch();
    for (int x = 0; x < kW; ++x) {
      // Copies the first bpp bytes of the packed key, which on a little-endian processor are its
      // low bytes, so one line serves pixels of 2, 3 and 4 bytes.
      if (s.src.Alpha().RowTable(y)[x] == 0) std::memcpy(row + x * bpp, &key, static_cast<size_t>(bpp));
    }
  }
}

void BM_BltColourKey(benchmark::State& state, int format) {
  // The sprite plane is required: the mixed plane holds 1 to 254, so KeyOutside would find no
  // alpha 0 and mark nothing.
  Scene s(format, true);
  KeyOutside(s, format);
  Run(state, BytesPerPixel(format), s.dst, [&] { s.dst.Blt(0, 0, kW, kH, &s.src, 0, 0, 1); });
}

void BM_Memcpy(benchmark::State& state) {
  Scene s(8888, false);
  size_t bytes = SurfaceBytes(s.dst);
  Run(state, 4, s.dst, [&] { std::memcpy(s.dst.Lock(), s.src.Lock(), bytes); });
}

void BM_StretchBlt(benchmark::State& state) {
  Scene s(8888, false);
  // Doubles the top left 400 x 300 of the source to fill the screen.
  Run(state, 4, s.dst, [&] { s.dst.StretchBlt(0, 0, kW, kH, &s.src, 0, 0, kW / 2, kH / 2); });
}

void BM_PixmanScaleNearest(benchmark::State& state) {
  Scene s(8888, false);
  pixman_image_t* src = Wrap(s.src, PIXMAN_x8r8g8b8);
  pixman_transform_t t;
  // A pixman transform maps destination to source, so 0.5 enlarges twofold: the centre of
  // destination column 799 lands at 399.75, in source column 399.
  pixman_transform_init_scale(&t, pixman_double_to_fixed(0.5), pixman_double_to_fixed(0.5));
  pixman_image_set_transform(src, &t);
  pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
  RunPixman(state, 4, PIXMAN_OP_SRC, src, nullptr, Wrap(s.dst, PIXMAN_x8r8g8b8));
}

}  // namespace

// The second argument only names the case in the output; the values after it go to the function.
// Keep name and values in step, and keep each pixman row next to the kernel it is compared with.
BENCHMARK_CAPTURE(BM_InnerAlphaBlt, 8888_mixed, 8888, false);
BENCHMARK_CAPTURE(BM_PixmanOverMask, 8888_mixed, 8888, false);
BENCHMARK_CAPTURE(BM_InnerAlphaBlt, 8888_sprite, 8888, true);
BENCHMARK_CAPTURE(BM_PixmanOverMask, 8888_sprite, 8888, true);
BENCHMARK_CAPTURE(BM_InnerAlphaBlt, 888_mixed, 888, false);
BENCHMARK_CAPTURE(BM_PixmanOverMask, 888_mixed, 888, false);
BENCHMARK_CAPTURE(BM_InnerAlphaBlt, 888_sprite, 888, true);
BENCHMARK_CAPTURE(BM_PixmanOverMask, 888_sprite, 888, true);
BENCHMARK_CAPTURE(BM_InnerAlphaBlt, 565_mixed, 565, false);
BENCHMARK_CAPTURE(BM_PixmanOverMask, 565_mixed, 565, false);
BENCHMARK_CAPTURE(BM_InnerAlphaBlt, 565_sprite, 565, true);
BENCHMARK_CAPTURE(BM_PixmanOverMask, 565_sprite, 565, true);
BENCHMARK_CAPTURE(BM_PixmanOverMask8888To565, mixed, false);
BENCHMARK_CAPTURE(BM_PixmanOverMask8888To565, sprite, true);
BENCHMARK_CAPTURE(BM_CrossFade, 8888, 8888);
BENCHMARK_CAPTURE(BM_CrossFadeInPlace, 8888, 8888);
BENCHMARK_CAPTURE(BM_PixmanOverSolidMask, 8888, 8888);
BENCHMARK_CAPTURE(BM_CrossFade, 565, 565);
BENCHMARK_CAPTURE(BM_PixmanOverSolidMask, 565, 565);
BENCHMARK_CAPTURE(BM_MaskBlend, 8888, 8888);
BENCHMARK_CAPTURE(BM_PixmanMaskBlend, 8888, 8888);
BENCHMARK_CAPTURE(BM_MaskBlend, 565, 565);
BENCHMARK_CAPTURE(BM_PixmanMaskBlend, 565, 565);
BENCHMARK(BM_BltCopy);
BENCHMARK(BM_Memcpy);
BENCHMARK(BM_BltCopyRows);
BENCHMARK(BM_MemcpyRows);
BENCHMARK_CAPTURE(BM_MemcpyFormat, 888, 888);
BENCHMARK_CAPTURE(BM_MemcpyFormat, 565, 565);
BENCHMARK_CAPTURE(BM_BltColourKey, 8888, 8888);
BENCHMARK_CAPTURE(BM_BltColourKey, 888, 888);
BENCHMARK_CAPTURE(BM_BltColourKey, 565, 565);
BENCHMARK(BM_StretchBlt);
BENCHMARK(BM_PixmanScaleNearest);
