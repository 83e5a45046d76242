// The geometric and distorting transitions and effects frame by frame, on a picture whose every
// pixel names its own coordinates: the pan's path, the zooms' scale and turn, the row wave and its
// phases, the twist and the ripple against their per-block rules, the turn, the shake's steps and
// the two feedback blurs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "effects/effect_blur.h"
#include "effects/effect_blur2.h"
#include "effects/effect_rotate.h"
#include "effects/effect_shake.h"
#include "effects/transition_raster.h"
#include "effects/transition_scroll.h"
#include "effects/transition_water.h"
#include "effects/transition_whirl.h"
#include "effects/transition_zoom.h"
#include "effects/transition_zoom_r.h"
#include "graphics/rotate_tables.h"
#include "transition_test_support.h"

namespace {

using transition_test::Filled;
using transition_test::FirstDifference;
using transition_test::Painted;
using transition_test::PixelAt;
using transition_test::Rig;

Rgb8 Code(int x, int y) {
  return Rgb8{static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>((x >> 8) | (y >> 8) << 4)};
}
// The coordinates a coded pixel names.
struct Where {
  int x, y;
  friend bool operator==(const Where&, const Where&) = default;
};
Where At(const CDirectDrawSurface& s, int x, int y) {
  const Rgb8 c = PixelAt(s, x, y);
  return Where{c.r | (c.b & 15) << 8, c.g | (c.b >> 4) << 8};
}
std::ostream& operator<<(std::ostream& o, const Where& w) { return o << "(" << w.x << ", " << w.y << ")"; }

std::unique_ptr<CDirectDrawSurface> Coded(int w = 800, int h = 600) { return Painted(Code, w, h); }

struct Clocked {
  Rig rig{kFormat8888};
  uint32_t now = 0;
  // One frame at `ms` after the start (the clock stood at the start).
  void FrameAt(uint32_t ms) {
    Sleep(ms - now);
    now = ms;
    rig.Frame(0);
  }
};

TEST(Scroll, ThePanFollowsTheStraightLineAndEndsOnTheEndPoint) {
  Clocked r;
  auto canvas = Coded(1200, 1200), screen = Filled(0, 0, 0);
  CTransitionScroll t(r.rig.Context());
  CWaitLink waiter;
  t.Start(600, 0, 0, 0, 600, screen.get(), canvas.get(), 1);  // one pixel per ms
  t.WaitWith(waiter);
  EXPECT_EQ(t.Distance(), 600);
  r.FrameAt(0);
  EXPECT_EQ(At(*screen, 10, 20), (Where{10, 20}));
  r.FrameAt(250);
  EXPECT_EQ(At(*screen, 10, 20), (Where{10, 270}));
  r.FrameAt(600);
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(waiter.IsDone(), 1);
  EXPECT_EQ(At(*screen, 0, 0), (Where{0, 600}));

  // A slanted pan, both ways: 250 of the 500 units lie at (150, 200) from the start.
  struct Pan {
    int x0, y0, x1, y1;
    Where half;
  };
  for (const Pan p :
       {Pan{0, 0, 300, 400, {150, 200}}, Pan{300, 400, 0, 0, {150, 200}}, Pan{300, 0, 0, 400, {150, 200}}}) {
    t.Start(500, p.x0, p.y0, p.x1, p.y1, screen.get(), canvas.get(), 0);
    const Point half = t.PositionAt(250);
    EXPECT_EQ((Where{half.x, half.y}), p.half) << p.x0 << "," << p.y0;
    const Point end = t.PositionAt(501);
    EXPECT_EQ((Where{end.x, end.y}), (Where{p.x1, p.y1}));
  }
}

TEST(Zoom, TheScaleAdvancesOneUnitPerMsAboutThePictureCentre) {
  Clocked r;
  auto picture = Coded(), screen = Filled(0, 0, 0);
  CTransitionZoom t(r.rig.Context());
  CWaitLink waiter;
  t.Start(1000, 1024, 2048, screen.get(), picture.get(), 1);
  t.WaitWith(waiter);
  EXPECT_EQ(t.ScaleAt(512), 1536.0f);
  r.FrameAt(1024);  // scale 2048: screen (400 + 2k) shows picture (400 + k)
  for (int k : {-200, -7, 0, 33, 199}) {
    EXPECT_EQ(At(*screen, 400 + 2 * k, 300 + k), (Where{400 + k, 300 + k / 2 - (k < 0 && k % 2 ? 1 : 0)})) << k;
  }
  EXPECT_FALSE(t.Running()) << "the end came at 1024 ms";

  // Shrinking below natural size: the border keeps what the screen showed at the start.
  auto grey = Filled(90, 90, 90);
  CTransitionZoom shrink(r.rig.Context());
  shrink.Start(1000, 1024, 512, grey.get(), picture.get(), 0);
  Sleep(512);
  r.rig.Frame(0);  // scale 512
  EXPECT_EQ(At(*grey, 400, 300), (Where{400, 300}));
  EXPECT_EQ(At(*grey, 202, 152), (Where{4, 4}));
  EXPECT_EQ(PixelAt(*grey, 100, 100), (Rgb8{90, 90, 90}));
}

TEST(Zoom, AcceptedSkipDrawsTheEndScaleAtOnce) {
  Clocked r;
  auto picture = Coded(), screen = Filled(0, 0, 0);
  CTransitionZoom t(r.rig.Context());
  t.Start(5000, 2048, 1024, screen.get(), picture.get(), 0);
  t.SetSkipAllowed(1);
  r.FrameAt(100);
  EXPECT_NE(FirstDifference(*screen, *picture), "");
  r.rig.Send(WM_KEYUP, VK_RETURN);
  EXPECT_EQ(FirstDifference(*screen, *picture), "") << "before the next frame";
  r.rig.Frame(0);
  EXPECT_FALSE(t.Running());
}

TEST(ZoomR, ThePictureTurnsOnceEvery1024ScaleUnits) {
  Clocked r;
  auto picture = Coded(), screen = Filled(0, 0, 0);
  CTransitionZoomR t(r.rig.Context());
  t.Start(2048, 0, 2048, screen.get(), picture.get(), 0);
  r.FrameAt(1024);  // scale 1024, angle 0: the picture itself
  EXPECT_EQ(FirstDifference(*screen, *picture), "");
  r.FrameAt(1280);  // scale 1280, a quarter turn: screen (400 + a, 300 + b) shows picture
                    // (400 + 0.8 b, 300 − 0.8 a), points chosen off the pixel edges
  EXPECT_EQ(At(*screen, 526, 301), (Where{400, 199}));
  EXPECT_EQ(At(*screen, 401, 301), (Where{400, 299}));
  EXPECT_EQ(At(*screen, 401, 426), (Where{500, 299}));
}

TEST(Raster, RowsTurnByTheWaveTable) {
  Clocked r;
  auto picture = Coded(), screen = Filled(0, 0, 0);
  CTransitionRaster t(r.rig.Context());
  for (int a : {0, 1, 100, 255}) {
    for (int n : {0, 7, 300}) {
      t.ShiftRows(*screen, *picture, a, n);
      for (int y : {0, 1, 133, 599}) {
        const int s = static_cast<int>(a * std::sin(2 * M_PI * ((n + y) % 256) / 256));
        EXPECT_EQ(t.Wave(a, (n + y) % 256), s);
        for (int x : {0, 5, 400, 799}) {
          const int from = ((x - s) % 800 + 800) % 800;
          ASSERT_EQ(At(*screen, x, y), (Where{from, y})) << "A " << a << " n " << n << " at " << x << ", " << y;
        }
      }
    }
  }
}

TEST(Raster, ThreePhasesOfAThirdEachEndOnTheNewPicture) {
  // 300 ms: a third of 100 ms has interval 1 and step 2, so v reaches 255 after 128 ms in each
  // phase; phase 0 waves the old picture, phase 2 cross-fades, phase 1 settles on the new one.
  Clocked r;
  auto from = Coded(), to = Filled(0, 0, 250), screen = Filled(0, 0, 0);
  CTransitionRaster t(r.rig.Context());
  CWaitLink waiter;
  t.Start(300, screen.get(), from.get(), to.get(), 1);
  t.WaitWith(waiter);
  int order[3] = {-1, -1, -1}, seen = 0;
  while (waiter.IsBusy() && r.now < 1000) {
    r.FrameAt(r.now + 1);
    waiter.StillWaiting();
    if (seen < 3 && (seen == 0 || order[seen - 1] != t.Phase())) order[seen++] = t.Phase();
  }
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(order[0], 0);
  EXPECT_EQ(order[1], 2);
  EXPECT_EQ(order[2], 1);
  EXPECT_EQ(r.now, 3u * 128u);
  EXPECT_EQ(FirstDifference(*screen, *to), "");
}

// The twist's source block for (x, y) at b, by the rule, wrapped as the 32-bit form wraps.
Where TwistSource(int x, int y, uint32_t b) {
  const AngleTables& t = angleTables();
  const int X = x - 400, Y = y - 300;
  const uint32_t theta = (b * static_cast<uint32_t>(std::hypot(400 - x, y - 300)) / 256) % 1024;
  const int s = static_cast<int>(1024 * std::sin(2 * M_PI * theta / 1024));
  const int c = static_cast<int>(1024 * std::cos(2 * M_PI * theta / 1024));
  EXPECT_EQ(s, t.sine[theta]);
  int u = 400 + (Y * s) / 1024 + (X * c) / 1024, v = (Y * c) / 1024 + 300 - (X * s) / 1024;
  if (u <= 0) u += 798;
  if (v <= 0) v += 598;
  if (u >= 798) u -= 798;
  if (v >= 598) v -= 598;
  return Where{u, v};
}

TEST(Whirl, EachBlockTakesItsTurnedSourceBlock) {
  Clocked r;
  auto picture = Coded(), screen = Filled(0, 0, 0);
  CTransitionWhirl t(r.rig.Context());
  // At b = 0 nothing turns, but the edge blocks wrap to the other side.
  t.Twist(*screen, *picture, 0);
  EXPECT_EQ(At(*screen, 400, 300), (Where{400, 300}));
  EXPECT_EQ(At(*screen, 0, 300), (Where{0, 300}));  // 0 wraps to 798, and 798 back to 0
  EXPECT_EQ(At(*screen, 798, 300), (Where{0, 300}));
  EXPECT_EQ(At(*screen, 400, 598), (Where{400, 0}));
  for (uint32_t b : {0u, 100u, 512u, 1024u}) {
    t.Twist(*screen, *picture, b);
    for (int y = 0; y < 600; y += 38) {
      for (int x : {0, 46, 92, 138, 360, 398, 400, 402, 598, 752, 798}) {
        const Where src = TwistSource(x, y, b);
        ASSERT_EQ(At(*screen, x, y), src) << "b " << b << " at " << x << ", " << y;
        ASSERT_EQ(At(*screen, x + 1, y + 1), (Where{src.x + 1, src.y + 1})) << "b " << b;
      }
    }
  }
}

TEST(Whirl, The24BitFormsWrapTheLastBlockRowOnlyPastIt) {
  // At b = 0 the block at row 598 maps onto row 598: the 16- and 32-bit forms wrap it to row 0,
  // the 24-bit forms (888 and the DIB) keep it.
  struct Case { int format; int row; };
  for (const Case c : {Case{kFormat8888, 0}, Case{kFormat888, 598}, Case{kFormatDib, 598}}) {
    Rig rig(c.format);
    auto picture = Coded(), screen = Filled(0, 0, 0);
    CTransitionWhirl t(rig.Context());
    t.Twist(*screen, *picture, 0);
    EXPECT_EQ(At(*screen, 400, 598), (Where{400, c.row})) << c.format;
    EXPECT_EQ(At(*screen, 401, 599), (Where{401, c.row + 1})) << c.format;
    EXPECT_EQ(At(*screen, 400, 300), (Where{400, 300})) << c.format;
  }
}

TEST(Water, BlocksMoveSidewaysByTheRingsAndTheTransitionSwellsAndCalms) {
  Clocked r;
  auto picture = Coded(), screen = Filled(0, 0, 0);
  CTransitionWater t(r.rig.Context());
  t.Ripple(*screen, *picture, 0, -37);
  EXPECT_EQ(FirstDifference(*screen, *picture), "") << "amplitude 0 is a copy";
  for (int amplitude : {80, 255}) {
    for (int32_t phase : {0, -3, -250}) {
      t.Ripple(*screen, *picture, amplitude, phase);
      for (int y = 0; y < 600; y += 30) {
        for (int x = 0; x < 800; x += 26) {
          const int ring = static_cast<int>(std::hypot(y - 300, 400 - x) * 0.5) * 32;
          const int k =
              static_cast<int>((std::sin(2 * M_PI * (((ring + phase) % 1024 + 1024) % 1024) / 1024) + 1) * 127);
          const int g = std::clamp(x + amplitude * (k - 128) / 255, 0, 798);
          ASSERT_EQ(At(*screen, x, y), (Where{g, y})) << amplitude << " " << phase << " at " << x << ", " << y;
          ASSERT_EQ(At(*screen, x + 1, y + 1), (Where{g + 1, y + 1}));
        }
      }
    }
  }
  EXPECT_EQ(CTransitionWater::PhaseAt(25), -2);
  EXPECT_EQ(CTransitionWater::AmplitudeAt(0), 0);
  EXPECT_EQ(CTransitionWater::AmplitudeAt(127), 254);
  EXPECT_EQ(CTransitionWater::AmplitudeAt(128), 254);
  EXPECT_EQ(CTransitionWater::AmplitudeAt(255), 0);
}

TEST(Water, TheEffectRipplesForItsDurationAndKeepsTheLastFrame) {
  Clocked r;
  auto picture = Coded(), screen = Filled(0, 0, 0);
  CTransitionWater t(r.rig.Context());
  CWaitLink waiter;
  t.StartEffect(200, 200, screen.get(), picture.get(), 1);
  t.WaitWith(waiter);
  EXPECT_TRUE(t.IsEffect());
  r.FrameAt(200);
  EXPECT_TRUE(t.Running()) << "ends once the time has passed the duration";
  auto expected = Filled(0, 0, 0);
  t.Ripple(*expected, *picture, 200, CTransitionWater::PhaseAt(201));
  r.FrameAt(201);
  EXPECT_FALSE(t.Running());
  EXPECT_EQ(FirstDifference(*screen, *expected), "");
  EXPECT_NE(FirstDifference(*screen, *picture), "");
}

TEST(Rotate, OneTurnEachWayEndsOnThePictureUnturned) {
  for (int counter : {0, 1}) {
    Clocked r;
    auto picture = Coded(), screen = Filled(0, 0, 0);
    CEffectRotate t(r.rig.Context());
    CWaitLink waiter;
    t.Start(1024, counter, screen.get(), picture.get(), 1);  // one angle step per ms
    t.WaitWith(waiter);
    EXPECT_EQ(t.AngleAt(256), counter ? 768 : 256);
    r.FrameAt(256);
    // A quarter turn: 100 pixels right of the centre shows 100 above it (Rotate) or below it.
    EXPECT_EQ(At(*screen, 500, 300), (Where{400, counter ? 400 : 200})) << counter;
    // The corners keep what the screen showed at the start.
    EXPECT_EQ(PixelAt(*screen, 0, 0), (Rgb8{0, 0, 0})) << counter;
    transition_test::RunToEnd(r.rig, waiter, 20);
    EXPECT_EQ(FirstDifference(*screen, *picture), "") << counter;
  }
}

TEST(Shake, SeventeenStepsOf45MsPerRepetitionWithFallingShifts) {
  struct Case {
    int32_t direction;
    int repetitions;
  };
  for (const Case c : {Case{CEffectShake::kX, 1}, Case{CEffectShake::kY, 1}, Case{CEffectShake::kX, 2}}) {
    Clocked r;
    auto picture = Coded(), screen = Filled(50, 50, 50);
    CEffectShake t(r.rig.Context());
    CWaitLink waiter;
    t.Start(c.direction, c.repetitions, screen.get(), picture.get(), 1);
    t.WaitWith(waiter);
    r.FrameAt(0);  // index 0: shifted right (down) by 20, the strip black; then the first step
    const bool x = c.direction == CEffectShake::kX;
    EXPECT_EQ(x ? At(*screen, 420, 300) : At(*screen, 400, 320), (Where{400, 300}));
    EXPECT_EQ(PixelAt(*screen, x ? 19 : 400, x ? 300 : 19), (Rgb8{0, 0, 0}));
    EXPECT_EQ(t.StepIndex(), 1);
    r.FrameAt(45);  // index 1: the other way, the far strip black
    EXPECT_EQ(x ? At(*screen, 380, 300) : At(*screen, 400, 280), (Where{400, 300}));
    EXPECT_EQ(PixelAt(*screen, x ? 780 : 400, x ? 300 : 580), (Rgb8{0, 0, 0}));
    while (waiter.IsBusy() && r.now < 5000) {
      r.FrameAt(r.now + 15);
      waiter.StillWaiting();
    }
    EXPECT_EQ(r.now, static_cast<uint32_t>(c.repetitions * 17 - 1) * 45u) << c.direction;
    EXPECT_EQ(FirstDifference(*screen, *picture), "") << "in place at the end";
  }
  EXPECT_EQ(CEffectShake::AmplitudeOf(0), 20);
  EXPECT_EQ(CEffectShake::AmplitudeOf(5), 10);
  EXPECT_EQ(CEffectShake::AmplitudeOf(15), 1);
  EXPECT_EQ(CEffectShake::AmplitudeOf(16), 0);
}

TEST(Blur, EachFrameBlendsThePictureAtItsScaleIntoTheLastFrame) {
  // At alpha 255 a frame is the picture at the frame's scale; at alpha 0 the picture itself.
  for (int alpha : {255, 0}) {
    Clocked r;
    auto picture = Coded(), screen = Filled(0, 0, 0);
    CEffectBlur t(r.rig.Context());
    t.Start(3072, 1024, 4096, screen.get(), picture.get(), alpha, 0, 0);
    r.FrameAt(1024);  // scale 2048: screen (400 + 2k) shows picture (400 + k)
    if (alpha == 255) {
      EXPECT_EQ(At(*screen, 600, 300), (Where{500, 300}));
      EXPECT_EQ(At(*screen, 200, 260), (Where{300, 280}));
    } else {
      EXPECT_EQ(FirstDifference(*screen, *picture), "");
    }
  }
}

TEST(Blur2, AFullAlphaSmearMovesThePictureByTheShift) {
  for (int vertical : {1, 0}) {
    Clocked r;
    auto picture = Coded(), screen = Filled(0, 0, 0);
    CEffectBlur2 t(r.rig.Context());
    t.Start(100, screen.get(), picture.get(), vertical, 255, 0);  // interval 1000 / dim = 1, step 1
    r.FrameAt(10);
    const int d = t.ShiftAt(10);
    ASSERT_EQ(d, 10);
    if (vertical) {
      EXPECT_EQ(At(*screen, 100, d + 50), (Where{100, 50}));
      EXPECT_EQ(At(*screen, 100, d - 1), (Where{100, d - 1}));
    } else {
      EXPECT_EQ(At(*screen, d + 50, 100), (Where{50, 100}));
      EXPECT_EQ(At(*screen, d - 1, 100), (Where{d - 1, 100}));
    }
  }
}

}  // namespace
