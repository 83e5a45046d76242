// The three plain fades on the shared life cycle: timing, pixels, early end, signals and the flag.
#include <gtest/gtest.h>

#include "effects/transition_cross.h"
#include "effects/transition_cross2.h"
#include "effects/transition_noise_c.h"
#include "transition_test_support.h"

namespace {

using transition_test::Filled;
using transition_test::PixelAt;
using transition_test::Rig;

// Runs the fades on a virtual clock and compares the screen, the waiter and the in-progress flag
// with values worked out from the duration. A run goes through Start, WaitWith and then frames.
// Each frame draws for the present time before the clock moves on, so Frame(64) then Frame(0)
// shows the start and then 64 ms. Whole-pixel checks read the expected colour from a surface too,
// so both sides share the rounding of the format under test.
class Fades : public ::testing::TestWithParam<int> {};

// The table fits ms / 256 for the interval and 256 / ms for the step, neither below 1: 1000 ms
// gives 3 ms a step, 100 ms gives 2 levels a tick. A duration of 0 takes the whole range in one
// step.
TEST(TransitionTiming, IntervalsAndSteps) {
  struct Case { uint32_t ms; int32_t shiftInterval; int32_t step256; };
  const Case cases[] = {{0, 1, 256}, {1, 1, 256}, {100, 1, 2}, {255, 1, 1}, {256, 1, 1},
                        {500, 1, 1}, {1000, 3, 1}, {2048, 8, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(CTransition::ShiftInterval(c.ms), c.shiftInterval) << c.ms;
    EXPECT_EQ(CTransition::StepFor(c.ms, 256), c.step256) << c.ms;
  }
  EXPECT_EQ(CTransition::IntervalFor(1000, 300), 3);
  EXPECT_EQ(CTransition::IntervalFor(10, 300), 1);
  EXPECT_EQ(CTransition::IntervalFor(5, 0), 5);
}

// Frames of 1 ms until the waiting side is signalled; the virtual time the fade took.
uint32_t RunUntilSignalled(Rig& rig, CWaitLink& waiter) {
  const uint32_t start = timeGetTime();
  for (int i = 0; i < 10000 && waiter.IsBusy(); ++i) {
    rig.Frame(0);
    // The clock moves only while the wait goes on, so the frame that signals adds no extra
    // millisecond and the times can be compared exactly.
    if (waiter.StillWaiting()) Sleep(1);
  }
  return timeGetTime() - start;
}

TEST_P(Fades, CrossReachesTheEndAfterRangeTimesInterval) {
  struct Case { uint32_t ms; uint32_t expected; };
  // The end is at level 255. 500 ms has interval 1 and step 1, so 255 ms; 1000 ms has interval 3,
  // so 255 * 3 = 765 ms; 100 ms has step 2, where 127 ticks reach 254 and the 128th passes the
  // end.
  for (const Case c : {Case{500, 255}, Case{1000, 765}, Case{100, 128}}) {
    Rig rig(GetParam());
    auto screen = Filled(0, 0, 0), from = Filled(0, 0, 0), to = Filled(255, 255, 255);
    CTransitionCross cross(rig.Context());
    CWaitLink waiter;
    cross.Start(c.ms, screen.get(), from.get(), to.get(), 1);
    cross.WaitWith(waiter);
    EXPECT_EQ(rig.inProgress, 1);
    EXPECT_EQ(RunUntilSignalled(rig, waiter), c.expected) << c.ms;
    EXPECT_EQ(rig.inProgress, 0);
    EXPECT_FALSE(cross.Running());
    EXPECT_EQ(PixelAt(*screen, 400, 300), PixelAt(*to, 0, 0));
    rig.Frame();
    EXPECT_FALSE(rig.tasks.Contains(&cross));  // killed and swept
  }
}

TEST_P(Fades, CrossShowsTheOldPictureFirstThenBlends) {
  Rig rig(GetParam());
  // The screen starts blue, which neither picture contains, so blue 0 half way shows that old
  // screen content does not enter the blend.
  auto screen = Filled(0, 0, 255), from = Filled(200, 0, 0), to = Filled(0, 200, 0);
  CTransitionCross cross(rig.Context());
  cross.Start(1000, screen.get(), from.get(), to.get(), 0);  // interval 3, step 1
  rig.Frame(0);                                               // n = 0: plain copy of the old picture
  EXPECT_EQ(PixelAt(*screen, 10, 10), PixelAt(*from, 0, 0));
  Sleep(3 * 128);  // n = 128: about half way
  rig.Frame(0);
  const Rgb8 mid = PixelAt(*screen, 799, 599);
  // Red is 200 * 127 / 255 and green 200 * 128 / 255, both about 100. The margin of 8 covers one
  // step of a 5-bit channel.
  EXPECT_NEAR(mid.r, 100, 8);
  EXPECT_NEAR(mid.g, 100, 8);
  EXPECT_EQ(mid.b, 0);
  EXPECT_TRUE(cross.Running());
}

TEST_P(Fades, EnterReleasedEndsASkippableFadeAtTheNextFrame) {
  Rig rig(GetParam());
  auto screen = Filled(0, 0, 0), from = Filled(10, 20, 30), to = Filled(240, 0, 248);
  CTransitionCross cross(rig.Context());
  CWaitLink waiter;
  cross.Start(1000, screen.get(), from.get(), to.get(), 1);
  cross.WaitWith(waiter);
  cross.SetSkipAllowed(1);
  rig.Frame(5);
  rig.Send(WM_KEYDOWN, VK_RETURN);  // pressed, not released: nothing
  rig.Frame(5);
  EXPECT_TRUE(cross.Running());
  // The release sets the request at once, but the run closes and signals in the next frame. Only
  // 10 ms of a 765 ms fade have passed, so the key is what ends it.
  rig.Send(WM_KEYUP, VK_RETURN);
  EXPECT_EQ(cross.skipRequested, 1);
  rig.Frame(0);
  EXPECT_FALSE(cross.Running());
  EXPECT_EQ(waiter.IsDone(), 1);
  EXPECT_EQ(PixelAt(*screen, 0, 0), PixelAt(*to, 0, 0));
}

TEST_P(Fades, ClicksAreIgnoredUnlessSkipIsAllowed) {
  Rig rig(GetParam());
  auto screen = Filled(0, 0, 0), from = Filled(0, 0, 0), to = Filled(255, 255, 255);
  CTransitionCross cross(rig.Context());
  cross.Start(1000, screen.get(), from.get(), to.get(), 0);
  rig.Send(WM_LBUTTONUP);
  rig.Send(WM_KEYUP, VK_RETURN);
  rig.Send(WM_RBUTTONUP);
  EXPECT_EQ(cross.skipRequested, 0);
  // The clicks sent before this are not kept: the request is still 0 once skipping is allowed.
  cross.SetSkipAllowed(1);
  rig.Send(WM_RBUTTONUP);  // the right button only with the flag nobody sets
  EXPECT_EQ(cross.skipRequested, 0);
  rig.Send(WM_LBUTTONUP);
  EXPECT_EQ(cross.skipRequested, 1);
}

TEST_P(Fades, Cross2LeavesWhiteAndACrossFromThereFadesInFromWhite) {
  Rig rig(GetParam());
  auto screen = Filled(0, 0, 0), picture = Filled(100, 50, 0), next = Filled(0, 0, 0);
  CTransitionCross2 white(rig.Context());
  CWaitLink waiter;
  white.Start(100, screen.get(), picture.get(), 1);
  white.WaitWith(waiter);
  rig.Frame(64);  // n = 0 at the first frame
  rig.Frame(0);   // b = 64 * 2 = 128
  EXPECT_EQ(PixelAt(*screen, 5, 5), PixelAt(*Filled(228, 178, 128), 0, 0));
  RunUntilSignalled(rig, waiter);
  const Rgb8 white8 = PixelAt(*Filled(255, 255, 255), 0, 0);
  EXPECT_EQ(PixelAt(*screen, 400, 300), white8);

  // The next fade starts from the white screen.
  auto shown = Filled(0, 0, 0);
  // The fade needs a copy because it writes to the screen while reading its old picture; with one
  // surface for both, each step would blend the previous step's result again.
  shown->Blt(0, 0, 800, 600, screen.get(), 0, 0, 0);
  CTransitionCross cross(rig.Context());
  cross.Start(1000, screen.get(), shown.get(), next.get(), 0);
  rig.Frame(30);
  rig.Frame(0);  // n = 10
  EXPECT_GT(PixelAt(*screen, 1, 1).r, 200);
}

TEST_P(Fades, Cross2EndedEarlyShowsWhiteAtOnce) {
  Rig rig(GetParam());
  auto screen = Filled(0, 0, 0), picture = Filled(10, 10, 10);
  CTransitionCross2 white(rig.Context());
  white.Start(5000, screen.get(), picture.get(), 0);
  white.SetSkipAllowed(1);
  rig.Send(WM_LBUTTONUP);
  EXPECT_EQ(PixelAt(*screen, 0, 0), PixelAt(*Filled(255, 255, 255), 0, 0));  // before any frame
  rig.Frame();
  EXPECT_FALSE(white.Running());
}

TEST_P(Fades, NoiseCRunsTwoPhasesAndEndsOnTheNewPicture) {
  for (uint32_t ms : {1u, 600u}) {
    Rig rig(GetParam());
    auto screen = Filled(0, 0, 0), from = Filled(255, 0, 0), to = Filled(0, 0, 255);
    CTransitionNoiseC noise(rig.Context());
    CWaitLink waiter;
    noise.Start(ms, screen.get(), from.get(), to.get(), 1);
    noise.WaitWith(waiter);
    int sawPhase2 = 0;
    for (int i = 0; i < 2000 && waiter.IsBusy(); ++i) {
      rig.Frame(1);
      // Phase 2 is remembered from any frame, because the loop ends only after the run has closed.
      sawPhase2 |= noise.Phase() == 2;
      waiter.StillWaiting();
    }
    EXPECT_TRUE(sawPhase2) << ms;
    EXPECT_FALSE(noise.Running()) << ms;
    EXPECT_EQ(PixelAt(*screen, 123, 456), PixelAt(*to, 0, 0)) << ms;
    // 600 ms: two phases of half 300, each 255 steps of 1 ms.
    if (ms == 600) {
      EXPECT_GE(timeGetTime() - 1000u, 2u * 255u);
    }
  }
}

TEST_P(Fades, NoiseCEndedEarlyShowsTheNewPicture) {
  Rig rig(GetParam());
  auto screen = Filled(0, 0, 0), from = Filled(255, 0, 0), to = Filled(0, 0, 255);
  CTransitionNoiseC noise(rig.Context());
  noise.Start(2000, screen.get(), from.get(), to.get(), 0);
  noise.SetSkipAllowed(1);
  // 200 ms into a run with halves of 1000 ms the first phase is still going, yet the end must be
  // the new picture, not the state between the phases.
  rig.Frame(100);
  rig.Frame(100);
  rig.Send(WM_KEYUP, VK_RETURN);
  rig.Frame();
  EXPECT_FALSE(noise.Running());
  EXPECT_EQ(PixelAt(*screen, 700, 10), PixelAt(*to, 0, 0));
}

TEST_P(Fades, AFinishedTransitionStaysIdleAndRunsAgain) {
  Rig rig(GetParam());
  auto screen = Filled(0, 0, 0), a = Filled(255, 0, 0), b = Filled(0, 255, 255);
  CTransitionCross cross(rig.Context());
  CWaitLink waiter;
  cross.Start(10, screen.get(), a.get(), b.get(), 1);
  cross.WaitWith(waiter);
  RunUntilSignalled(rig, waiter);
  EXPECT_EQ(cross.Link().IsBusy(), 1);
  // The finished run's handler still counts here; it leaves the list when the next message passes
  // through.
  EXPECT_EQ(rig.handlers.Count(), 1);
  rig.Send(WM_NULL);  // the purge drops the removed handler
  EXPECT_EQ(rig.handlers.Count(), 0);
  // The pictures are swapped, so the last check cannot pass on what the first run left on the
  // screen.
  cross.Start(10, screen.get(), b.get(), a.get(), 1);
  cross.WaitWith(waiter);
  EXPECT_EQ(rig.handlers.Count(), 1);
  RunUntilSignalled(rig, waiter);
  EXPECT_EQ(PixelAt(*screen, 0, 0), PixelAt(*a, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Formats, Fades, ::testing::Values(kFormat8888, kFormat565),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
