// Scripted input of headless runs, and the virtual clock's one-shot timers.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/input_script.h"

TEST(InputScript, ClicksAndKeysBecomeMessageSequences) {
  std::vector<platform::ScriptedEvent> ev;
  std::string err;
  ASSERT_TRUE(platform::ParseInputScript("# comment\n3 click 10 -5\n\n4 key enter\r\n5 answer cancel\n6 wheel 1\n", ev, err)) << err;
  ASSERT_EQ(ev.size(), 7u);
  EXPECT_EQ(ev[0].message, WM_MOUSEMOVE);
  EXPECT_EQ(ev[1].message, WM_LBUTTONDOWN);
  EXPECT_EQ(ev[2].message, WM_LBUTTONUP);
  EXPECT_EQ(loWord(ev[2].lParam), 10u);
  EXPECT_EQ(hiWord(ev[2].lParam), 65531u);  // above the picture: a large unsigned word
  EXPECT_EQ(ev[3].message, WM_KEYDOWN);
  EXPECT_EQ(ev[4].message, WM_KEYUP);
  EXPECT_EQ(ev[4].wParam, VK_RETURN);
  EXPECT_EQ(ev[5].kind, platform::ScriptedEvent::Kind::Answer);
  EXPECT_EQ(ev[5].answer, 2);
  EXPECT_EQ(static_cast<int16_t>(ev[6].wParam >> 16), 120);
}

TEST(InputScript, BadLinesNameTheirLine) {
  std::vector<platform::ScriptedEvent> ev;
  std::string err;
  EXPECT_FALSE(platform::ParseInputScript("1 click 1 2\n2 key nosuchkey\n", ev, err));
  EXPECT_EQ(err, "line 2: unknown key \"nosuchkey\"");
  EXPECT_FALSE(platform::ParseInputScript("x click 1 2\n", ev, err));
  EXPECT_FALSE(platform::ParseInputScript("1 dance\n", ev, err));
}

TEST(VirtualClock, SleepFiresDueTimersAtTheirOwnTime) {
  platform::setClock(platform::makeVirtualClock(1000));
  std::vector<uint32_t> fired;
  platform::timeSetEvent(500, [&] { fired.push_back(timeGetTime()); });
  uint32_t killed = platform::timeSetEvent(200, [&] { fired.push_back(0); });
  EXPECT_EQ(platform::timeKillEvent(killed), 1);
  Sleep(400);
  EXPECT_TRUE(fired.empty());
  Sleep(400);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0], 1500u);
  EXPECT_EQ(timeGetTime(), 1800u);
  platform::setClock(platform::makeRealClock());
}
