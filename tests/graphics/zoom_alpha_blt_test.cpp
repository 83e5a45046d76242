// ZoomAlphaBlt: scale 1024, 2048 and 0, clipping, the plane update and each format's filter.
#include "graphics/zoom_alpha_blt.h"

#include <gtest/gtest.h>

#include "geometric_test_support.h"
#include "graphics/blend_tables.h"
#include "graphics/cpu_features.h"

#include <random>

using namespace fxtest;

namespace {

class ZoomFormats : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(AllFormats, ZoomFormats, ::testing::ValuesIn(kAllFormats));

TEST_P(ZoomFormats, Scale1024DrawsEachPixelWithItsOwnAlpha) {
  auto src = Make(GetParam(), 4, 3), dst = Make(GetParam(), 8, 8);
  Pattern(*src);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) Plane(*src, x, y) = 255;
  Plane(*src, 2, 1) = 0;  // left alone
  const uint32_t background = Colour(*dst, 40, 80, 120);
  Fill(*dst, background);
  Plane(*dst, 2, 2) = 200;
  Plane(*dst, 3, 3) = 100;  // under the transparent source pixel
  EXPECT_EQ(ZoomAlphaBlt(*dst, 1, 2, *src, 1024), 0);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      uint32_t want = (x == 2 && y == 1) ? background : Get(*src, x, y);
      if (GetParam() == kFormat555 && want != background) {
        // 555 filters each field with (a (255 - f) + b f) >> 8 even at f = 0, then blends
        // (v a + d (255 - a)) >> 8: each field of an opaque pixel comes out a little darker.
        uint32_t w = 0;
        for (int shift : {0, 5, 10}) {
          const uint32_t f = (want >> shift) & 31, v = ((f * 255 >> 8) * 255) >> 8;
          w |= (v * 255 >> 8) << shift;
        }
        want = w;
      }
      EXPECT_EQ(Get(*dst, x + 1, y + 2), want) << x << "," << y;
    }
  }
  EXPECT_EQ(Get(*dst, 0, 0), background);
  EXPECT_EQ(Plane(*dst, 2, 2), 255);   // min(255, 200 + 255)
  EXPECT_EQ(Plane(*dst, 3, 3), 100);
  EXPECT_EQ(Plane(*dst, 1, 2), 255);
  EXPECT_EQ(Plane(*dst, 0, 2), 0);
  EXPECT_FALSE(dst->IsDirty());
}

TEST_P(ZoomFormats, Scale2048DrawsTwiceTheSize) {
  auto src = Make(GetParam(), 3, 2), dst = Make(GetParam(), 10, 10);
  const uint32_t white = Colour(*src, 255, 255, 255);
  Fill(*src, white);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) Plane(*src, x, y) = 255;
  Fill(*dst, 0);
  EXPECT_EQ(ZoomAlphaBlt(*dst, 0, 0, *src, 2048), 0);
  // The left 6 x 4 are written (opaque white where all four samples are inside), nothing beyond.
  // (555's field filter darkens white a little, the same in every pixel.)
  if (GetParam() != kFormat555) {
    EXPECT_EQ(Get(*dst, 0, 0), white);
  }
  EXPECT_NE(Get(*dst, 0, 0), 0u);
  EXPECT_EQ(Get(*dst, 3, 1), Get(*dst, 0, 0));
  EXPECT_NE(Plane(*dst, 5, 3), 0);
  EXPECT_EQ(Plane(*dst, 6, 0), 0);
  EXPECT_EQ(Plane(*dst, 0, 4), 0);
  EXPECT_EQ(Get(*dst, 6, 0), 0u);
  EXPECT_EQ(Get(*dst, 0, 4), 0u);
}

TEST(ZoomAlphaBlt, RefusalsAndClipping) {
  auto src = Make(kFormat888, 4, 2), dst = Make(kFormat888, 8, 8), empty = std::make_unique<CDirectDrawSurface>();
  EXPECT_EQ(ZoomAlphaBlt(*dst, 0, 0, *src, 0), 1);
  EXPECT_EQ(ZoomAlphaBlt(*dst, 0, 0, *src, 200), 1);   // 4 x 200 / 1024 = 0 wide
  EXPECT_EQ(ZoomAlphaBlt(*dst, 0, 0, *src, 300), 2);   // 4 x 300 / 1024 = 1 wide, 2 x 300 / 1024 = 0 high
  EXPECT_EQ(ZoomAlphaBlt(*dst, 0, 0, *empty, 1024), 2);
  EXPECT_EQ(ZoomAlphaBlt(*dst, 8, 0, *src, 1024), 3);
  EXPECT_EQ(ZoomAlphaBlt(*dst, -4, 0, *src, 1024), 3);
  EXPECT_EQ(ZoomAlphaBlt(*dst, -3, 7, *src, 1024), 0);
}

TEST(ZoomAlphaBlt, ClippedStartReadsFromTheClippedOffset) {
  auto src = Make(kFormat8888, 4, 4), dst = Make(kFormat8888, 4, 4);
  Pattern(*src);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) Plane(*src, x, y) = 255;
  EXPECT_EQ(ZoomAlphaBlt(*dst, -2, -1, *src, 1024), 0);
  EXPECT_EQ(Get(*dst, 0, 0), Get(*src, 2, 1));
  EXPECT_EQ(Get(*dst, 1, 2), Get(*src, 3, 3));
}

// Half-pixel steps (scale 2048) give fx = 128 between two samples; the formulas of each family.
TEST(ZoomAlphaBlt, FilterFormulasBetweenTwoSamples) {
  struct Case { int format; uint32_t left, right; uint32_t want; };
  // 888: T-based: value = T[T[TR][fx] + T[TL][255 - fx]][255] (fy = 0 on row 0)...
  auto tableLerp = [](int a, int b) {
    const int top = MulTable[b][128] + MulTable[a][127];
    const int bottom = MulTable[0][127] + MulTable[0][128];  // row below is zero (spare/next row)
    return MulTable[bottom][0] + MulTable[top][255];
  };
  auto src = Make(kFormat888, 2, 1), dst = Make(kFormat888, 4, 2);
  Put(*src, 0, 0, 0x000000);
  Put(*src, 1, 0, 0xFFFFFF);
  Plane(*src, 0, 0) = 255;
  Plane(*src, 1, 0) = 255;
  Fill(*dst, 0);
  ASSERT_EQ(ZoomAlphaBlt(*dst, 0, 0, *src, 2048), 0);
  // Pixel (1, 0): fx = 128 between black and white, alpha between 255 and 255.
  const int a = tableLerp(255, 255);
  const int v = tableLerp(0, 255);
  const int want = MulTable[v][a] + ComplementTable[0][a];
  EXPECT_EQ(Get(*dst, 1, 0) & 0xFF, static_cast<uint32_t>(want));
  EXPECT_EQ(Plane(*dst, 1, 0), a);

  // 565: ((b - a) f + 255 a + 255) >> 8 per stage; all four alphas must be 0 to skip.
  auto s565 = Make(kFormat565, 2, 1), d565 = Make(kFormat565, 4, 2);
  Put(*s565, 0, 0, 0);
  Put(*s565, 1, 0, 0xFFFF);
  Plane(*s565, 0, 0) = 0;
  Plane(*s565, 1, 0) = 255;
  Fill(*d565, 0);
  ASSERT_EQ(ZoomAlphaBlt(*d565, 0, 0, *s565, 2048), 0);
  auto lerp = [](int x, int y, int f) { return ((y - x) * f + x * 255 + 255) >> 8; };
  const int alpha565 = lerp(lerp(0, 255, 128), lerp(0, 0, 128), 0);
  const int red = lerp(lerp(0, 31, 128), 0, 0);
  const int blended = ((red - 0) * alpha565 + 0 * 255 + 255) >> 8;
  EXPECT_EQ((Get(*d565, 1, 0) >> 11) & 31, static_cast<uint32_t>(blended));
  EXPECT_EQ(Get(*d565, 0, 0), 0u);  // TL alpha 0 but TR not: drawn, black over black
  EXPECT_EQ(Plane(*d565, 0, 0), 0);  // fx = 0 at pixel 0: alpha 0 added
  EXPECT_EQ(Plane(*d565, 1, 0), alpha565);
}

// A source with random bytes and alphas: holes, a transparent block, an opaque block (where the
// vector forms take their shortcuts) and soft edges in between.
std::unique_ptr<CDirectDrawSurface> RandomSprite(int format, int w, int h, uint32_t seed) {
  std::mt19937 rng(seed);
  auto src = Make(format, w, h);
  const PixelView sv = ViewOf(*src);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w * sv.bytes; ++x) sv.row(y)[x] = static_cast<uint8_t>(rng());
    for (int x = 0; x < w; ++x) {
      const uint32_t kind = rng() % 4;
      Plane(*src, x, y) = static_cast<uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : rng());
      if (y >= h / 6 && y < h / 2 && x >= w / 5 && x < w / 5 + 2 * w / 3) Plane(*src, x, y) = 255;
      if (y >= h / 2 + 2 && y < h - 3 && x >= w / 8 && x < w / 8 + w / 2) Plane(*src, x, y) = 0;
    }
  }
  return src;
}

// Every vector level must give exactly the scalar form's bytes and plane, over random sprites of
// odd and even widths, each scale, clipped on every side, over a random destination and plane.
TEST_P(ZoomFormats, VectorFormsMatchTheScalarReference) {
  struct Size { int w, h; };
  struct Place { int x, y; };
  const SimdLevel levels[] = {SimdLevel::kScalar, SimdLevel::kSse2, DetectedSimdLevel()};
  // 3 wide: narrower than the AVX2 forms take (the AVX2 level runs the SSE2 forms there).
  for (const Size size : {Size{37, 23}, Size{64, 30}, Size{5, 9}, Size{101, 41}, Size{3, 7}}) {
    auto src = RandomSprite(GetParam(), size.w, size.h, static_cast<uint32_t>(size.w * 31 + size.h));
    // 400 and 700 shrink, where samples lie too far apart for the vector forms' shuffles.
    for (int scale : {1024, 400, 700, 1536, 2048, 3000}) {
      for (const Place at : {Place{-3, 2}, Place{20, -7}, Place{-41, 30}}) {
        std::unique_ptr<CDirectDrawSurface> out[3];
        for (int level = 0; level < 3; ++level) {
          out[level] = Make(GetParam(), 90, 70);
          std::mt19937 fill(5);
          const PixelView dv = ViewOf(*out[level]);
          for (int y = 0; y < 70; ++y) {
            for (int x = 0; x < 90 * dv.bytes; ++x) dv.row(y)[x] = static_cast<uint8_t>(fill());
            for (int x = 0; x < 90; ++x) Plane(*out[level], x, y) = static_cast<uint8_t>(fill());
          }
          SetSimdLevel(levels[level]);
          ZoomAlphaBlt(*out[level], at.x, at.y, *src, scale);
        }
        SetSimdLevel(DetectedSimdLevel());
        for (int level = 1; level < 3; ++level) {
          for (int y = 0; y < 70; ++y) {
            for (int x = 0; x < 90; ++x) {
              ASSERT_EQ(Get(*out[0], x, y), Get(*out[level], x, y))
                  << SimdLevelName(levels[level]) << " " << size.w << "x" << size.h << " scale " << scale << " at "
                  << at.x << "," << at.y << ": " << x << "," << y;
              ASSERT_EQ(Plane(*out[0], x, y), Plane(*out[level], x, y))
                  << SimdLevelName(levels[level]) << " plane " << size.w << "x" << size.h << " scale " << scale
                  << " at " << at.x << "," << at.y << ": " << x << "," << y;
            }
          }
        }
      }
    }
  }
}

}  // namespace
