// The run loop: at most one message per turn, then one frame.
#include <gtest/gtest.h>

#include <vector>

#include "app/task.h"
#include "game/nva_app.h"
#include "platform/platform.h"

namespace {

// Points at the test's local vector, so it must be set before the first frame or message and
// cleared before that vector goes away.
std::vector<char>* g_events = nullptr;

class FrameTask : public CTask {
 public:
  FrameTask() : CTask("FrameTask") { BindProc<&FrameTask::Tick>(1); }
  uint8_t Tick() {
    g_events->push_back('F');
    return 0;
  }
};

class MessageRecorder : public CNamedObject {
 public:
  int32_t WndProc(platform::Window*, uint32_t message, WParam, LParam) override {
    // Other window messages are ignored, so that only the posted ones show up in the event string.
    if (message == WM_USER) g_events->push_back('M');
    return 0;
  }
};

class Harness : public CNVAApp {
 public:
  // Init without running the loop: the test turns it by hand.
  int32_t Run() override { return 0; }
};

TEST(RunLoop, DispatchesOneMessagePerFrame) {
  platform::PlatformOptions o;
  o.headless = true;
  ASSERT_TRUE(platform::Init(o));
  std::vector<char> events;
  g_events = &events;
  Harness app;
  ASSERT_EQ(app.MainWindow().Create("t", 400, 400), 1);
  MessageRecorder rec;
  app.MainWindow().Handlers().Add(&rec);
  FrameTask frame;
  app.Tasks().Insert(&frame, 0x80000000u);
  for (int i = 0; i < 3; ++i) platform::PostMessage(app.MainWindow().Handle(), WM_USER, 0, 0);
  // Three messages are waiting for four turns: the first three give MF each, and the last finds
  // the queue empty and still runs its frame, F.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(app.PumpMessage());
    app.RunFrame();
  }
  EXPECT_EQ(std::string(events.begin(), events.end()), "MFMFMFF");
  EXPECT_EQ(app.FrameNumber(), 4u);
  platform::PostQuitMessage(0);
  EXPECT_FALSE(app.PumpMessage());
  // The frame task and the recorder are locals, so the list and the window let go of them before
  // they are destroyed.
  app.Tasks().UnlinkAll();
  app.MainWindow().Destroy();
  g_events = nullptr;
  platform::Shutdown();
}

}  // namespace
