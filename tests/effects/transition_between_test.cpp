// A running cross-fade between frames: when its picture next changes, drawing the moment,
// and giving way to anything drawn over it; the drawing front end knows the newest run only.
#include <gtest/gtest.h>

#include "effects/transition_cross.h"
#include "effects/transition_wipe.h"
#include "graphics/draw.h"
#include "transition_test_support.h"

namespace {

using transition_test::Filled;
using transition_test::PixelAt;
using transition_test::Rig;

TEST(TransitionBetweenFrames, ACrossFadeTellsItsNextStepAndDrawsTheMoment) {
  Rig rig(8888);
  CDraw draw;
  TransitionContext c = rig.Context();
  c.draw = &draw;
  CTransitionCross cross(c);
  auto screen = Filled(0, 0, 0), from = Filled(0, 0, 0), to = Filled(255, 255, 255);
  CWaitLink waiter;
  const uint32_t start = timeGetTime();
  cross.Start(1024, screen.get(), from.get(), to.get(), 1);  // 4 ms a step
  cross.WaitWith(waiter);
  uint32_t at = 0;
  EXPECT_FALSE(cross.NextChange(at));  // nothing drawn yet
  rig.Frame(0);                        // step 0: the starting picture
  EXPECT_TRUE(cross.AtStart());
  ASSERT_TRUE(cross.NextChange(at));
  EXPECT_EQ(start + 4, at);
  Sleep(9);  // between frames, 9 ms in: step 2
  cross.DrawNow();
  EXPECT_FALSE(cross.AtStart());
  EXPECT_GE(PixelAt(*screen, 400, 300).r, 1);  // alpha 2 of 255
  EXPECT_LE(PixelAt(*screen, 400, 300).r, 2);
  ASSERT_TRUE(cross.NextChange(at));
  EXPECT_EQ(start + 12, at);
  // Something else draws over the fade: it is not drawn between frames until its next step.
  screen->FillRect(0, 0, 10, 10, 9, 9, 9);
  EXPECT_FALSE(cross.NextChange(at));
  rig.Frame(0);
  EXPECT_TRUE(cross.NextChange(at));
  // An end asked for, or the run over: no more pictures between frames.
  cross.skipAllowed = 1;
  rig.Send(WM_LBUTTONUP);
  EXPECT_FALSE(cross.NextChange(at));
}

TEST(TransitionBetweenFrames, TheDrawingFrontEndShowsTheNewestRunThatCanBeDrawnBetweenFrames) {
  Rig rig(8888);
  CDraw draw;
  TransitionContext c = rig.Context();
  c.draw = &draw;
  CTransitionCross cross(c);
  CTransitionWipe wipe(c);
  auto screen = Filled(0, 0, 0), from = Filled(0, 0, 0), to = Filled(255, 255, 255);
  cross.Start(500, screen.get(), from.get(), to.get(), 1);
  EXPECT_EQ(&cross, draw.InBetweenSource());
  cross.skipAllowed = 1;
  rig.Send(WM_LBUTTONUP);
  rig.Frame(0);  // the asked-for end
  EXPECT_FALSE(cross.Running());
  EXPECT_EQ(nullptr, draw.InBetweenSource());
  cross.Start(500, screen.get(), from.get(), to.get(), 1);
  EXPECT_EQ(&cross, draw.InBetweenSource());
  // A wipe draws only the strips that are new in each step: frames only, and the fade under it
  // is not drawn between frames any more either.
  wipe.Start(500, 0, 1, screen.get(), from.get(), to.get(), 1);
  EXPECT_EQ(nullptr, draw.InBetweenSource());
}

}  // namespace
