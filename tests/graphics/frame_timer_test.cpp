// FrameTimer on the virtual clock: exact sleeps, the carried fractions, catch-up after short
// overruns, forgiveness past 249 ms and the late flag.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "graphics/frame_timer.h"
#include "platform/clock.h"

namespace {

class FrameTimerTest : public testing::Test {
 protected:
  void SetUp() override { platform::setClock(platform::makeVirtualClock(1000)); }
  void TearDown() override { platform::setClock(platform::makeRealClock()); }
  // One frame that works for `busy` ms before its present; returns how long the step slept.
  uint32_t Frame(FrameTimer& t, uint32_t busy) {
    Sleep(busy);
    uint32_t before = timeGetTime();
    t.Step();
    return timeGetTime() - before;
  }
};

TEST_F(FrameTimerTest, ThirtyFramesTakeOneSecond) {
  FrameTimer t;
  EXPECT_EQ(60u, t.fps);
  EXPECT_EQ(1092266u, t.period);
  t.SetFrameRate(30);
  EXPECT_EQ(2184533u, t.period);
  uint32_t start = timeGetTime();
  // Frames of 33 and 34 ms as the fractions add up: 33.333… on average.
  std::vector<uint32_t> slept;
  for (int i = 0; i < 30; ++i) slept.push_back(Frame(t, 5));
  EXPECT_EQ(28u, slept[0]);
  EXPECT_EQ(28u, slept[2]);
  EXPECT_EQ(29u, slept[3]);  // the fourth frame collects the carried thirds
  EXPECT_EQ(28u, slept[4]);
  EXPECT_EQ(999u, timeGetTime() - start);  // 30 × 33 + 9 whole carries
  EXPECT_EQ(30u, t.frameCount);
  EXPECT_EQ(5u, t.busyRing[t.counter & 31]);
  EXPECT_EQ(150u, t.busyTotal);
  EXPECT_EQ(0, t.lateFlag);
}

TEST_F(FrameTimerTest, ShortOverrunIsCaughtUpByNotSleeping) {
  FrameTimer t;
  t.SetFrameRate(30);
  EXPECT_EQ(0u, Frame(t, 33 + 50));  // 50 ms late
  EXPECT_EQ(0, t.lateFlag);          // 50 < 3 × 33
  EXPECT_EQ(0u, t.busyRing[t.counter & 31]);
  EXPECT_EQ(0u, Frame(t, 10));       // 27 ms behind: no sleep
  EXPECT_EQ(0u, Frame(t, 10));       // 4 ms behind after this one
  EXPECT_EQ(20u, Frame(t, 10));      // on time again: 34 − 14
}

TEST_F(FrameTimerTest, OverrunPast249msIsForgivenAndLateOnlyFromThreePeriods) {
  FrameTimer t;
  t.SetFrameRate(30);
  EXPECT_EQ(0u, Frame(t, 33 + 120));
  EXPECT_EQ(1, t.lateFlag);  // 120 ≥ 99
  EXPECT_EQ(1u, t.lateCount);
  // 120 ms carried: the next frame does not sleep.
  EXPECT_EQ(0u, Frame(t, 1));
  FrameTimer u;
  u.SetFrameRate(30);
  EXPECT_EQ(0u, Frame(u, 33 + 300));
  EXPECT_EQ(0, u.lateFlag);  // forgiven: over becomes 0
  EXPECT_EQ(23u, Frame(u, 10));  // paced from now on, no catch-up
}

TEST_F(FrameTimerTest, LatePerSecondAndTheRingCounter) {
  FrameTimer t;
  t.SetFrameRate(2);
  Frame(t, 700);  // frame 0: late by 200 (≥ 3 × 500 is false) — not late
  EXPECT_EQ(0, t.lateFlag);
  FrameTimer r;
  r.SetFrameRate(30);
  for (int i = 0; i < 63; ++i) Frame(r, 1);
  EXPECT_EQ(63u, r.counter);
  Frame(r, 1);
  EXPECT_EQ(32u, r.counter);  // 63 wraps to 32
  Frame(r, 1);
  EXPECT_EQ(33u, r.counter);
  FrameTimer l;
  l.SetFrameRate(30);
  Frame(l, 33 + 150);  // late
  for (int i = 0; i < 29; ++i) Frame(l, 1);
  EXPECT_EQ(2u, l.lateCount);  // the carried 150 ms leave the next frame 118 ms over: late too
  Frame(l, 1);  // frame 30 starts a new second
  EXPECT_EQ(2u, l.latePerSecond);
  EXPECT_EQ(0u, l.lateCount);
}

TEST_F(FrameTimerTest, ZeroFramesPerSecondDoesNotPace) {
  FrameTimer t;
  t.SetFrameRate(0);
  EXPECT_EQ(0u, Frame(t, 1));
  EXPECT_EQ(1u, t.frameCount);
  EXPECT_EQ(0u, t.busyRing[t.counter & 31]);
}

}  // namespace

namespace {

// The frames asked for at once: the timer tells its wait so (the platform then does not wait on
// a real clock); the virtual clock still gives the frame its whole time.
TEST_F(FrameTimerTest, AFrameAskedForAtOnceTellsItsWaitAndLastsItsTimeHeadless) {
  FrameTimer t;
  t.SetFrameRate(30);
  std::vector<std::pair<uint32_t, bool>> waits;
  t.waitOut = [&](uint32_t ms, bool atOnce) {
    waits.emplace_back(ms, atOnce);
    Sleep(ms);
    return false;
  };
  EXPECT_FALSE(t.NextFrameAtOnce());
  t.AskNextFrameAtOnce();
  EXPECT_TRUE(t.NextFrameAtOnce());
  EXPECT_EQ(28u, Frame(t, 5));
  EXPECT_FALSE(t.NextFrameAtOnce());  // one ask, one frame
  EXPECT_EQ(28u, Frame(t, 5));
  ASSERT_EQ(2u, waits.size());
  EXPECT_EQ(std::make_pair(28u, true), waits[0]);
  EXPECT_EQ(std::make_pair(28u, false), waits[1]);
  EXPECT_TRUE(t.TakeYielded());
  EXPECT_FALSE(t.TakeYielded());
}

TEST_F(FrameTimerTest, AtMostThirtyFramesInARowBeginAtOnce) {
  FrameTimer t;
  t.SetFrameRate(30);
  std::vector<bool> atOnce;
  t.waitOut = [&](uint32_t ms, bool now) {
    atOnce.push_back(now);
    Sleep(ms);
    return false;
  };
  for (int i = 0; i < 32; ++i) {
    t.AskNextFrameAtOnce();
    Frame(t, 1);
  }
  ASSERT_EQ(32u, atOnce.size());
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(atOnce[i]) << i;
  EXPECT_FALSE(atOnce[30]);  // the 31st waits out its time
  EXPECT_TRUE(atOnce[31]);   // and the count starts again
  // Unlimited frames (skip) never wait, asked or not.
  FrameTimer u;
  u.SetFrameRate(0);
  u.AskNextFrameAtOnce();
  EXPECT_FALSE(u.NextFrameAtOnce());
}

TEST_F(FrameTimerTest, AWaitThatEndsEarlyStartsTheNextFrameThere) {
  FrameTimer t;
  t.SetFrameRate(30);
  // Input arrives 10 ms into the wait: the next frame's time counts from then.
  t.waitOut = [&](uint32_t, bool) {
    Sleep(10);
    return true;
  };
  const uint32_t start = timeGetTime();
  Frame(t, 5);
  EXPECT_EQ(start + 15, t.deadline);
  t.waitOut = nullptr;
  EXPECT_EQ(33u, Frame(t, 0));  // a whole frame from the input (the 16.16 fractions: 33, 33, 34)
}

}  // namespace
