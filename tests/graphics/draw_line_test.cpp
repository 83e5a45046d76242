// DrawLine: the clipping example, Bresenham ends, protection rules and each format's lightening.
#include "graphics/draw_line.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <set>
#include <utility>

#include "geometric_test_support.h"
#include "graphics/blend_tables.h"

using namespace fxtest;

namespace {

// Scans the whole surface and collects each pixel whose raw value is non-zero, so it shows what a
// line touched only when the surface started out black. The set lets a test compare the exact
// coverage, stray pixels included.
std::set<std::pair<int, int>> Lit(CDirectDrawSurface& s) {
  std::set<std::pair<int, int>> lit;
  const PixelView v = ViewOf(s);
  for (int y = 0; y < v.height; ++y)
    for (int x = 0; x < v.width; ++x)
      if (Get(s, x, y) != 0) lit.insert({x, y});
  return lit;
}

TEST(DrawLine, ClipsTheLeftEndToTheEdge) {
  auto s = Make(kFormat8888, 100, 100);
  EXPECT_EQ(DrawLine(*s, -10, 5, 10, 5, 255), 0);
  std::set<std::pair<int, int>> want;
  for (int x = 0; x <= 10; ++x) want.insert({x, 5});
  EXPECT_EQ(Lit(*s), want);
}

TEST(ClipLine, Cases) {
  // The first four numbers go in and the last four are the ends expected after clipping. Those are
  // compared only when drawn is true, so rejected rows hold zeros as filler.
  struct Case { int x0, y0, x1, y1; bool drawn; int cx0, cy0, cx1, cy1; };
  const Case cases[] = {
      {2, 3, 7, 8, true, 2, 3, 7, 8},             // inside
      {-5, -5, -1, 20, false, 0, 0, 0, 0},        // both left
      {-10, 5, 10, 5, true, 0, 5, 10, 5},         // the example
      {5, -10, 5, 200, true, 5, 0, 5, 99},        // through top and bottom
      {-50, 60, 60, -50, true, 0, 10, 10, 0},     // cuts the corner
      {-20, 90, 10, 130, false, 0, 0, 0, 0},      // passes outside the bottom-left corner
      {INT32_MIN, 50, INT32_MAX, 50, true, 0, 50, 99, 50},                  // ends at the ends of int
      {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, true, 0, 0, 99, 99},
      {50, INT32_MAX, 50, INT32_MIN, true, 50, 99, 50, 0},
  };
  for (const Case& c : cases) {
    // ClipLine moves the ends in place, hence the copies. The limits 99, 99 are the last valid
    // column and row, not the size. The corner case lies on x + y = 10, so it is cut to (0, 10)
    // and (10, 0).
    int x0 = c.x0, y0 = c.y0, x1 = c.x1, y1 = c.y1;
    ASSERT_EQ(ClipLine(x0, y0, x1, y1, 99, 99), c.drawn) << c.x0 << "," << c.y0;
    if (c.drawn) {
      EXPECT_EQ(x0, c.cx0);
      EXPECT_EQ(y0, c.cy0);
      EXPECT_EQ(x1, c.cx1);
      EXPECT_EQ(y1, c.cy1);
    }
  }
}

TEST(DrawLine, BresenhamIncludesBothEnds) {
  auto s = Make(kFormat565, 10, 10);
  DrawLine(*s, 1, 1, 7, 4, 255);
  const auto lit = Lit(*s);
  // The line spans 6 columns and 3 rows, so x is the longer axis and each of the 7 columns from 1
  // to 7 gets exactly one pixel.
  EXPECT_EQ(lit.size(), 7u);
  EXPECT_TRUE(lit.count({1, 1}) && lit.count({7, 4}));
  for (int x = 1; x <= 7; ++x) {
    int n = 0;
    for (int y = 0; y < 10; ++y) n += lit.count({x, y}) ? 1 : 0;
    EXPECT_EQ(n, 1) << x;
  }
}

TEST(DrawLine, ProtectionByThePlane) {
  auto s = Make(kFormat888, 4, 1), dib = Make(kFormatDib, 4, 1);
  Plane(*s, 1, 0) = 1;      // display formats: any non-zero byte protects
  Plane(*dib, 1, 0) = 1;    // DIBs: only 255 protects
  Plane(*dib, 2, 0) = 255;
  DrawLine(*s, 0, 0, 3, 0, 255);
  DrawLine(*dib, 0, 0, 3, 0, 255);
  EXPECT_EQ(Get(*s, 0, 0), 0xFFFFFFu);
  EXPECT_EQ(Get(*s, 1, 0), 0u);
  EXPECT_EQ(Get(*dib, 1, 0), 0xFFFFFFu);
  EXPECT_EQ(Get(*dib, 2, 0), 0u);
  AlphaPlane mask;
  mask.Allocate(4, 1);
  // Protection comes from the separate mask here: the 7 keeps pixel 3 black, although it is far
  // below 255.
  mask.RowTable(0)[3] = 7;
  auto m = Make(kFormat8888, 4, 1);
  DrawLineMasked(*m, 0, 0, 3, 0, 100, mask);
  EXPECT_EQ(Get(*m, 2, 0), 100u * 0x01010101u);  // 100 + Comp[0][100], all four bytes
  EXPECT_EQ(Get(*m, 3, 0), 0u);
}

TEST(DrawLine, LighteningPerFormat) {
  auto s555 = Make(kFormat555, 1, 1), s565 = Make(kFormat565, 1, 1), s888 = Make(kFormat888, 1, 1);
  Put(*s555, 0, 0, 10 << 10 | 20 << 5 | 31);
  Put(*s565, 0, 0, 30 << 11 | 60 << 5 | 3);
  Put(*s888, 0, 0, 0x80FF00);
  // Both ends are the same point, which must be lightened exactly once; a second pass over it
  // would raise the fields further.
  DrawLine(*s555, 0, 0, 0, 0, 64);
  DrawLine(*s565, 0, 0, 0, 0, 64);
  DrawLine(*s888, 0, 0, 0, 0, 64);
  // Moves a 5-bit field a quarter of the way to 31, rounding down: 10 gives (1920 + 1984) >> 8 =
  // 15, and 31 stays 31.
  auto lift = [](uint32_t f) { return (f * 192 + 31 * 64) >> 8; };
  EXPECT_EQ(Get(*s555, 0, 0), lift(10) << 10 | lift(20) << 5 | lift(31));
  EXPECT_EQ(Get(*s565, 0, 0), 31u << 11 | 63u << 5 | 11u);  // + 8, + 16, + 8 saturating
  const uint32_t r = 64 + ComplementTable[0x80][64], g = 64 + ComplementTable[0xFF][64], b = 64u;
  EXPECT_EQ(Get(*s888, 0, 0), r << 16 | g << 8 | b);
}

}  // namespace
