// Colour effects: saturating adds (packed forms against per-field sums), screen blend, tints, AddValue, Invert.
#include "graphics/colour_effects.h"

#include <gtest/gtest.h>

#include <random>

#include "geometric_test_support.h"
#include "graphics/blend_tables.h"
#include "graphics/colour_effects_packed.h"

using namespace fxtest;

namespace {

// Reference: each field clamped separately.
uint32_t FieldAdd(uint32_t a, uint32_t b, std::initializer_list<std::pair<int, int>> fields) {
  // Each field is taken out before adding, so no carry can reach its neighbour, and bits outside
  // the listed fields are dropped. For a 5-bit field holding 20 and 15, the sum 35 is cut to 31.
  uint32_t r = 0;
  for (auto [shift, bits] : fields) {
    const uint32_t m = (1u << bits) - 1;
    r |= std::min(m, ((a >> shift) & m) + ((b >> shift) & m)) << shift;
  }
  return r;
}

TEST(PackedAdd, CarryMasksMatchPerFieldSaturation) {
  std::mt19937 rng(7);
  for (int i = 0; i < 200000; ++i) {
    // The fixed seed makes a failure repeatable. The reference may take the unmasked values, since
    // it ignores bits outside its fields, such as bit 15 in 555.
    const uint32_t a = rng(), b = rng();
    ASSERT_EQ(PackedAdd555::Add(a & 0x7FFF, b & 0x7FFF), FieldAdd(a, b, {{0, 5}, {5, 5}, {10, 5}})) << a << " " << b;
    ASSERT_EQ(PackedAdd565::Add(a & 0xFFFF, b & 0xFFFF), FieldAdd(a, b, {{0, 5}, {5, 6}, {11, 5}})) << a << " " << b;
    ASSERT_EQ(PackedAdd8888::Add(a, b), FieldAdd(a, b, {{0, 8}, {8, 8}, {16, 8}, {24, 8}})) << a << " " << b;
  }
}

class ColourFormats : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(AllFormats, ColourFormats, ::testing::ValuesIn(kAllFormats));

TEST_P(ColourFormats, AddStretchOfWhiteGivesWhite) {
  auto src = Make(GetParam(), 2, 2), dst = Make(GetParam(), 6, 6);
  const uint32_t white = Colour(*src, 255, 255, 255);
  Fill(*src, white);
  Pattern(*dst);
  // The filled rectangle covers x 1..4 and y 1..3, so this corner lies outside it.
  const uint32_t untouched = Get(*dst, 5, 5);
  EXPECT_EQ(AddStretch(*dst, 1, 1, 4, 3, *src), 0);
  // The mask drops the fourth byte of 8888, which this test leaves open; 16-bit pixels pass
  // through it whole.
  for (int y = 1; y < 4; ++y)
    for (int x = 1; x < 5; ++x) EXPECT_EQ(Get(*dst, x, y) & 0xFFFFFF, white) << x << "," << y;
  EXPECT_EQ(Get(*dst, 5, 5), untouched);
  // A start one past the right edge and an empty width are both refused with 3.
  EXPECT_EQ(AddStretch(*dst, 6, 0, 2, 2, *src), 3);
  EXPECT_EQ(AddStretch(*dst, 0, 0, 0, 2, *src), 3);
}

TEST(AddStretch, NearestSamplesAndMask) {
  auto src = Make(kFormat888, 2, 1), dst = Make(kFormat888, 4, 1);
  Put(*src, 0, 0, 0x102030);
  Put(*src, 1, 0, 0x405060);
  Fill(*dst, 0x0101F0);
  AlphaPlane mask;
  mask.Allocate(4, 1);
  // A mask value of 255 blocks the pixel. The other three are not written, so the test counts on a
  // new plane letting them through.
  mask.RowTable(0)[3] = 255;
  EXPECT_EQ(AddStretchMasked(*dst, 0, 0, 4, 1, *src, mask), 0);
  // Doubling the width makes destination pixels 0 and 1 read source pixel 0, and 2 and 3 read
  // pixel 1. Here 01 + 10 = 11, 01 + 20 = 21 and F0 + 30 is cut to FF.
  EXPECT_EQ(Get(*dst, 0, 0), 0x1121FFu);  // blue saturates
  EXPECT_EQ(Get(*dst, 1, 0), 0x1121FFu);
  EXPECT_EQ(Get(*dst, 2, 0), 0x4151FFu);
  EXPECT_EQ(Get(*dst, 3, 0), 0x0101F0u);  // masked
}

TEST(ScreenBlt, FormulasPerFormatAndTheKey) {
  struct Case { int format; uint32_t d, s, want; };
  // Worked results: 888 gives 0xBFFE0F (128 + 63, 64 + 190, 15); the fourth byte in 8888 gives 16
  // + 29 = 45; red in 555 gives 10 + 10 = 20; green in 565 gives 20 + 26 = 46. The shift rounds
  // down, so a source of 1 over 0 adds nothing.
  const Case cases[] = {
      // 888: d + ((255 - d) s >> 8) per byte.
      {kFormat888, 0x804000, 0x80FF10, (0x80 + ((127 * 0x80) >> 8)) << 16 | (0x40 + ((191 * 255) >> 8)) << 8 | ((255 * 16) >> 8)},
      // 8888: the fourth byte too.
      {kFormat8888, 0x10000000, 0x20000001, (0x10u + ((0xEFu * 0x20) >> 8)) << 24 | 0},
      // 555: d + ((31 - d) s >> 5) per field.
      {kFormat555, 10 << 10 | 31, 16 << 10 | 31, (10 + ((21 * 16) >> 5)) << 10 | 31},
      // 565: green with 63 and >> 6.
      {kFormat565, 20 << 5, 40 << 5 | 1, (20 + ((43 * 40) >> 6)) << 5 | (0 + ((31 * 1) >> 5))},
  };
  for (const Case& c : cases) {
    auto src = Make(c.format, 2, 1), dst = Make(c.format, 2, 1);
    Put(*src, 0, 0, c.s);
    Put(*src, 1, 0, Colour(*src, 0, 255, 0));  // key: skipped
    Put(*dst, 0, 0, c.d);
    Put(*dst, 1, 0, c.d);
    EXPECT_EQ(ScreenBlt(*dst, 0, 0, 2, 1, *src, 0, 0), 0);
    EXPECT_EQ(Get(*dst, 0, 0), c.want) << c.format;
    EXPECT_EQ(Get(*dst, 1, 0), c.d) << c.format;
    EXPECT_EQ(ScreenBlt(*dst, 2, 0, 2, 1, *src, 0, 0), 3);
  }
}

TEST(Tint, TablesFor24BitAndFieldsFor16Bit) {
  auto s888 = Make(kFormat888, 2, 2);
  Fill(*s888, 0x204060);
  EXPECT_EQ(Tint(*s888, 128, 255, 255, 255), 0);
  const int r = ComplementTable[0x20][128] + MulTable[255][128];
  EXPECT_EQ(Get(*s888, 1, 1) >> 16, static_cast<uint32_t>(r));

  auto s8888 = Make(kFormat8888, 1, 1);
  Put(*s8888, 0, 0, 0x40000000);
  Tint(*s8888, 100, 0, 0, 0);
  // The fourth byte has no colour argument: it is blended towards the amount itself, here 100, as
  // the second table index pair shows.
  EXPECT_EQ(Get(*s8888, 0, 0) >> 24, static_cast<uint32_t>(ComplementTable[0x40][100] + MulTable[100][100]));

  auto s565 = Make(kFormat565, 3, 1);
  Fill(*s565, 0);
  EXPECT_EQ(TintRect(*s565, 1, 0, 5, 5, 128, 255, 255, 255), 0);  // clipped to the surface
  EXPECT_EQ(Get(*s565, 0, 0), 0u);
  // With amount 128 the 5-bit fields become 31 * 128 >> 8 = 15 and the 6-bit green 63 * 128 >> 8 =
  // 31.
  EXPECT_EQ(Get(*s565, 1, 0), (31u * 128 >> 8) << 11 | (63u * 128 >> 8) << 5 | (31u * 128 >> 8));

  // 555 keeps its top bit; every field moves by the same rule.
  auto s555 = Make(kFormat555, 1, 1);
  Put(*s555, 0, 0, 0x8000u | 31u << 10);
  Tint(*s555, 64, 0, 255, 0);
  // The old red keeps 256 - 64 = 192 parts: 31 * 192 >> 8 = 23. Green rises from 0 to 31 * 64 >> 8
  // = 7.
  EXPECT_EQ(Get(*s555, 0, 0), 0x8000u | (31u * 192 >> 8) << 10 | (31u * 64 >> 8) << 5);
}

TEST_P(ColourFormats, AddValueSaturatesPerChannel) {
  auto src = Make(GetParam(), 3, 2), dst = Make(GetParam(), 3, 2);
  Fill(*src, Colour(*src, 250, 16, 0));
  // The destination is not filled first, so the result has to come from the source alone.
  EXPECT_EQ(AddValue(*dst, *src, 16), 0);
  const Rgb8 c = UnpackColour(GetParam(), ViewOf(*dst).at(2, 1));
  const int g = GetParam() == kFormat565 ? 32 : (GetParam() == kFormat555 ? 32 : 32);
  // Five bits hold at most 31, which unpacks to 31 * 8 = 248. Red is already there at 250, so
  // adding 16 must stop at the top instead of wrapping.
  EXPECT_EQ(c.r, GetParam() == kFormat555 || GetParam() == kFormat565 ? 248 : 255);
  EXPECT_EQ(c.g, g);
  EXPECT_EQ(c.b, 16);
}

TEST_P(ColourFormats, InvertGivesTheNegativeAndTwiceTheOriginal) {
  auto s = Make(GetParam(), 4, 3);
  Pattern(*s);
  const uint32_t before = Get(*s, 2, 1);
  EXPECT_EQ(Invert(*s), 0);
  // Reading the saved value as bytes relies on little-endian order, where the pixel's bytes come
  // first in the 32-bit word.
  const Rgb8 a = UnpackColour(GetParam(), reinterpret_cast<const uint8_t*>(&before));
  const Rgb8 b = UnpackColour(GetParam(), ViewOf(*s).at(2, 1));
  // A field and its negative add up to the field's maximum, 31 * 8 = 248 in the 16-bit formats.
  // Green is left out of these sums; its six bits in 565 would give 63 * 4 = 252.
  const int full = GetParam() == kFormat555 || GetParam() == kFormat565 ? 248 : 255;
  EXPECT_EQ(a.r + b.r, full);
  EXPECT_EQ(a.b + b.b, full);
  Invert(*s);
  EXPECT_EQ(Get(*s, 2, 1), before);
}

}  // namespace
