// The mask-driven transitions frame by frame: the scaled mask's edges, the two-stage ramps in
// both forms, the sliding mask in every direction, the pattern's cells, the wipe bands and the
// circular masks, each against pixels or mask bytes computed here from the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "effects/transition_alpha_c.h"
#include "effects/transition_circle.h"
#include "effects/transition_image_cross.h"
#include "effects/transition_image_cross2.h"
#include "effects/transition_pattern.h"
#include "effects/transition_tables.h"
#include "effects/transition_wipe.h"
#include "graphics/blend_tables.h"
#include "graphics/layer_test_support.h"
#include "transition_test_support.h"

namespace {

using transition_test::Filled;
using transition_test::FirstDifference;
using transition_test::Painted;
using transition_test::PixelAt;
using transition_test::Rig;

constexpr Rgb8 kOld{250, 0, 0}, kNew{0, 0, 250};

// The mask blends' vector forms weigh a full mask byte as 255/256: a pixel is "the old" or "the
// new picture's" within a few levels.
::testing::AssertionResult Shows(const CDirectDrawSurface& s, int x, int y, Rgb8 want) {
  const Rgb8 got = PixelAt(s, x, y);
  if (std::abs(got.r - want.r) <= 8 && std::abs(got.g - want.g) <= 8 && std::abs(got.b - want.b) <= 8) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << int(got.r) << "," << int(got.g) << ","
                                       << int(got.b);
}

// A loose-file folder, the clock and lists, and an old (red) and a new (blue) screen.
struct Bench {
  explicit Bench(int format = kFormat8888) : folder(format), rig(format) {}
  fxtest::PictureFolder folder;
  Rig rig;
  std::unique_ptr<CDirectDrawSurface> screen = Filled(0, 0, 0), from = Filled(250, 0, 0), to = Filled(0, 0, 250);
  // The run's frame `ms` after its start (the clock stood at the start).
  void FrameAt(uint32_t ms, uint32_t& now) {
    Sleep(ms - now);
    now = ms;
    rig.Frame(0);
  }
};

struct MmxOverride {
  explicit MmxOverride(int flag) { OverrideMmxFlag(flag); }
  ~MmxOverride() { OverrideMmxFlag(-1); }
};

void WriteMask(fxtest::PictureFolder& folder, const char* name, int w, int h, uint8_t (*value)(int, int)) {
  fxtest::WriteBmp(folder.Path(name), w, h, false, [value](int x, int y) {
    const uint8_t v = value(x, y);
    return fxtest::Rgba{static_cast<uint8_t>(255 - v), static_cast<uint8_t>(v / 2), v, 0};  // blue carries the mask
  });
}

TEST(AlphaC, TheMaskIsScaledAboutTheScreenCentre) {
  // A 100 x 100 opaque square, growing from 0 to 4096 over 4096 ms (one unit per ms): at 1024
  // ms it covers x 350..449, at 2048 ms x 300..499 (and the rows likewise).
  Bench b;
  WriteMask(b.folder, "square.bmp", 100, 100, [](int, int) -> uint8_t { return 255; });
  CTransitionAlphaC t(b.rig.Context());
  t.Start(4096, "square.bmp", 0, 4096, b.screen.get(), b.from.get(), b.to.get(), 0, 0);
  ASSERT_TRUE(t.Running());
  uint32_t now = 0;
  struct Step {
    uint32_t ms;
    int left, right, top, bottom;
  };
  for (const Step s : {Step{1024, 350, 449, 250, 349}, Step{2048, 300, 499, 200, 399}}) {
    b.FrameAt(s.ms, now);
    EXPECT_EQ(t.ScaleAt(static_cast<int32_t>(s.ms)), static_cast<float>(s.ms));
    for (int x : {s.left, s.right, 400}) EXPECT_TRUE(Shows(*b.screen, x, 300, kNew)) << s.ms << " x " << x;
    for (int x : {s.left - 1, s.right + 1, 0, 799}) EXPECT_TRUE(Shows(*b.screen, x, 300, kOld)) << s.ms << " x " << x;
    for (int y : {s.top, s.bottom}) EXPECT_TRUE(Shows(*b.screen, 400, y, kNew)) << s.ms << " y " << y;
    for (int y : {s.top - 1, s.bottom + 1}) EXPECT_TRUE(Shows(*b.screen, 400, y, kOld)) << s.ms << " y " << y;
  }
}

TEST(AlphaC, AShrinkingMaskKeepsTheOldPictureInsideAndEndsOnTheNewOne) {
  Bench b;
  WriteMask(b.folder, "square.bmp", 100, 100, [](int, int) -> uint8_t { return 255; });
  CTransitionAlphaC t(b.rig.Context());
  CWaitLink waiter;
  t.Start(2048, "square.bmp", 2048, 0, b.screen.get(), b.from.get(), b.to.get(), 0, 1);
  t.WaitWith(waiter);
  uint32_t now = 0;
  b.FrameAt(1024, now);  // scale 1024: the old picture inside the 100 x 100 square
  EXPECT_TRUE(Shows(*b.screen, 400, 300, kOld));
  EXPECT_TRUE(Shows(*b.screen, 360, 260, kOld));
  EXPECT_TRUE(Shows(*b.screen, 340, 300, kNew));
  transition_test::RunToEnd(b.rig, waiter, 16);
  EXPECT_TRUE(Shows(*b.screen, 400, 300, kNew));
  EXPECT_TRUE(Shows(*b.screen, 0, 0, kNew));
}

TEST(AlphaC, ASpinningMaskTurnsWithTheClockAndAMissingMaskKeepsTheFirstPicture) {
  // A bar 200 wide and 20 high: unturned it covers (480, 300) but not (400, 380); a quarter
  // turn later (256 ms) the other way round.
  Bench b;
  WriteMask(b.folder, "bar.bmp", 200, 20, [](int, int) -> uint8_t { return 255; });
  CTransitionAlphaC t(b.rig.Context());
  t.Start(100000, "bar.bmp", 1024, 100000, b.screen.get(), b.from.get(), b.to.get(), 1, 0);
  uint32_t now = 0;
  b.FrameAt(1024, now);  // angle 1024 mod 1024 = 0; scale 2048: the bar covers x 200..599
  EXPECT_TRUE(Shows(*b.screen, 560, 300, kNew));
  EXPECT_TRUE(Shows(*b.screen, 400, 450, kOld));
  b.FrameAt(1024 + 256, now);
  EXPECT_TRUE(Shows(*b.screen, 560, 300, kOld));
  EXPECT_TRUE(Shows(*b.screen, 400, 450, kNew));

  CTransitionAlphaC missing(b.rig.Context());
  auto screen = Filled(0, 0, 0);
  missing.Start(1000, "absent.bmp", 0, 2048, screen.get(), b.from.get(), b.to.get(), 0, 0);
  ASSERT_TRUE(missing.Running());
  Sleep(500);
  b.rig.Frame(0);
  EXPECT_TRUE(Shows(*screen, 400, 300, kOld));
}

// The work plane of ImageCross at progress p, by the rules (not the tables).
uint8_t RampByte(uint8_t m, int p, bool mmx) {
  if (p <= 255) return static_cast<uint8_t>(mmx ? (m * p) >> 8 : m * p / 255);
  const int q = p - 256;
  return static_cast<uint8_t>(mmx ? (m * (512 - p) + 255 * q) >> 8 : m - m * q / 255 + q);
}

TEST(ImageCross, BothFormsFollowTheirRampsAndTheEndShowsTheNewPicture) {
  for (int mmx : {0, 1}) {
    MmxOverride flag(mmx);
    Bench b;
    WriteMask(b.folder, "ramp.bmp", 256, 4, [](int x, int) -> uint8_t { return static_cast<uint8_t>(x); });
    CTransitionImageCross t(b.rig.Context());
    CWaitLink waiter;
    t.Start(512, "ramp.bmp", b.screen.get(), b.from.get(), b.to.get(), 1);  // interval 1, step 1
    t.WaitWith(waiter);
    uint32_t now = 0;
    for (int p : {1, 100, 255, 256, 300, 480}) {
      b.FrameAt(static_cast<uint32_t>(p), now);
      for (int x = 0; x < 256; ++x) {
        ASSERT_EQ(t.WorkPlane().RowTable(2)[x], RampByte(static_cast<uint8_t>(x), p, mmx))
            << "mmx " << mmx << " p " << p << " mask " << x;
      }
      // Outside the picture the mask is 0.
      EXPECT_EQ(t.WorkPlane().RowTable(10)[10], RampByte(0, p, mmx)) << p;
    }
    transition_test::RunToEnd(b.rig, waiter, 8);
    EXPECT_EQ(FirstDifference(*b.screen, *b.to), "") << "mmx " << mmx;
  }
}

TEST(ImageCross, AtHalfWayTheTableFormShowsEachPictureExactlyWhereTheMaskIsFullOrEmpty) {
  MmxOverride flag(0);
  for (int format : {kFormat8888, kFormat565}) {
    Bench b(format);
    WriteMask(b.folder, "halves.bmp", 800, 600, [](int x, int) -> uint8_t { return x < 400 ? 255 : 0; });
    CTransitionImageCross t(b.rig.Context());
    t.Start(512, "halves.bmp", b.screen.get(), b.from.get(), b.to.get(), 0);
    uint32_t now = 0;
    b.FrameAt(255, now);
    EXPECT_EQ(PixelAt(*b.screen, 10, 10), PixelAt(*b.to, 0, 0)) << format;
    EXPECT_EQ(PixelAt(*b.screen, 790, 590), PixelAt(*b.from, 0, 0)) << format;
  }
}

// The sliding mask's byte at (x, y) for an offset, by the rules: the mask inside its rectangle,
// 255 on the side it has passed over, 0 ahead of it.
uint8_t SlideByte(int direction, int offset, int x, int y, uint8_t (*mask)(int, int)) {
  int mx = x, my = y;
  switch (direction) {
    case 0:
      mx = x - (offset - 800);
      break;
    case 2:
      mx = x - (800 - offset);
      break;
    case 1:
      my = y - (offset - 600);
      break;
    default:
      my = y - (600 - offset);
      break;
  }
  if (mx >= 0 && mx < 800 && my >= 0 && my < 600) return mask(mx, my);
  switch (direction) {
    case 0:
      return mx < 0 ? 255 : 0;  // moving right: passed on the left
    case 2:
      return mx >= 800 ? 255 : 0;  // moving left: passed on the right
    case 1:
      return my < 0 ? 255 : 0;  // moving down: passed above
    default:
      return my >= 600 ? 255 : 0;  // moving up: passed below
  }
}

uint8_t Stripes(int x, int y) { return static_cast<uint8_t>((x / 7 + y / 5) * 37); }

TEST(ImageCross2, TheMaskSlidesInEachDirectionOverPassedAndUnreachedParts) {
  AlphaPlane mask, work;
  mask.Allocate(800, 600);
  work.Allocate(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) mask.RowTable(y)[x] = Stripes(x, y);
  for (int direction = 0; direction < 4; ++direction) {
    const int dim = direction % 2 == 0 ? 800 : 600;
    for (int offset : {0, 8, dim / 2, dim - 8, dim, dim + 8, 2 * dim, 2 * dim + 16, 3 * dim}) {
      CTransitionImageCross2::FillPlane(work, mask, direction, offset);
      for (int y = 0; y < 600; y += 13) {
        for (int x = 0; x < 800; x += 11) {
          ASSERT_EQ(work.RowTable(y)[x], SlideByte(direction, offset, x, y, Stripes))
              << "direction " << direction << " offset " << offset << " at " << x << ", " << y;
        }
      }
    }
  }
}

TEST(ImageCross2, TopRevealsFromTheTopAndTheLastThirdShowsTheNewPicture) {
  Bench b;
  WriteMask(b.folder, "full.bmp", 800, 600, [](int, int) -> uint8_t { return 255; });
  CTransitionImageCross2 t(b.rig.Context());
  CWaitLink waiter;
  t.Start(225, "full.bmp", b.screen.get(), b.from.get(), b.to.get(), CTransitionImageCross2::kMovingDown, 1);
  t.WaitWith(waiter);  // f = 225 steps of 8 pixels, one per ms
  uint32_t now = 0;
  b.FrameAt(25, now);  // offset 200: the mask's bottom edge at row 200
  EXPECT_TRUE(Shows(*b.screen, 400, 0, kNew));
  EXPECT_TRUE(Shows(*b.screen, 400, 199, kNew));
  EXPECT_TRUE(Shows(*b.screen, 400, 200, kOld));
  b.FrameAt(150, now);  // offset 1200: the mask has left below, everything passed
  EXPECT_TRUE(Shows(*b.screen, 400, 599, kNew));
  EXPECT_TRUE(t.Running());
  transition_test::RunToEnd(b.rig, waiter, 5);
  EXPECT_EQ(FirstDifference(*b.screen, *b.to), "");
}

TEST(Pattern, CellsRoundToTheScreenAndTheUncoveredStripKeepsItsContent) {
  // Cells of 300 x 250: 800 / 300 + 0.5 gives 3 across (the third cut at the edge), 600 / 250
  // + 0.5 gives 2 down, so rows 500..599 are never drawn. Three frames of 300 px, each opaque
  // on its left 100 columns in grey 80k.
  Bench b;
  fxtest::WriteBmp(b.folder.Path("cells.bmp"), 900, 250, true, [](int x, int) {
    const uint8_t g = static_cast<uint8_t>(x / 300 * 80);
    return fxtest::Rgba{g, g, g, static_cast<uint8_t>(x % 300 < 100 ? 255 : 0)};
  });
  auto screen = Filled(10, 200, 10);
  CTransitionPattern t(b.rig.Context());
  CWaitLink waiter;
  t.Start(3, "cells.bmp", 3, 300, 250, screen.get(), b.to.get(), 1);  // interval 1, step 1
  t.WaitWith(waiter);
  EXPECT_EQ(t.CellsAcross(), 3);
  EXPECT_EQ(t.CellsDown(), 2);
  uint32_t now = 0;
  b.FrameAt(1, now);  // frame 1
  EXPECT_EQ(PixelAt(*screen, 650, 100), (Rgb8{80, 80, 80}));
  EXPECT_TRUE(Shows(*screen, 750, 499, kNew));
  EXPECT_EQ(PixelAt(*screen, 400, 500), (Rgb8{10, 200, 10}));
  transition_test::RunToEnd(b.rig, waiter);
  EXPECT_EQ(PixelAt(*screen, 50, 300), (Rgb8{160, 160, 160}));
  EXPECT_TRUE(Shows(*screen, 799, 0, kNew));
  EXPECT_EQ(PixelAt(*screen, 0, 599), (Rgb8{10, 200, 10}));
}

TEST(Pattern, OneFrameFinishesInTheFirstDrawingStepAndAMissingPatternDrawsOnlyTheCells) {
  Bench b;
  fxtest::WriteBmp(b.folder.Path("one.bmp"), 40, 40, true, [](int, int) { return fxtest::Rgba{0, 250, 0, 255}; });
  for (const char* name : {"one.bmp", "absent.bmp"}) {
    auto screen = Filled(0, 0, 0);
    CTransitionPattern t(b.rig.Context());
    t.Start(1, name, 1, 40, 40, screen.get(), b.to.get(), 0);
    ASSERT_TRUE(t.Running()) << name;
    b.rig.Frame(1);  // n = 0: nothing
    EXPECT_TRUE(t.Running()) << name;
    b.rig.Frame(0);  // frame 0 over every cell, and the end
    EXPECT_FALSE(t.Running()) << name;
    EXPECT_TRUE(Shows(*screen, 799, 599, std::string(name) == "one.bmp" ? Rgb8{0, 250, 0} : kNew)) << name;
  }
}

// Lines of band j after the fronts 1..b of a hard wipe: b − j + 1 lines, at most 16 (band 0
// starts at front 0, which no frame draws, so front b gives it b + 1).
int LinesOf(int band, int front) { return std::clamp(front - band + 1, 0, 16); }

TEST(Wipe, HardBandsFillLineByLineOneFrontAfterAnother) {
  for (int vertical : {1, 0}) {
    Bench b;
    CTransitionWipe t(b.rig.Context());
    const int dim = vertical ? 600 : 800, fronts = (dim + 256) / 16;
    t.Start(static_cast<uint32_t>(fronts), vertical, 1, b.screen.get(), b.from.get(), b.to.get(), 0);
    EXPECT_EQ(t.FrontCount(), fronts);
    uint32_t now = 0;
    for (int front : {1, 2, 3, 17, 40}) {
      b.FrameAt(static_cast<uint32_t>(front), now);  // one front per ms
      for (int line = 0; line < dim; ++line) {
        const int band = line / 16, inBand = line % 16;
        const Rgb8 want = inBand < LinesOf(band, front) ? kNew : kOld;
        const Rgb8 got = vertical ? PixelAt(*b.screen, 123, line) : PixelAt(*b.screen, line, 321);
        ASSERT_EQ(got, want) << "vertical " << vertical << " front " << front << " line " << line;
      }
    }
  }
}

TEST(Wipe, FrontsSkippedBetweenFramesAreDrawnAndSoftBandsFadeByTheirFront) {
  Bench b;
  CTransitionWipe t(b.rig.Context());
  t.Start(66, 0, 0, b.screen.get(), b.from.get(), b.to.get(), 0);  // columns, soft, 66 fronts
  uint32_t now = 0;
  b.FrameAt(5, now);  // fronts 1..5 in one frame
  // Band j at front 5 shows the fade at alpha 16 (5 − j) + 15, the bands after it the old picture.
  for (int band = 0; band <= 7; ++band) {
    auto want = Filled(0, 0, 0);
    const int m = 5 - band;
    if (m >= 0)
      want->CrossFade(0, 0, 800, 600, b.from.get(), b.to.get(), 0, 0, std::min(255, 16 * m + 15));
    else
      want->Blt(0, 0, 800, 600, b.from.get(), 0, 0, 0);
    EXPECT_EQ(PixelAt(*b.screen, band * 16 + 7, 300), PixelAt(*want, 0, 0)) << "band " << band;
  }
}

// The circle mask at front b, by the rules: 4 x 4 blocks from the table at their top-left.
uint8_t CircleByte(const TransitionTables& t, bool angular, int b, int x, int y) {
  const int bx = x & ~3, by = y & ~3;
  int e = b + (angular ? t.angleAt(bx, by) : t.ringAt(bx, by));
  e = angular ? std::clamp(e, 0, 1023) : std::min(e, 1023);
  return e < 512 ? 0 : static_cast<uint8_t>((e - 512) / 2);
}

TEST(Circle, MasksFollowTheTablesInBlocksAndTheRadialOneOpensFromTheCentre) {
  const TransitionTables& tables = transitionTables();
  for (int angular : {1, 0}) {
    Bench b;
    CTransitionCircle t(b.rig.Context());
    CWaitLink waiter;
    t.Start(1024, angular, b.screen.get(), b.from.get(), b.to.get(), 1);  // t = elapsed ms
    t.WaitWith(waiter);
    const uint8_t* firstMask = t.Mask().Buffer();
    uint32_t now = 0;
    for (uint32_t ms : {100u, 400u, 700u, 900u}) {
      b.FrameAt(ms, now);
      const int front = CTransitionCircle::FrontAt(angular, ms);
      EXPECT_EQ(t.Front(), front);
      for (int y = 0; y < 600; y += 7) {
        for (int x = 0; x < 800; x += 9) {
          ASSERT_EQ(t.Mask().RowTable(y)[x], CircleByte(tables, angular, front, x, y))
              << "angular " << angular << " at " << ms << " ms, " << x << ", " << y;
        }
      }
    }
    if (!angular) {
      // Part way, the centre is the new picture's and the corners still the old one's.
      auto early = Filled(0, 0, 0);
      CTransitionCircle inside(b.rig.Context());
      inside.Start(1024, 0, early.get(), b.from.get(), b.to.get(), 0);
      Sleep(300);
      b.rig.Frame(0);
      EXPECT_TRUE(Shows(*early, 400, 300, kNew));
      EXPECT_TRUE(Shows(*early, 0, 0, kOld));
      EXPECT_TRUE(Shows(*early, 799, 599, kOld));
    }
    transition_test::RunToEnd(b.rig, waiter, 50);
    EXPECT_EQ(FirstDifference(*b.screen, *b.to), "");
    // The mask stays for the next run of the object.
    t.Start(100, angular, b.screen.get(), b.to.get(), b.from.get(), 0);
    EXPECT_EQ(t.Mask().Buffer(), firstMask);
  }
}

}  // namespace
