// Noise: the generator's levels in pairs, the carried seeds, odd widths.
#include "graphics/noise.h"

#include <gtest/gtest.h>

#include "geometric_test_support.h"

using namespace fxtest;

namespace {

// Replays the generator beside Noise from the same seed. From 1 the first state is 1103527590,
// whose bits 16 to 23 are 198, so the first two pixels are 0xC6C6C6.
TEST(Noise, LevelsFromTheGeneratorFillPairs) {
  auto s = Make(kFormat8888, 5, 2);
  Fill(*s, 0xABCDEF);
  SetNoiseSeed(false, 1);
  EXPECT_EQ(Noise(*s), 0);
  uint32_t state = 1;
  for (int y = 0; y < 2; ++y) {
    // One step serves two pixels, and the odd last column takes none. A step spent on it would
    // shift every level of the second row.
    for (int x = 0; x < 4; x += 2) {
      state = state * 1103515245u + 12345u;
      const uint32_t grey = ((state >> 16) & 255) * 0x010101u;
      EXPECT_EQ(Get(*s, x, y), grey);
      EXPECT_EQ(Get(*s, x + 1, y), grey);
    }
    EXPECT_EQ(Get(*s, 4, y), 0xABCDEFu);  // odd width: the last pixel stays
  }
  EXPECT_EQ(NoiseSeed(false), state);
}

// The seed is not set between the two calls, so the second surface continues where the first
// stopped; one differing pixel is enough.
TEST(Noise, SeedCarriesSoTwoCallsDiffer) {
  for (int format : kAllFormats) {
    auto a = Make(format, 16, 8), b = Make(format, 16, 8);
    Noise(*a);
    Noise(*b);
    bool differ = false;
    for (int y = 0; y < 8 && !differ; ++y)
      for (int x = 0; x < 16; ++x) differ |= Get(*a, x, y) != Get(*b, x, y);
    EXPECT_TRUE(differ) << format;
  }
}

TEST(Noise, DibsKeepTheirOwnSeedAndNarrowSurfacesStay) {
  SetNoiseSeed(true, 5);
  SetNoiseSeed(false, 9);
  auto dib = Make(kFormatDib, 4, 1);
  Noise(*dib);
  EXPECT_EQ(NoiseSeed(false), 9u);
  EXPECT_NE(NoiseSeed(true), 5u);
  auto narrow = Make(kFormat565, 1, 4);
  Fill(*narrow, 0x1234);
  // A width of 1 holds no pair, so the call succeeds but leaves both the pixels and the seed
  // alone.
  EXPECT_EQ(Noise(*narrow), 0);
  EXPECT_EQ(Get(*narrow, 0, 3), 0x1234u);
  EXPECT_EQ(NoiseSeed(false), 9u);
  // 565: level >> 3 in red and blue, level >> 2 in green.
  auto s565 = Make(kFormat565, 2, 1);
  SetNoiseSeed(false, 0);
  Noise(*s565);
  const uint32_t level = ((12345u) >> 16) & 255;  // state 0 * a + c
  EXPECT_EQ(Get(*s565, 0, 0), (level >> 3) << 11 | (level >> 2) << 5 | level >> 3);
}

}  // namespace
