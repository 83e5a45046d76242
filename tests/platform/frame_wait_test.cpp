// The end of a frame's wait: which messages are prompt input, a real pointer's moves taking
// one another's place, and WaitOutFrame on the virtual and the real clock.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/message_queue_internal.h"
#include "platform/window.h"

namespace {


TEST(FrameWait, PromptInputIsButtonsKeysCommandsAndClosingButNotMovesOrRepeats) {
  struct Case {
    uint32_t message;
    WParam wParam;
    LParam lParam;
    bool prompt;
  } cases[] = {
      {WM_LBUTTONDOWN, MK_LBUTTON, 0, true}, {WM_LBUTTONUP, 0, 0, true},
      {WM_RBUTTONDOWN, MK_RBUTTON, 0, true}, {WM_RBUTTONUP, 0, 0, true},
      {WM_MOUSEWHEEL, 120u << 16, 0, true},   {WM_KEYDOWN, VK_RETURN, 1, true},
      {WM_KEYDOWN, VK_RETURN, 0x40000001, false},  // auto-repeat
      {WM_KEYUP, VK_CONTROL, static_cast<LParam>(0xC0000001u), true},
      {WM_SYSKEYUP, VK_RETURN, static_cast<LParam>(0xC0000001u), true},
      {WM_COMMAND, 40011, 0, true},           {WM_SYSCOMMAND, SC_CLOSE, 0, true},
      {WM_SYSCOMMAND, SC_SCREENSAVE, 0, false}, {WM_MOUSEMOVE, 0, 0, false},
      {WM_PAINT, 0, 0, false},                {WM_ACTIVATEAPP, 1, 0, false},
      {WM_QUIT, 0, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.prompt, platform::IsPromptInput(Message{nullptr, c.message, c.wParam, c.lParam}))
        << std::hex << c.message << " " << c.wParam << " " << c.lParam;
  }
}

TEST(FrameWait, APointerMoveTakesThePlaceOfAMoveStillLastInTheQueue) {
  platform::ClearMessages();
  platform::QueuePointerMove(Message{nullptr, WM_MOUSEMOVE, 0, makePointParam(1, 1)});
  platform::QueuePointerMove(Message{nullptr, WM_MOUSEMOVE, 0, makePointParam(2, 2)});
  platform::QueueMessage(Message{nullptr, WM_LBUTTONDOWN, MK_LBUTTON, makePointParam(2, 2)});
  platform::QueuePointerMove(Message{nullptr, WM_MOUSEMOVE, MK_LBUTTON, makePointParam(3, 3)});
  platform::QueuePointerMove(Message{nullptr, WM_MOUSEMOVE, MK_LBUTTON, makePointParam(4, 4)});
  std::vector<Message> got;
  Message m;
  while (platform::PeekMessage(m) && platform::GetMessage(m)) got.push_back(m);
  ASSERT_EQ(3u, got.size());
  EXPECT_EQ(makePointParam(2, 2), got[0].lParam);  // the press keeps the moves before it apart
  EXPECT_EQ(static_cast<uint32_t>(WM_LBUTTONDOWN), got[1].message);
  EXPECT_EQ(makePointParam(4, 4), got[2].lParam);
}

TEST(FrameWait, OnTheVirtualClockAFrameLastsItsWholeTimeWhateverIsQueued) {
  platform::setClock(platform::makeVirtualClock(500));
  platform::ClearMessages();
  platform::PostMessage(nullptr, WM_LBUTTONUP, 0, 0);
  EXPECT_FALSE(platform::WaitOutFrame(33, true));
  EXPECT_EQ(533u, timeGetTime());
  EXPECT_FALSE(platform::WaitOutFrame(34, false));
  EXPECT_EQ(567u, timeGetTime());
  platform::ClearMessages();
  platform::setClock(platform::makeRealClock());
}

TEST(FrameWait, OnARealClockPromptInputAndFramesAskedForAtOnceEndTheWait) {
  platform::setClock(platform::makeRealClock());
  platform::ClearMessages();
  platform::WaitOutFrame(0, false);  // forgets input taken by the tests before
  // Nothing queued but a move: the time runs out.
  platform::PostMessage(nullptr, WM_MOUSEMOVE, 0, 0);
  EXPECT_FALSE(platform::WaitOutFrame(5, false));
  // The next frame asked for at once, a click queued, a click taken since the last wait: each
  // ends a wait that would otherwise last a minute.
  EXPECT_TRUE(platform::WaitOutFrame(60000, true));
  platform::PostMessage(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_TRUE(platform::WaitOutFrame(60000, false));
  Message m;
  while (platform::PeekMessage(m) && platform::GetMessage(m)) {
  }
  EXPECT_TRUE(platform::WaitOutFrame(60000, false));  // the press was taken
  EXPECT_FALSE(platform::WaitOutFrame(5, false));     // once
  platform::ClearMessages();
}

}  // namespace
