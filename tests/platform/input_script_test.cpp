// Scripted input of headless runs, and the virtual clock's one-shot timers.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/gamepad.h"
#include "platform/input_script.h"

// Feeds script text to ParseInputScript and checks the events that come out, in script order, with
// their kind, message and parameters. One script line may give several events, and a refused line
// makes the whole call return false with a message in err. The pad test goes one step further and
// checks which key or mouse button PadActionOf gives for a button. The last test leaves scripts
// aside and steps the process-wide virtual clock by Sleep to see when timers fire.
TEST(InputScript, ClicksAndKeysBecomeMessageSequences) {
  std::vector<platform::ScriptedEvent> ev;
  std::string err;
  // The comment line and the blank line give no events, and the \r before a line end is dropped.
  // The seven events are three for the click, two for the key and one each for answer and wheel.
  ASSERT_TRUE(platform::ParseInputScript("# comment\n3 click 10 -5\n\n4 key enter\r\n5 answer cancel\n6 wheel 1\n", ev, err)) << err;
  ASSERT_EQ(ev.size(), 7u);
  EXPECT_EQ(ev[0].message, WM_MOUSEMOVE);
  EXPECT_EQ(ev[1].message, WM_LBUTTONDOWN);
  EXPECT_EQ(ev[2].message, WM_LBUTTONUP);
  EXPECT_EQ(loWord(ev[2].lParam), 10u);
  // The -5 is kept in 16 bits: 65536 - 5 = 65531.
  EXPECT_EQ(hiWord(ev[2].lParam), 65531u);  // above the picture: a large unsigned word
  EXPECT_EQ(ev[3].message, WM_KEYDOWN);
  EXPECT_EQ(ev[4].message, WM_KEYUP);
  EXPECT_EQ(ev[4].wParam, VK_RETURN);
  EXPECT_EQ(ev[5].kind, platform::ScriptedEvent::Kind::Answer);
  EXPECT_EQ(ev[5].answer, 2);
  // The wheel delta sits in the high word and is signed, hence the cast to int16_t before
  // comparing.
  EXPECT_EQ(static_cast<int16_t>(ev[6].wParam >> 16), 120);
}

TEST(InputScript, MenuAndDialogEvents) {
  std::vector<platform::ScriptedEvent> ev;
  std::string err;
  ASSERT_TRUE(platform::ParseInputScript("1 command 40011\n2 control 1067\n3 select 0 4 9\n4 set 1059 旅の 記録\n"
                                         "5 check 3\n6 set 0 ff8000\n7 set 1059\n",
                                         ev, err))
      << err;
  using K = platform::ScriptedEvent::Kind;
  ASSERT_EQ(ev.size(), 7u);
  EXPECT_EQ(ev[0].kind, K::Message);
  EXPECT_EQ(ev[0].message, WM_COMMAND);
  EXPECT_EQ(ev[0].wParam, 40011u);
  EXPECT_EQ(ev[1].kind, K::DialogControl);
  EXPECT_EQ(ev[1].id, 1067);
  EXPECT_EQ(ev[2].kind, K::DialogSelect);
  EXPECT_EQ(ev[2].rows, (std::vector<int32_t>{0, 4, 9}));
  EXPECT_EQ(ev[3].kind, K::DialogSet);
  EXPECT_EQ(ev[3].id, 1059);
  EXPECT_EQ(ev[3].value, "旅の 記録");  // the rest of the line, spaces kept
  EXPECT_EQ(ev[4].kind, K::DialogCheck);
  EXPECT_EQ(ev[4].id, 3);
  EXPECT_EQ(ev[5].value, "ff8000");
  EXPECT_EQ(ev[6].value, "");  // an empty edit text
  for (const char* bad : {"1 command\n", "1 command x\n", "1 control\n", "1 select\n", "1 select 1 x\n", "1 set\n", "1 check\n"})
    EXPECT_FALSE(platform::ParseInputScript(bad, ev, err)) << bad;
}

TEST(InputScript, FocusBecomesActivation) {
  std::vector<platform::ScriptedEvent> ev;
  std::string err;
  ASSERT_TRUE(platform::ParseInputScript("1 focus out\n2 focus in\n", ev, err)) << err;
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0].message, WM_ACTIVATEAPP);
  EXPECT_EQ(ev[0].wParam, 0u);
  EXPECT_EQ(ev[1].wParam, 1u);
  for (const char* bad : {"1 focus\n", "1 focus away\n"}) EXPECT_FALSE(platform::ParseInputScript(bad, ev, err)) << bad;
}

TEST(InputScript, BadLinesNameTheirLine) {
  std::vector<platform::ScriptedEvent> ev;
  std::string err;
  EXPECT_FALSE(platform::ParseInputScript("1 click 1 2\n2 key nosuchkey\n", ev, err));
  // The first line is valid, so the message has to point at the second and quote the word that
  // failed.
  EXPECT_EQ(err, "line 2: unknown key \"nosuchkey\"");
  EXPECT_FALSE(platform::ParseInputScript("x click 1 2\n", ev, err));
  EXPECT_FALSE(platform::ParseInputScript("1 dance\n", ev, err));
}

TEST(InputScript, PadEventsNameSdlsButtonsAndStandForKeysOrTheRightButton) {
  std::vector<platform::ScriptedEvent> ev;
  std::string err;
  ASSERT_TRUE(platform::ParseInputScript("1 pad a\n2 pad dpright\n3 pad rightshoulder\n", ev, err)) << err;
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].kind, platform::ScriptedEvent::Kind::Pad);
  EXPECT_EQ(ev[0].id, static_cast<int32_t>(platform::PadButton::kA));
  EXPECT_EQ(ev[1].id, static_cast<int32_t>(platform::PadButton::kRight));
  // Button names are case-sensitive: "a" is taken above, "A" is refused.
  for (const char* bad : {"1 pad\n", "1 pad z\n", "1 pad A\n"}) EXPECT_FALSE(platform::ParseInputScript(bad, ev, err)) << bad;
  // Turning each value into its name and back must give the same value, so no two buttons may
  // share a name. The loop relies on the buttons being numbered from 0 without gaps, with kCount
  // after the last.
  for (int32_t b = 0; b < static_cast<int32_t>(platform::PadButton::kCount); ++b) {
    EXPECT_EQ(platform::PadButtonByName(platform::PadButtonName(static_cast<platform::PadButton>(b))), b);
  }
  using platform::PadActionOf;
  using platform::PadButton;
  // The expected action depends on whether a dialog is open: kB is the right mouse button outside
  // one and Escape inside, and kY is R outside and nothing inside. A key of 0 means that no key is
  // sent.
  struct Case {
    PadButton button;
    bool dialog;
    uint32_t key;
    bool right;
  } cases[] = {
      {PadButton::kA, false, VK_RETURN, false},      {PadButton::kB, false, 0, true},
      {PadButton::kB, true, VK_ESCAPE, false},       {PadButton::kUp, false, VK_UP, false},
      {PadButton::kDown, true, VK_DOWN, false},      {PadButton::kLeftShoulder, false, VK_PRIOR, false},
      {PadButton::kRightShoulder, false, VK_CONTROL, false}, {PadButton::kBack, false, VK_SPACE, false},
      {PadButton::kStart, false, VK_MENU, false},    {PadButton::kY, false, 'R', false},
      {PadButton::kY, true, 0, false},
  };
  for (const Case& c : cases) {
    const platform::PadAction a = PadActionOf(c.button, c.dialog);
    EXPECT_EQ(a.key, c.key) << platform::PadButtonName(c.button) << (c.dialog ? " in a dialog" : "");
    EXPECT_EQ(a.rightButton, c.right) << platform::PadButtonName(c.button);
  }
}

TEST(VirtualClock, SleepFiresDueTimersAtTheirOwnTime) {
  platform::setClock(platform::makeVirtualClock(1000));
  std::vector<uint32_t> fired;
  platform::timeSetEvent(500, [&] { fired.push_back(timeGetTime()); });
  // Due at 1200, before the other timer. If it fired in spite of being killed, its 0 would show up
  // in the list.
  uint32_t killed = platform::timeSetEvent(200, [&] { fired.push_back(0); });
  EXPECT_EQ(platform::timeKillEvent(killed), 1);
  // Takes the clock to 1400: past the killed timer's time, short of 1500.
  Sleep(400);
  EXPECT_TRUE(fired.empty());
  // Jumps from 1400 to 1800 in one call. The callback must still read 1500, its own due time, and
  // the clock must stand at 1800 afterwards.
  Sleep(400);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0], 1500u);
  EXPECT_EQ(timeGetTime(), 1800u);
  // The clock is shared by the whole process, so later tests would otherwise run on virtual time.
  platform::setClock(platform::makeRealClock());
}
