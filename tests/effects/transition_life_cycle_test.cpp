// Every mask, geometric and distorting transition and effect through its whole life in every
// pixel format: it runs, signals the waiting side, clears the in-progress flag and leaves its
// end frame; ended early by a click it leaves the same end frame; a start with an empty range
// starts nothing and leaves the caller's link alone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "effects/effect_blur.h"
#include "effects/effect_blur2.h"
#include "effects/effect_rotate.h"
#include "effects/effect_shake.h"
#include "effects/transition_alpha_c.h"
#include "effects/transition_circle.h"
#include "effects/transition_image_cross.h"
#include "effects/transition_image_cross2.h"
#include "effects/transition_pattern.h"
#include "effects/transition_raster.h"
#include "effects/transition_scroll.h"
#include "effects/transition_water.h"
#include "effects/transition_whirl.h"
#include "effects/transition_wipe.h"
#include "effects/transition_zoom.h"
#include "effects/transition_zoom_r.h"
#include "graphics/layer_test_support.h"
#include "transition_test_support.h"

namespace {

using transition_test::FirstDifference;
using transition_test::Painted;
using transition_test::Rig;

// The pictures of one run: the old and new screens (also the effects' picture), a tall canvas,
// a mask and a pattern picture as loose files.
struct Pictures {
  // Paints pictures whose colours change with x and y, so a shifted or partly drawn end frame
  // shows up as a difference; the casts wrap at 256 and the patterns repeat. The screen starts in
  // a flat grey that matches neither picture. The canvas is two screens tall to give the scroll
  // somewhere to go.
  explicit Pictures(int format) : folder(format), rig(format) {
    from = Painted([](int x, int y) { return Rgb8{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 40}; });
    to = Painted([](int x, int y) { return Rgb8{200, static_cast<uint8_t>(x + y), static_cast<uint8_t>(y * 3)}; });
    canvas = Painted([](int x, int y) { return Rgb8{static_cast<uint8_t>(y), static_cast<uint8_t>(x), 7}; }, 800, 1200);
    screen = Painted([](int, int) { return Rgb8{9, 9, 9}; });
    fxtest::WriteBmp(folder.Path("mask.bmp"), 800, 600, false, [](int x, int y) {
      const uint8_t v = static_cast<uint8_t>(x + 2 * y);
      return fxtest::Rgba{v, v, v, 0};
    });
    // Four 40 x 40 frames: the left 16 columns opaque in colour 60k, the rest transparent (whole
    // 8-byte groups of the alpha blend in every format).
    fxtest::WriteBmp(folder.Path("pattern.bmp"), 160, 40, true, [](int x, int) {
      // Integer division picks the frame first: x 0..39 gives 0, 40..79 gives 60, and the last
      // frame, from x 120, gives 3 * 60 = 180.
      const uint8_t k = static_cast<uint8_t>(x / 40 * 60);
      return fxtest::Rgba{k, 255, k, static_cast<uint8_t>(x % 40 < 16 ? 255 : 0)};
    });
  }
  // Members are built in this order and destroyed in reverse, so the folder and the rig exist
  // before the constructor paints or writes anything and outlive the surfaces.
  fxtest::PictureFolder folder;
  Rig rig;
  std::unique_ptr<CDirectDrawSurface> from, to, canvas, screen;
};

// What a run must leave: a surface of the expected frame, or null for "the last frame drawn
// stays" (the feedback effects and the ripple effect).
using EndFrame = std::function<std::unique_ptr<CDirectDrawSurface>(Pictures&)>;

// Gives the caller a snapshot of its own, which later frames drawn on the source cannot change.
std::unique_ptr<CDirectDrawSurface> Copy(CDirectDrawSurface& s) {
  auto c = Painted([](int, int) { return Rgb8{}; }, s.GetWidth(), s.GetHeight());
  c->Blt(0, 0, s.GetWidth(), s.GetHeight(), &s, 0, 0, 0);
  return c;
}

// The copy is made when the check calls the function, not when the table is built, because each
// case paints its own Pictures.
EndFrame NewPicture() {
  return [](Pictures& p) { return Copy(*p.to); };
}

struct Case {
  const char* name;
  // Makes the object and starts it; returns it (kept alive by `holder`).
  std::function<CTransition*(Pictures&, std::unique_ptr<CTransition>& holder)> start;
  // A nullptr entry makes an empty function, so the tests check it before calling it.
  EndFrame end;
};

// Moving the unique_ptr hands over ownership but does not move the object, so the raw pointer
// stays valid as long as the holder keeps it. The caller needs the exact type because the Start
// parameters differ from class to class, while the tests go on with the base pointer.
template <typename T>
T* Make(Pictures& p, std::unique_ptr<CTransition>& holder) {
  auto t = std::make_unique<T>(p.rig.Context());
  T* typed = t.get();
  holder = std::move(t);
  return typed;
}

// Both life cycle tests walk this table, so a new entry is checked for a natural end and for an
// early one. Its end frame must hold for both. The lambdas only start the run; attaching the
// waiter and allowing the skip are left to the tests.
const Case kCases[] = {
    {"AlphaC",
     [](Pictures& p, auto& h) {
       auto* t = Make<CTransitionAlphaC>(p, h);
       t->Start(300, "mask.bmp", 0, 2048, p.screen.get(), p.from.get(), p.to.get(), 1, 1);
       return t;
     },
     NewPicture()},
    {"ImageCross",
     [](Pictures& p, auto& h) {
       auto* t = Make<CTransitionImageCross>(p, h);
       t->Start(300, "mask.bmp", p.screen.get(), p.from.get(), p.to.get(), 1);
       return t;
     },
     NewPicture()},
    {"ImageCross2",
     [](Pictures& p, auto& h) {
       auto* t = Make<CTransitionImageCross2>(p, h);
       t->Start(300, "mask.bmp", p.screen.get(), p.from.get(), p.to.get(), 1, 1);
       return t;
     },
     NewPicture()},
    {"Pattern",
     [](Pictures& p, auto& h) {
       auto* t = Make<CTransitionPattern>(p, h);
       // The 160 x 40 file holds exactly 4 frames of 40 x 40, and the cells fill the screen
       // without a rest: 800 / 40 = 20 across and 600 / 40 = 15 down.
       t->Start(300, "pattern.bmp", 4, 40, 40, p.screen.get(), p.to.get(), 1);
       return t;
     },
     // The new picture with the last frame's colour over the left of every cell.
     [](Pictures& p) {
       auto e = Copy(*p.to);
       // The last frame is opaque only in the left 16 of its 40 columns, in colour (180, 255,
       // 180). As the cells meet from top to bottom, one full-height strip per column of cells
       // stands for all 15 rows.
       for (int x = 0; x < 800; x += 40) e->FillRect(x, 0, 16, 600, 180, 255, 180);
       return e;
     }},
    {"Waip",
     [](Pictures& p, auto& h) {
       auto* t = Make<CTransitionWipe>(p, h);
       // The two numbers choose horizontal bands with a hard edge; the next entry runs the same
       // class with columns and soft bands.
       t->Start(300, 1, 1, p.screen.get(), p.from.get(), p.to.get(), 1);
       return t;
     },
     NewPicture()},
    {"Blind",
     [](Pictures& p, auto& h) {
       auto* t = Make<CTransitionWipe>(p, h);
       t->Start(300, 0, 0, p.screen.get(), p.from.get(), p.to.get(), 1);
       return t;
     },
     NewPicture()},
    {"Circle",
     [](Pictures& p, auto& h) {
       auto* t = Make<CTransitionCircle>(p, h);
       t->Start(300, 1, p.screen.get(), p.from.get(), p.to.get(), 1);
       return t;
     },
     NewPicture()},
    {"CircleInside",
     [](Pictures& p, auto& h) {
       auto* t = Make<CTransitionCircle>(p, h);
       t->Start(300, 0, p.screen.get(), p.from.get(), p.to.get(), 1);
       return t;
     },
     NewPicture()},
    {"Scroll",
     [](Pictures& p, auto& h) {
       auto* t = Make<CTransitionScroll>(p, h);
       // Scrolls from (0, 0) to (0, 600). The last view takes canvas rows 600..1199, which just
       // fits its height of 1200.
       t->Start(300, 0, 0, 0, 600, p.screen.get(), p.canvas.get(), 1);
       return t;
     },
     [](Pictures& p) {
       auto e = Painted([](int, int) { return Rgb8{}; });
       e->Blt(0, 0, 800, 600, p.canvas.get(), 0, 600, 0);
       return e;
     }},
    {"Zoom",
     [](Pictures& p, auto& h) {
       auto* t = Make<CTransitionZoom>(p, h);
       // 1024 is full size, so a zoom from 2048 down to it ends on the plain picture. The next
       // entry comes to the same end from 512.
       t->Start(300, 2048, 1024, p.screen.get(), p.to.get(), 1);
       return t;
     },
     NewPicture()},
    {"ZoomR",
     [](Pictures& p, auto& h) {
       auto* t = Make<CTransitionZoomR>(p, h);
       t->Start(300, 512, 1024, p.screen.get(), p.to.get(), 1);
       return t;
     },
     NewPicture()},
    {"Raster",
     [](Pictures& p, auto& h) {
       auto* t = Make<CTransitionRaster>(p, h);
       t->Start(300, p.screen.get(), p.from.get(), p.to.get(), 1);
       return t;
     },
     NewPicture()},
    {"Whirl",
     [](Pictures& p, auto& h) {
       auto* t = Make<CTransitionWhirl>(p, h);
       t->Start(300, p.screen.get(), p.from.get(), p.to.get(), 1);
       return t;
     },
     NewPicture()},
    {"Water",
     [](Pictures& p, auto& h) {
       auto* t = Make<CTransitionWater>(p, h);
       t->Start(300, p.screen.get(), p.from.get(), p.to.get(), 1);
       return t;
     },
     NewPicture()},
    {"WaterEffect",
     [](Pictures& p, auto& h) {
       auto* t = Make<CTransitionWater>(p, h);
       t->StartEffect(300, 120, p.screen.get(), p.to.get(), 1);
       return t;
     },
     nullptr},
    {"Rotate",
     [](Pictures& p, auto& h) {
       auto* t = Make<CEffectRotate>(p, h);
       t->Start(300, 0, p.screen.get(), p.to.get(), 1);
       return t;
     },
     NewPicture()},
    {"WatchR",
     [](Pictures& p, auto& h) {
       auto* t = Make<CEffectRotate>(p, h);
       t->Start(300, 1, p.screen.get(), p.to.get(), 1);
       return t;
     },
     NewPicture()},
    {"Shake",
     [](Pictures& p, auto& h) {
       auto* t = Make<CEffectShake>(p, h);
       t->Start(2, 1, p.screen.get(), p.to.get(), 1);
       return t;
     },
     NewPicture()},
    {"Blur",
     [](Pictures& p, auto& h) {
       auto* t = Make<CEffectBlur>(p, h);
       // This scale range runs away from 1024, so the run does not close on a plain copy of the
       // picture and no fixed end frame is given.
       t->Start(300, 1024, 2048, p.screen.get(), p.to.get(), 128, 1, 1);
       return t;
     },
     nullptr},
    {"Blur2",
     [](Pictures& p, auto& h) {
       auto* t = Make<CEffectBlur2>(p, h);
       t->Start(300, p.screen.get(), p.to.get(), 1, 128, 1);
       return t;
     },
     nullptr},
};

class LifeCycle : public ::testing::TestWithParam<int> {};

// Lets each run finish by the clock. The order matters: the midway picture is checked before the
// run goes on, and the task list only after one more frame, which sweeps out the finished task.
TEST_P(LifeCycle, EveryRunSignalsClearsTheFlagAndLeavesItsEndFrame) {
  for (const Case& c : kCases) {
    Pictures p(GetParam());
    std::unique_ptr<CTransition> holder;
    CWaitLink waiter;
    CTransition* t = c.start(p, holder);
    // The steps below mean nothing for a run that did not start, so a failure here stops the test
    // and the remaining cases with it.
    ASSERT_TRUE(t->Running()) << c.name;
    t->WaitWith(waiter);
    EXPECT_EQ(p.rig.inProgress, 1) << c.name;
    p.rig.Frame(25);
    // This frame draws 25 ms into the run, the first one having drawn its start. That is early
    // enough that the end frame must not be showing yet.
    p.rig.Frame(25);
    auto midway = Copy(*p.screen);
    EXPECT_NE(FirstDifference(*midway, c.end ? *c.end(p) : *p.to), "") << c.name << " showed its end at once";
    // A 300 ms run needs about 12 frames of 25 ms. The limit of 400 keeps a run that never signals
    // from hanging the test, and reaching it counts as a failure.
    const int frames = transition_test::RunToEnd(p.rig, waiter, 25, 400);
    EXPECT_LT(frames, 400) << c.name << " never ended";
    EXPECT_FALSE(t->Running()) << c.name;
    EXPECT_EQ(p.rig.inProgress, 0) << c.name;
    if (c.end) { EXPECT_EQ(FirstDifference(*p.screen, *c.end(p)), "") << c.name; }
    p.rig.Frame(25);
    EXPECT_FALSE(p.rig.tasks.Contains(t)) << c.name << " stayed in the task list";
  }
}

// Ends each run by a click long before its time. Skipped() tells this end from a natural one, and
// the waiter must be signalled just the same.
TEST_P(LifeCycle, AClickEndsEveryRunOnItsEndFrame) {
  for (const Case& c : kCases) {
    Pictures p(GetParam());
    std::unique_ptr<CTransition> holder;
    CWaitLink waiter;
    CTransition* t = c.start(p, holder);
    t->WaitWith(waiter);
    t->SetSkipAllowed(1);
    p.rig.Frame(25);
    p.rig.Frame(25);
    // Frame(25) draws first and moves the clock afterwards, so the screen is 25 ms behind here.
    // Drawing again at 50 ms brings it up to date; the closing frame then runs at the same time,
    // and where no end frame is given it must leave this picture unchanged.
    p.rig.Frame(0);
    auto last = Copy(*p.screen);
    p.rig.Send(WM_LBUTTONUP);
    p.rig.Frame(0);
    EXPECT_FALSE(t->Running()) << c.name;
    EXPECT_TRUE(t->Skipped()) << c.name;
    EXPECT_EQ(waiter.IsDone(), 1) << c.name;
    EXPECT_EQ(p.rig.inProgress, 0) << c.name;
    EXPECT_EQ(FirstDifference(*p.screen, c.end ? *c.end(p) : *last), "") << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, LifeCycle, ::testing::ValuesIn(transition_test::kAllFormats),
                         [](const auto& info) { return std::to_string(info.param); });

// A refused start must leave no trace: no task, no message handler, no flag, no link target and no
// pixel. Each entry breaks one condition and keeps the other arguments usable, so the refusal can
// be put down to that condition.
TEST(RefusedStarts, AnEmptyRangeStartsNothingAndLeavesTheLinkAlone) {
  struct Refusal {
    const char* name;
    std::function<CTransition*(Pictures&, std::unique_ptr<CTransition>&)> start;
  };
  const Refusal refusals[] = {
      {"AlphaC equal scales",
       [](Pictures& p, auto& h) {
         auto* t = Make<CTransitionAlphaC>(p, h);
         t->Start(300, "mask.bmp", 1024, 1024, p.screen.get(), p.from.get(), p.to.get(), 0, 1);
         return t;
       }},
      {"ImageCross2 direction 4",
       [](Pictures& p, auto& h) {
         auto* t = Make<CTransitionImageCross2>(p, h);
         // Directions run from 0 to 3, so 4 is the first value outside.
         t->Start(300, "mask.bmp", p.screen.get(), p.from.get(), p.to.get(), 4, 1);
         return t;
       }},
      {"Pattern without frames",
       [](Pictures& p, auto& h) {
         auto* t = Make<CTransitionPattern>(p, h);
         t->Start(300, "pattern.bmp", 0, 50, 50, p.screen.get(), p.to.get(), 1);
         return t;
       }},
      {"Pattern of zero-width cells",
       [](Pictures& p, auto& h) {
         auto* t = Make<CTransitionPattern>(p, h);
         // The number of cells across comes from dividing the screen width by the cell width,
         // which has no answer for 0.
         t->Start(300, "pattern.bmp", 4, 0, 50, p.screen.get(), p.to.get(), 1);
         return t;
       }},
      {"Scroll to the same point",
       [](Pictures& p, auto& h) {
         auto* t = Make<CTransitionScroll>(p, h);
         t->Start(300, 10, 20, 10, 20, p.screen.get(), p.canvas.get(), 1);
         return t;
       }},
      {"Zoom equal scales",
       [](Pictures& p, auto& h) {
         auto* t = Make<CTransitionZoom>(p, h);
         // It is the equality that refuses the start, not the value: 2048 is accepted as a
         // starting scale in the table above.
         t->Start(300, 2048, 2048, p.screen.get(), p.to.get(), 1);
         return t;
       }},
      {"ZoomR equal scales",
       [](Pictures& p, auto& h) {
         auto* t = Make<CTransitionZoomR>(p, h);
         t->Start(300, 0, 0, p.screen.get(), p.to.get(), 1);
         return t;
       }},
      {"Blur equal scales",
       [](Pictures& p, auto& h) {
         auto* t = Make<CEffectBlur>(p, h);
         t->Start(300, 1024, 1024, p.screen.get(), p.to.get(), 128, 0, 1);
         return t;
       }},
  };
  for (const Refusal& r : refusals) {
    Pictures p(kFormat8888);
    std::unique_ptr<CTransition> holder;
    CTransition* t = r.start(p, holder);
    EXPECT_FALSE(t->Running()) << r.name;
    EXPECT_EQ(p.rig.inProgress, 0) << r.name;
    EXPECT_FALSE(p.rig.tasks.Contains(t)) << r.name;
    EXPECT_EQ(p.rig.handlers.Count(), 0) << r.name;
    EXPECT_EQ(t->Link().Target(), nullptr) << r.name;
    p.rig.Frame(25);
    // The frame before this would have drawn if a task had been added. The parentheses keep the
    // macro from splitting the braces at their commas.
    EXPECT_EQ(transition_test::PixelAt(*p.screen, 400, 300), (Rgb8{9, 9, 9})) << r.name << " drew";
  }
}

}  // namespace
