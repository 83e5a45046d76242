// Rotate, RotatePlane and RotateZoom: identity, quarter turns, zoom, refusals, key and mask.
#include "graphics/rotate.h"

#include <gtest/gtest.h>

#include "geometric_test_support.h"
#include "app/error_log.h"
#include "graphics/rotate_zoom.h"

using namespace fxtest;

namespace {

class RotateFormats : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(AllFormats, RotateFormats, ::testing::ValuesIn(kAllFormats));

TEST_P(RotateFormats, AngleZeroZoom1024CopiesToTheOffsetAndLeavesTheRest) {
  auto src = Make(GetParam(), 6, 4), dst = Make(GetParam(), 12, 10);
  ASSERT_TRUE(src && dst);
  Pattern(*src);
  const uint32_t background = Colour(*dst, 9, 9, 9);
  Fill(*dst, background);
  EXPECT_EQ(Rotate(*dst, 3, 2, 1, 1, *src, 0, 1024.0f), 0);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 12; ++x) {
      const bool inside = x >= 3 && x < 9 && y >= 2 && y < 6;
      EXPECT_EQ(Get(*dst, x, y), inside ? Get(*src, x - 3, y - 2) : background) << x << "," << y;
    }
  }
  EXPECT_EQ(dst->GetDirtyRect(), (Rect{0, 0, 12, 10}));
}

TEST_P(RotateFormats, HalfTurnAboutTheCentreMirrorsBothAxes) {
  auto src = Make(GetParam(), 4, 4), dst = Make(GetParam(), 4, 4);
  Pattern(*src);
  // Pivot at (2, 2): destination (X, Y) reads about (4 - X, 4 - Y); the truncated sine of 512
  // is 0 and the cosine -1024, so positions are exact.
  Rotate(*dst, 0, 0, 2, 2, *src, 512, 1024.0f);
  for (int y = 1; y < 4; ++y)
    for (int x = 1; x < 4; ++x) EXPECT_EQ(Get(*dst, x, y), Get(*src, 4 - x, 4 - y)) << x << "," << y;
}

TEST_P(RotateFormats, ZoomTwoDoublesEachPixel) {
  auto src = Make(GetParam(), 3, 3), dst = Make(GetParam(), 6, 6);
  Pattern(*src);
  Rotate(*dst, 0, 0, 0, 0, *src, 0, 2048.0f);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(Get(*dst, x, y), Get(*src, x / 2, y / 2)) << x << "," << y;
}

TEST(Rotate, ZeroZoomAndAnglesOutsideATurnAreSafe) {
  auto src = Make(kFormat8888, 4, 4), dst = Make(kFormat8888, 4, 4);
  Pattern(*src);
  Fill(*dst, 7);
  EXPECT_EQ(Rotate(*dst, 0, 0, 0, 0, *src, 0, 0.0f), 0);
  EXPECT_EQ(Get(*dst, 1, 1), 7u);  // nothing drawn
  Rotate(*dst, 0, 0, 0, 0, *src, 1024, 1024.0f);  // a whole turn is angle 0
  EXPECT_EQ(Get(*dst, 2, 3), Get(*src, 2, 3));
  // Extreme zooms neither overflow the fixed-point walk nor read outside the source.
  Fill(*dst, 7);
  EXPECT_EQ(Rotate(*dst, 0, 0, 0, 0, *src, 3, 1e-30f), 0);
  EXPECT_EQ(Get(*dst, 1, 1), 7u);
  EXPECT_EQ(Rotate(*dst, 0, 0, 0, 0, *src, 3, 1e30f), 0);
  EXPECT_EQ(Get(*dst, 3, 3), Get(*src, 0, 0));  // everything reads the pivot pixel
  EXPECT_EQ(RotateZoom(*dst, 0, 0, *src, 0, 0, 4, 4, 7, 1e30f), 0);
}

TEST(Rotate, LogsAngleSizeAndZoomForDisplaySurfacesOnly) {
  auto src = Make(kFormat565, 4, 4), dst = Make(kFormat565, 6, 5);
  Rotate(*dst, 0, 0, 2, 2, *src, 5, 1536.7f);
  EXPECT_EQ(errorLog().LastMessage(), "angle 5 width 6 height 5 m 1536");
  auto dibSrc = Make(kFormatDib, 4, 4), dibDst = Make(kFormatDib, 4, 4);
  Rotate(*dibDst, 0, 0, 2, 2, *dibSrc, 9, 1024.0f);
  EXPECT_EQ(errorLog().LastMessage(), "angle 5 width 6 height 5 m 1536");
}

TEST(RotatePlane, QuarterTurnOfBytes) {
  AlphaPlane src, dst;
  ASSERT_EQ(src.Allocate(3, 3), 0);
  ASSERT_EQ(dst.Allocate(3, 3), 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) src.RowTable(y)[x] = static_cast<uint8_t>(y * 3 + x + 1);
  // Angle 256: u = cx + (Y - cy), v = cy - (X - cx), about the pixel (1, 1).
  RotatePlane(dst, 0, 0, 1, 1, src, 256, 1024.0f);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(dst.RowTable(y)[x], src.RowTable(2 - x)[y]) << x << "," << y;
}

TEST(RotateZoom, RefusesZoomBelowFourAndSquaresOutside) {
  auto src = Make(kFormat565, 8, 8), dst = Make(kFormat565, 16, 16);
  Pattern(*src);
  Fill(*dst, 0x1234);
  EXPECT_EQ(RotateZoom(*dst, 0, 0, *src, 0, 0, 8, 8, 0, 3.0f), 1);
  EXPECT_EQ(RotateZoom(*dst, 100, 100, *src, 0, 0, 8, 8, 0, 1024.0f), 2);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(Get(*dst, x, y), 0x1234u);
}

TEST_P(RotateFormats, RotateZoomSkipsTheKeyAndMaskedPixels) {
  auto src = Make(GetParam(), 4, 4), dst = Make(GetParam(), 8, 8);
  Pattern(*src);
  const uint32_t key = Colour(*src, 0, 255, 0);
  Put(*src, 1, 1, key);
  const uint32_t background = Colour(*dst, 1, 2, 3);
  Fill(*dst, background);
  AlphaPlane mask;
  ASSERT_EQ(mask.Allocate(8, 8), 0);
  mask.RowTable(3)[4] = 255;
  // Identity placement of the rectangle (1, 0, 3, 4) at (2, 2): centre (2 + 1, 2 + 2).
  EXPECT_EQ(RotateZoomMasked(*dst, 2, 2, *src, 1, 0, 3, 4, 0, 1024.0f, mask), 0);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      uint32_t want = background;
      if (x >= 2 && x < 5 && y >= 2 && y < 6 && !(x == 4 && y == 3)) want = Get(*src, x - 1, y - 2);
      if (want == key) want = background;
      EXPECT_EQ(Get(*dst, x, y), want) << x << "," << y;
    }
  }
  EXPECT_FALSE(dst->IsDirty());
}

// Places and source rectangles at the ends of the int range: nothing overflows (the sanitizer
// build checks), and only what lands on the destination is drawn.
TEST(RotateZoom, PlacesAtTheEndsOfIntAreSafe) {
  auto src = Make(kFormat8888, 4, 4), dst = Make(kFormat8888, 8, 8);
  Pattern(*src);
  struct Case { int x, y, sx, sy, w, h, result; };
  const Case cases[] = {
      {INT32_MAX, 0, 0, 0, 4, 4, 2},              // the square lies right of the screen
      {INT32_MIN, INT32_MIN, 0, 0, 2, 4, 2},
      {0, 0, INT32_MIN, INT32_MIN, 4, 4, 0},      // a source rectangle far outside: nothing read
      {0, 0, INT32_MAX, 0, 4, 4, 0},
      {-INT32_MAX, 0, 0, 0, INT32_MAX, 4, 2},     // a huge rectangle whose square ends left of the screen
  };
  for (const Case& c : cases) {
    Fill(*dst, 5);
    EXPECT_EQ(RotateZoom(*dst, c.x, c.y, *src, c.sx, c.sy, c.w, c.h, 0, 1024.0f), c.result) << c.x << "," << c.sx;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) ASSERT_EQ(Get(*dst, x, y), 5u) << c.x << "," << c.sx;
  }
}

TEST(RotateZoom, RectangleBeyondTheSourceDrawsOnlyTheSourcePart) {
  auto src = Make(kFormat8888, 4, 4), dst = Make(kFormat8888, 12, 12);
  Pattern(*src);
  Fill(*dst, 5);
  EXPECT_EQ(RotateZoom(*dst, 0, 0, *src, 2, 2, 6, 6, 0, 1024.0f), 0);
  EXPECT_EQ(Get(*dst, 0, 0), Get(*src, 2, 2));
  EXPECT_EQ(Get(*dst, 1, 1), Get(*src, 3, 3));
  EXPECT_EQ(Get(*dst, 2, 2), 5u);  // would read (4, 4), outside the source
}

}  // namespace
