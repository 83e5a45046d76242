// The timed wait: ends on time, or early on a skip when skippable.
#include <gtest/gtest.h>

#include "app/timed_wait.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace {

class TimedWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::PlatformOptions o;
    o.headless = true;
    ASSERT_TRUE(platform::Init(o));
    ASSERT_EQ(window.Create("t", 400, 400), 1);
  }
  void TearDown() override {
    tasks.UnlinkAll();
    window.Destroy();
    platform::Shutdown();
  }
  // Runs frames of 10 ms until the waiter's link is signalled; returns the milliseconds taken.
  uint32_t RunUntilDone(CWaitLink& waiter, uint32_t limit = 5000) {
    uint32_t start = timeGetTime();
    while (!waiter.IsDone() && timeGetTime() - start < limit) {
      tasks.RunFrame();
      Sleep(10);
    }
    return timeGetTime() - start;
  }
  CTaskList tasks;
  CNVAWindow window;
};

TEST_F(TimedWaitTest, EndsWhenItsTimeHasPassed) {
  CTimedWait wait(tasks, window);
  CWaitLink scene;
  wait.Wait(1000);
  wait.Link().SetTarget(&scene);
  scene.SetBusy(1);
  uint32_t took = RunUntilDone(scene);
  EXPECT_GE(took, 1000u);
  EXPECT_LE(took, 1020u);
  EXPECT_EQ(wait.Skipped(), 0);
  tasks.RunFrame();
  EXPECT_EQ(tasks.Contains(&wait), 0);
}

TEST_F(TimedWaitTest, EnterKeyUpOrLeftButtonUpSkipsOnlyWhenSkippable) {
  struct Case {
    uint32_t message;
    WParam wParam;
    int32_t skippable;
    bool skips;
  } cases[] = {
      {WM_KEYUP, VK_RETURN, 1, true},
      {WM_LBUTTONUP, 0, 1, true},
      {WM_KEYDOWN, VK_RETURN, 1, false},  // a key going down does not skip
      {WM_KEYUP, VK_SPACE, 1, false},
      {WM_LBUTTONUP, 0, 0, false},
  };
  for (const Case& c : cases) {
    CTimedWait wait(tasks, window);
    CWaitLink scene;
    wait.Wait(1000);
    wait.Link().SetTarget(&scene);
    wait.SetSkippable(c.skippable);
    scene.SetBusy(1);
    tasks.RunFrame();
    platform::SendMessage(window.Handle(), c.message, c.wParam, 0);
    uint32_t took = RunUntilDone(scene);
    EXPECT_EQ(took < 100, c.skips) << c.message << " " << c.wParam;
    EXPECT_EQ(wait.Skipped(), c.skips ? 1 : 0);
    tasks.RunFrame();  // the sweep unlinks it; the handler goes at the next dispatch
    platform::SendMessage(window.Handle(), WM_NULL, 0, 0);
  }
}

}  // namespace
