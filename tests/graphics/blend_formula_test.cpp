// The blend formulas per pixel format, MMX forms and table forms, on their edge cases.
#include <gtest/gtest.h>

#include "graphics/blend_tables.h"
#include "graphics/cpu_features.h"
#include "graphics_test_support.h"

namespace gfxtest {
// Forces the MMX choice for the life of the scope. Leaving it passes −1 whatever was set before,
// so scopes must not be nested; an early return through ASSERT still ends the override.
MmxScope::MmxScope(int flag) { OverrideMmxFlag(flag); }
MmxScope::~MmxScope() { OverrideMmxFlag(-1); }
}  // namespace gfxtest

namespace {

using gfxtest::FillRaw;
using gfxtest::GetRaw;
using gfxtest::PutRaw;

// Both ends of the row are checked because the MMX forms work on groups of 8 bytes and leave the
// rest to the tables, which can differ by one. Three 888 pixels are 9 bytes: one group and one
// tail byte.
struct AlphaCase {
  const char* what;
  int format;
  int mmx;
  int width;  // pixels blended in the row (all with the same values)
  uint32_t src, dst;
  uint8_t alpha;
  // Expected raw pixel at x = 0 and at x = width − 1.
  uint32_t first, last;
};

// The 16-bit formats weigh alpha + 1 out of 256: at 127, 31 becomes 15 and 63 becomes 31, giving
// 0x7BEF. MMX groups cut 255 × 128 / 256 to 127, while the tables divide by 255 and give 128. In
// the last row (200 × 64 + 100 × 191) / 255 = 125, or 0x7D.
const AlphaCase kAlphaCases[] = {
    {"565 alpha 255 copies exactly", 565, 1, 5, 0x1234, 0xFFFF, 255, 0x1234, 0x1234},
    {"565 alpha 0 keeps the destination", 565, 0, 5, 0x1234, 0xABCD, 0, 0xABCD, 0xABCD},
    {"565 alpha 1 weighs 2/256", 565, 1, 3, 0xFFFF, 0x0000, 1, 0x0000, 0x0000},
    {"565 alpha 4 weighs 5/256 (green 63 -> 1)", 565, 0, 3, 0x07E0, 0x0000, 4, 0x0020, 0x0020},
    {"565 half", 565, 1, 9, 0xFFFF, 0x0000, 127, 0x7BEF, 0x7BEF},
    {"555 alpha 255 copies exactly", 555, 1, 9, 0x7FFF, 0x0000, 255, 0x7FFF, 0x7FFF},
    {"555 alpha 4 (green 31 -> 0)", 555, 1, 9, 0x03E0, 0x0000, 4, 0x0000, 0x0000},
    {"555 half", 555, 0, 3, 0x7FFF, 0x0000, 127, 0x3DEF, 0x3DEF},
    {"888 MMX: 255 groups copy", 888, 1, 3, 0x123456, 0xFFFFFF, 255, 0x123456, 0x123456},
    {"888 MMX: 0 groups keep", 888, 1, 3, 0x123456, 0xABCDEF, 0, 0xABCDEF, 0xABCDEF},
    // Bytes 0..7 form one group (127); byte 8 is the row tail and goes by the tables (128).
    {"888 MMX: 128 gives 127, tail 128", 888, 1, 3, 0xFFFFFF, 0x000000, 128, 0x7F7F7F, 0x807F7F},
    {"888 tables: 128 gives 128", 888, 0, 3, 0xFFFFFF, 0x000000, 128, 0x808080, 0x808080},
    {"8888 MMX: fourth byte blended too", 8888, 1, 2, 0xFFFFFFFF, 0x00000000, 128, 0x7F7F7F7F, 0x7F7F7F7F},
    {"8888 MMX: one pixel is all tail", 8888, 1, 1, 0xFFFFFFFF, 0x00000000, 128, 0x80808080, 0x80808080},
    {"8888 tables", 8888, 0, 4, 0xFFFFFFFF, 0x00000000, 128, 0x80808080, 0x80808080},
    {"8888 MMX: 255 copies exactly", 8888, 1, 4, 0x11223344, 0xFFFFFFFF, 255, 0x11223344, 0x11223344},
    {"DIB alpha 255 reproduces the source", 0, 1, 3, 0x123456, 0xFFFFFF, 255, 0x123456, 0x123456},
    {"DIB alpha 0 keeps", 0, 0, 3, 0x123456, 0xABCDEF, 0, 0xABCDEF, 0xABCDEF},
    {"DIB +255 rounding: 128 gives 128", 0, 1, 3, 0xFFFFFF, 0x000000, 128, 0x808080, 0x808080},
    {"DIB 64 of 200 over 100", 0, 0, 3, 0xC8C8C8, 0x646464, 64, 0x7D7D7D, 0x7D7D7D},
};

// Each case runs at three SIMD levels against the same expected pixels, so the faster paths must
// match the scalar one bit for bit.
class AlphaBltCases : public testing::TestWithParam<std::tuple<AlphaCase, SimdLevel>> {};

TEST_P(AlphaBltCases, Formula) {
  const AlphaCase& c = std::get<0>(GetParam());
  SetSimdLevel(std::get<1>(GetParam()));
  gfxtest::MmxScope mmx(c.mmx);
  CDirectDrawSurface src, dst;
  ASSERT_EQ(0, src.CreateSurfaceWithFormat(c.format, c.width, 2));
  ASSERT_EQ(0, dst.CreateSurfaceWithFormat(c.format, c.width, 2));
  FillRaw(src, c.src);
  FillRaw(dst, c.dst);
  src.Alpha().FillAll(c.alpha);
  EXPECT_EQ(0, dst.Blt(0, 0, c.width, 2, &src, 0, 0, 2)) << c.what;
  // Reading row 1 rather than row 0 also proves that the blend steps from row to row correctly.
  EXPECT_EQ(c.first, GetRaw(dst, 0, 1)) << c.what;
  EXPECT_EQ(c.last, GetRaw(dst, c.width - 1, 1)) << c.what;
  // The level is global, so the detected one is put back for the tests that follow.
  SetSimdLevel(DetectedSimdLevel());
}

INSTANTIATE_TEST_SUITE_P(Formats, AlphaBltCases,
                         testing::Combine(testing::ValuesIn(kAlphaCases),
                                          testing::Values(SimdLevel::kScalar, SimdLevel::kSse2, SimdLevel::kAvx2)));

// Blending a surface onto itself gives 4, both through the inner call on 565 and through Blt's
// mode 2 on a DIB surface (format 0).
TEST(AlphaBlt, SameSurfaceIsRefused) {
  CDirectDrawSurface s;
  ASSERT_EQ(0, s.CreateSurfaceWithFormat(565, 4, 4));
  EXPECT_EQ(4, s.InnerAlphaBlt(0, 0, 4, 4, &s, 0, 0));
  CDirectDrawSurface d;
  ASSERT_EQ(0, d.CreateSurfaceWithFormat(0, 4, 4));
  EXPECT_EQ(4, d.Blt(0, 0, 4, 4, &d, 0, 0, 2));
}

// Raw pixel values: key must be skipped in mode 1, and notKey, one step away in a single channel,
// must be copied.
struct KeyCase {
  int format;
  uint32_t key, notKey;
};

TEST(BltColourKey, PureGreenIsNotCopiedInAnyFormat) {
  const KeyCase cases[] = {
      {555, 0x03E0, 0x03E1}, {565, 0x07E0, 0x07E1}, {888, 0x00FF00, 0x00FF01},
      {8888, 0x1200FF00, 0x0000FF01},  // the unused byte does not matter
      {0, 0x00FF00, 0x01FF00},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.format);
    CDirectDrawSurface src, dst;
    ASSERT_EQ(0, src.CreateSurfaceWithFormat(c.format, 2, 1));
    ASSERT_EQ(0, dst.CreateSurfaceWithFormat(c.format, 2, 1));
    PutRaw(src, 0, 0, c.key);
    PutRaw(src, 1, 0, c.notKey);
    // A value that neither source pixel has, so an untouched destination pixel can be told from a
    // copied one.
    FillRaw(dst, 0x0101);
    EXPECT_EQ(0, dst.Blt(0, 0, 2, 1, &src, 0, 0, 1));
    EXPECT_EQ(0x0101u, GetRaw(dst, 0, 0));
    EXPECT_EQ(c.notKey, GetRaw(dst, 1, 0));
    // Mode 0 copies the key like any pixel.
    EXPECT_EQ(0, dst.Blt(0, 0, 2, 1, &src, 0, 0, 0));
    // The whole raw value is compared, so for 8888 the unused byte 0x12 must be copied along.
    EXPECT_EQ(c.key, GetRaw(dst, 0, 0));
  }
}

TEST(FillRect, PacksTheColourPerFormat) {
  // The colour 255, 128, 8 loses its low bits: in 565 it is 31, 32, 1, packed as 0xF800 + 0x0400 +
  // 1 = 0xFC01; in 555 it is 31, 16, 1, or 0x7E01.
  const std::pair<int, uint32_t> cases[] = {{555, 0x7E01}, {565, 0xFC01}, {888, 0xFF8008}, {8888, 0x00FF8008}, {0, 0xFF8008}};
  for (auto [format, expected] : cases) {
    SCOPED_TRACE(format);
    CDirectDrawSurface s;
    ASSERT_EQ(0, s.CreateSurfaceWithFormat(format, 5, 3));
    EXPECT_EQ(0, s.FillRect(1, 1, 3, 5, 255, 128, 8));  // clipped at the bottom
    EXPECT_EQ(0u, GetRaw(s, 0, 1));
    EXPECT_EQ(expected, GetRaw(s, 1, 1));
    EXPECT_EQ(expected, GetRaw(s, 3, 2));  // odd width: the lone last 16-bit pixel
    EXPECT_EQ(0u, GetRaw(s, 4, 2));
    // Starting at x = 5 on a surface 5 wide leaves nothing after clipping, which is reported as 2.
    EXPECT_EQ(2, s.FillRect(5, 0, 2, 2, 1, 2, 3));
    if (format != 0) {
      // Right and bottom are exclusive: 1 + 3 = 4, and the bottom is cut from 6 to 3. The refused
      // fill above must not have widened the rectangle.
      EXPECT_EQ((Rect{1, 1, 4, 3}), s.GetDirtyRect());
    }
  }
  CDirectDrawSurface empty;  // constructed empty: a code-0 surface without pixels
  EXPECT_EQ(1, empty.FillRect(0, 0, 1, 1, 0, 0, 0));
  CDirectDrawSurface released;
  ASSERT_EQ(0, released.CreateSurfaceWithFormat(565, 2, 2));
  // A surface that had pixels and was released answers 3, unlike the 1 of a surface that was never
  // created.
  released.ReleaseSurface();
  EXPECT_EQ(3, released.FillRect(0, 0, 1, 1, 0, 0, 0));
}

// Alpha is the weight of the second picture over the first, and the two expected values again
// separate the MMX groups from the row tail.
struct CrossCase {
  const char* what;
  int format, mmx, width;
  uint32_t first, second;
  int alpha;
  uint32_t expected0, expectedLast;
};

// At a quarter, 31 × 64 / 256 = 7.75 is cut to 7 in each channel, which packs to 0x1CE7. Three
// 8888 pixels are 12 bytes, so the third pixel is the tail and comes from the tables.
const CrossCase kCrossCases[] = {
    {"565 half", 565, 1, 5, 0x0000, 0xFFFF, 128, 0x7BEF, 0x7BEF},
    {"555 quarter", 555, 0, 5, 0x0000, 0x7FFF, 64, 0x1CE7, 0x1CE7},
    {"8888 MMX groups then tail", 8888, 1, 3, 0x00000000, 0xFFFFFFFF, 128, 0x7F7F7F7F, 0x80808080},
    {"8888 tables", 8888, 0, 3, 0x00000000, 0xFFFFFFFF, 128, 0x80808080, 0x80808080},
    {"888 MMX", 888, 1, 3, 0x000000, 0xFFFFFF, 128, 0x7F7F7F, 0x807F7F},
    {"DIB MMX", 0, 1, 3, 0x000000, 0xFFFFFF, 128, 0x7F7F7F, 0x807F7F},
    {"DIB tables", 0, 0, 3, 0x000000, 0xFFFFFF, 128, 0x808080, 0x808080},
};

TEST(CrossFade, FormulasPerFormat) {
  for (const CrossCase& c : kCrossCases) {
    SCOPED_TRACE(c.what);
    gfxtest::MmxScope mmx(c.mmx);
    CDirectDrawSurface dst, first, second;
    ASSERT_EQ(0, dst.CreateSurfaceWithFormat(c.format, c.width, 1));
    ASSERT_EQ(0, first.CreateSurfaceWithFormat(c.format, c.width, 1));
    // Two pixels wider than the destination, so that reading from x = 2 still fills the row. The
    // width asked for is 5 too large, and the returned rectangle must be the clipped one.
    ASSERT_EQ(0, second.CreateSurfaceWithFormat(c.format, c.width + 2, 1));
    FillRaw(first, c.first);
    FillRaw(second, c.second);
    Rect r = dst.CrossFade(0, 0, c.width + 5, 1, &first, &second, 2, 0, c.alpha);
    EXPECT_EQ((Rect{0, 0, c.width, 1}), r);
    EXPECT_EQ(c.expected0, GetRaw(dst, 0, 0));
    EXPECT_EQ(c.expectedLast, GetRaw(dst, c.width - 1, 0));
  }
}

TEST(CrossFade, AlphaZeroAndFullReturnNothing) {
  CDirectDrawSurface dst, first, second;
  ASSERT_EQ(0, dst.CreateSurfaceWithFormat(565, 4, 4));
  ASSERT_EQ(0, first.CreateSurfaceWithFormat(565, 4, 4));
  ASSERT_EQ(0, second.CreateSurfaceWithFormat(565, 4, 4));
  FillRaw(first, 0x1111);
  FillRaw(second, 0x2222);
  FillRaw(dst, 0x3333);
  EXPECT_EQ(Rect{}, dst.CrossFade(0, 0, 4, 4, &first, &second, 0, 0, 0));
  EXPECT_EQ(0x3333u, GetRaw(dst, 2, 2));
  EXPECT_FALSE(dst.IsDirty());
  // Full alpha copies the second picture and marks the surface dirty, yet returns an empty
  // rectangle like alpha 0 does; a caller has to look at the dirty rectangle to learn of the
  // change.
  EXPECT_EQ(Rect{}, dst.CrossFade(0, 0, 4, 4, &first, &second, 0, 0, 255));
  EXPECT_EQ(0x2222u, GetRaw(dst, 2, 2));
  EXPECT_EQ((Rect{0, 0, 4, 4}), dst.GetDirtyRect());
}

TEST(MaskBlend, FormulasPerFormat) {
  struct Case {
    const char* what;
    int format, mmx, width;
    uint32_t first, second;
    uint8_t m;
    uint32_t expected0, expectedLast;
  } cases[] = {
      {"565 m 255 gives second", 565, 1, 5, 0x1234, 0xFEDC, 255, 0xFEDC, 0xFEDC},
      {"565 m 0 gives first", 565, 1, 5, 0x1234, 0xFEDC, 0, 0x1234, 0x1234},
      {"888 MMX has no shortcut at 255", 888, 1, 3, 0x000000, 0xC8C8C8, 255, 0xC7C7C7, 0xC8C7C7},
      {"888 tables at 255", 888, 0, 3, 0x000000, 0xC8C8C8, 255, 0xC8C8C8, 0xC8C8C8},
      {"8888 MMX at 0 reads first by the formula", 8888, 1, 2, 0xC8C8C8C8, 0x00000000, 0, 0xC7C7C7C7, 0xC7C7C7C7},
      {"DIB MMX", 0, 1, 3, 0x000000, 0xFFFFFF, 128, 0x7F7F7F, 0x807F7F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gfxtest::MmxScope mmx(c.mmx);
    CDirectDrawSurface dst, first, second;
    ASSERT_EQ(0, dst.CreateSurfaceWithFormat(c.format, c.width, 2));
    ASSERT_EQ(0, first.CreateSurfaceWithFormat(c.format, c.width, 2));
    ASSERT_EQ(0, second.CreateSurfaceWithFormat(c.format, c.width, 2));
    FillRaw(first, c.first);
    FillRaw(second, c.second);
    AlphaPlane mask;
    ASSERT_EQ(0, mask.Allocate(c.width, 2));
    mask.FillAll(c.m);
    EXPECT_EQ(0, dst.MaskBlend(&first, &second, mask));
    EXPECT_EQ(c.expected0, GetRaw(dst, 0, 1));
    EXPECT_EQ(c.expectedLast, GetRaw(dst, c.width - 1, 1));
  }
}

TEST(MaskBlend, RefusesMismatchedSizesAndSmallMasks) {
  CDirectDrawSurface dst, first, second;
  ASSERT_EQ(0, dst.CreateSurfaceWithFormat(565, 4, 4));
  ASSERT_EQ(0, first.CreateSurfaceWithFormat(565, 4, 4));
  ASSERT_EQ(0, second.CreateSurfaceWithFormat(565, 3, 4));
  AlphaPlane mask;
  ASSERT_EQ(0, mask.Allocate(4, 4));
  EXPECT_EQ(1, dst.MaskBlend(&first, &second, mask));
  AlphaPlane small;
  ASSERT_EQ(0, small.Allocate(4, 3));
  EXPECT_EQ(1, dst.MaskBlend(&first, &first, small));
  // One surface may serve as both sources; this success shows that the refusal just before came
  // from the mask being one row short.
  EXPECT_EQ(0, dst.MaskBlend(&first, &first, mask));
}

TEST(BlendTables, Values) {
  InitBlendTables();
  EXPECT_EQ(128, MulTable[255][128]);
  // The product is divided by 255 and cut: 128 × 254 / 255 = 127.5 gives 127.
  EXPECT_EQ(127, MulTable[128][254]);
  EXPECT_EQ(0, ComplementTable[255][255]);
  // The complement is taken from the already cut product: 100 × 77 / 255 gives 30, so the entry is
  // 70.
  EXPECT_EQ(100 - 100 * 77 / 255, ComplementTable[100][77]);
  for (int a = 0; a < 256; ++a) {
    EXPECT_EQ(a, MulTable[255][a]);  // row 255 is the identity
    // Steps of 17 reach both 0 and 255, so the symmetry check includes the outer rows.
    for (int v = 0; v < 256; v += 17) EXPECT_EQ(MulTable[v][a], MulTable[a][v]);
  }
}

}  // namespace
