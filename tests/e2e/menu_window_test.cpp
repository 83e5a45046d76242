// The menu strip in a real window under a virtual X server, with and without a window manager:
// the strip is drawn above the picture, a click on "ｵﾌﾟｼｮﾝ(&O)" opens its pop-up, and a click on
// "ﾌｫﾝﾄ(&F)" there opens the option dialog on its font page. Checked in captures of the window.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "e2e/x_session.h"
#include "support/run_process.h"
#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Picture;
using testsupport::TestGame;

namespace {

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool Have(const char* tool) { return xsession::HaveCommand(tool); }

bool Dark(Colour c) { return c.r + c.g + c.b < 300; }
bool Light(Colour c) { return c.r > 180 && c.g > 180 && c.b > 180; }

// Runs of columns (or rows) that hold dark pixels, split where at least `gap` hold none.
std::vector<std::pair<int, int>> Runs(const std::vector<bool>& marked, int gap) {
  std::vector<std::pair<int, int>> runs;
  int start = -1, last = -1;
  for (int i = 0; i < static_cast<int>(marked.size()); ++i) {
    if (!marked[static_cast<size_t>(i)]) continue;
    if (start < 0 || i - last > gap) {
      if (start >= 0) runs.push_back({start, last});
      start = i;
    }
    last = i;
  }
  if (start >= 0) runs.push_back({start, last});
  return runs;
}

// A virtual X server (with openbox when asked) running the engine on a black story page.
class Session {
 public:
  explicit Session(bool withWindowManager) : m_withWm(withWindowManager) {}
  // Empty when the engine's window came up, else what failed.
  std::string Start() {
    m_game.AddSolidPicture("black.bmp", 800, 600, Colour{0, 0, 0});
    m_game.AddScript("main.txt", "<BgSet black.bmp>\n<UpDate>\n<KW>\n#\n");
    if (std::string e = m_game.Build(); !e.empty()) return e;
    m_x = std::make_unique<xsession::Session>(1024, 768, m_withWm);
    if (!m_x->Ok()) return "no X server";
    std::vector<std::string> env = m_x->Env();
    // The X client libraries keep allocations past exit; not the engine's leaks.
    std::string asan = getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "";
    env.push_back("ASAN_OPTIONS=" + (asan.empty() ? asan : asan + ":") + "detect_leaks=0");
    env.push_back("SDL_AUDIODRIVER=dummy");
    m_engine = std::make_unique<xsession::Child>(
        std::vector<std::string>{testsupport::BuiltProgram("src/tsumugi"), "--frames", "100000", "--start", "main.txt",
                                 m_game.Folder()},
        env, m_game.File("engine.txt"));
    unsigned long id = m_x->WindowOf(m_engine->Pid(), xsession::kStartSeconds);
    if (!id) return "no window";
    window = std::to_string(id);
    m_x->Run("xdotool windowfocus --sync " + window);
    Picture shot;
    if (!CaptureWhen(shot, [](const Picture& p) { return p.width >= 800 && p.height > 20 && Light(p.At(790, 10)); }))
      return "no menu strip";
    return "";
  }
  ~Session() {
    if (m_engine) m_engine->Stop();
  }
  // The window's contents, or the whole screen.
  bool Capture(Picture& out, bool wholeScreen = false) {
    return m_x->Screenshot(out, wholeScreen ? 0 : std::stoul(window));
  }
  // Captures until `shown` holds, for up to 20 s (a loaded machine can take its time); the last
  // capture is left in `out` either way, for the checks that follow to report on.
  bool CaptureWhen(Picture& out, const std::function<bool(const Picture&)>& shown, bool wholeScreen = false) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do {
      if (Capture(out, wholeScreen) && shown(out)) return true;
      Pause(100);
    } while (std::chrono::steady_clock::now() < end);
    return false;
  }
  void Xdotool(const std::vector<std::string>& args) {
    std::string command = "xdotool";
    for (const std::string& a : args) command += " " + a;
    m_x->Run(command);
  }

  std::string window;

 private:
  bool m_withWm;
  TestGame m_game;
  std::unique_ptr<xsession::Session> m_x;
  std::unique_ptr<xsession::Child> m_engine;  // ended before the screen it runs on
};

// The columns of the strip's rows (2–17) that hold text, grouped into the bar's items.
std::vector<std::pair<int, int>> BarItems(const Picture& shot, int top) {
  std::vector<bool> inked(800, false);
  for (int x = 0; x < 800; ++x)
    for (int y = top + 2; y < top + 18; ++y) inked[static_cast<size_t>(x)] = inked[static_cast<size_t>(x)] || Dark(shot.At(x, y));
  return Runs(inked, 8);
}

void StripPopupAndDialog(bool withWindowManager) {
  Session session(withWindowManager);
  ASSERT_EQ(session.Start(), "");
  const std::string& window = session.window;

  // The strip: light, with the dark texts of the five bar items (the game's four and the
  // engine's player menu), above the black picture.
  Picture shot;
  ASSERT_TRUE(session.Capture(shot));
  ASSERT_GE(shot.width, 800);
  ASSERT_GE(shot.height, 620);
  const auto items = BarItems(shot, 0);
  ASSERT_EQ(items.size(), 5u) << "bar items";
  EXPECT_TRUE(Light(shot.At(790, 10)));
  EXPECT_EQ(shot.At(400, 300), (Colour{0, 0, 0}));
  const int optionsX = (items[1].first + items[1].second) / 2;

  // A click on the second item opens its pop-up over the picture: a white box of text lines.
  const int left = items[1].first;
  session.Xdotool({"mousemove", "--window", window, std::to_string(optionsX), "10", "click", "1"});
  session.CaptureWhen(shot, [&](const Picture& p) { return Light(p.At(left - 4, 40)); });
  std::vector<bool> lines(static_cast<size_t>(shot.height), false);
  for (int y = 22; y < 400; ++y) {
    if (!Light(shot.At(left - 4, y))) continue;  // the pop-up's margin left of its texts
    for (int x = left; x < left + 120; ++x) lines[static_cast<size_t>(y)] = lines[static_cast<size_t>(y)] || Dark(shot.At(x, y));
  }
  const auto rows = Runs(lines, 3);
  // 画面ｻｲｽﾞ, three mutes, ｴﾌｪｸﾄ, ﾒｯｾｰｼﾞｽｷｯﾌﾟ, ｶｰｿﾙ追尾 and the four option pages.
  ASSERT_EQ(rows.size(), 11u) << "pop-up lines";

  // "ﾌｫﾝﾄ(&F)", the eighth line, opens the option dialog on its font page.
  const int fontY = (rows[7].first + rows[7].second) / 2;
  session.Xdotool({"mousemove", "--window", window, std::to_string(left + 30), std::to_string(fontY), "click", "1"});
  const int cx = shot.width / 2, cy = 20 + 300;
  session.CaptureWhen(shot, [&](const Picture& p) { return p.At(cx, cy + 150) == Colour{240, 240, 240}; });
  EXPECT_EQ(shot.At(30, 320), (Colour{0, 0, 0}));  // the picture beside the dialog
  // The dialog's face at the centre, its pale blue title bar above, the sample in the window colour.
  EXPECT_EQ(shot.At(cx, cy + 150), (Colour{240, 240, 240}));
  // Up a column right of the page's controls to the black picture above the dialog.
  const int column = cx + 150;
  int top = cy;
  while (top > 20 && !(shot.At(column, top - 1) == Colour{0, 0, 0})) --top;
  EXPECT_GT(top, 100);
  int title = 0, sample = 0;
  for (int y = top; y < top + 14; ++y) title += shot.At(column, y) == Colour{204, 222, 242};
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) sample += shot.At(x, y) == Colour{0, 0, 140};
  EXPECT_GT(title, 8) << "title bar";
  EXPECT_GT(sample, 10000) << "font sample";
}

// The option dialog opened from the strip: while it is open the bar title shows at rest, and a
// click on a tab that comes with the pointer's move from the tab shown (xdotool's "mousemove X
// Y click 1") opens that tab every time.
TEST(MenuWindow, TheOptionDialogsTabsTakeAClickThatComesWithItsMove) {
  if (!Have("Xvfb") || !Have("xdotool") || !Have("xwd")) GTEST_SKIP() << "Xvfb, xdotool or xwd missing";
  Session session(false);
  ASSERT_EQ(session.Start(), "");
  const std::string& window = session.window;
  Picture rest;
  ASSERT_TRUE(session.Capture(rest));
  const auto items = BarItems(rest, 0);
  ASSERT_EQ(items.size(), 5u) << "bar items";
  const int left = items[1].first;
  session.Xdotool({"mousemove", "--window", window, std::to_string((left + items[1].second) / 2), "10", "click", "1"});
  Picture shot;
  ASSERT_TRUE(session.CaptureWhen(shot, [&](const Picture& p) { return Light(p.At(left - 4, 40)); }));
  // "ﾌｫﾝﾄ(&F)", the eighth line of the pop-up (as in StripPopupAndDialog).
  std::vector<bool> lines(static_cast<size_t>(shot.height), false);
  for (int y = 22; y < 400; ++y) {
    if (!Light(shot.At(left - 4, y))) continue;
    for (int x = left; x < left + 120; ++x) lines[static_cast<size_t>(y)] = lines[static_cast<size_t>(y)] || Dark(shot.At(x, y));
  }
  const auto rows = Runs(lines, 3);
  ASSERT_EQ(rows.size(), 11u) << "pop-up lines";
  const int fontY = (rows[7].first + rows[7].second) / 2;
  session.Xdotool({"mousemove", "--window", window, std::to_string(left + 30), std::to_string(fontY), "click", "1"});
  const Colour kTitle{204, 222, 242}, kFace{240, 240, 240}, kTab{225, 225, 225}, kShownTab{255, 255, 255};
  const int cx = shot.width / 2;
  auto titleBottom = [&](const Picture& p) {
    int y = 300;
    while (y > 20 && !(p.At(cx, y) == kTitle)) --y;
    return y > 20 ? y : -1;
  };
  ASSERT_TRUE(session.CaptureWhen(shot, [&](const Picture& p) { return titleBottom(p) > 0 && p.At(cx, 320 + 150) == kFace; }));
  // The bar title the pop-up hung from is not lit while the dialog is open: the strip is as it
  // was at rest.
  int lit = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = items[1].first - 4; x <= items[1].second + 4; ++x) lit += !(shot.At(x, y) == rest.At(x, y));
  EXPECT_EQ(lit, 0) << "the bar title is lit";
  // The four tabs: runs of tab colours on their top rows, below the caption.
  const Colour kHoveredTab{229, 241, 251};
  auto isTab = [&](Colour c) { return c == kTab || c == kShownTab || c == kHoveredTab; };
  int tabRow = -1;
  std::vector<std::pair<int, int>> tabs;
  auto findTabs = [&](const Picture& p) {
    tabs.clear();
    const int caption = titleBottom(p);
    for (int y = caption + 2; caption > 0 && y < caption + 40 && tabs.size() != 4; ++y) {
      std::vector<bool> tab(static_cast<size_t>(p.width), false);
      for (int x = cx - 220; x <= cx + 220; ++x) tab[static_cast<size_t>(x)] = isTab(p.At(x, y));
      tabs = Runs(tab, 1);
      tabRow = y + 2;
    }
    return tabs.size() == 4;
  };
  ASSERT_TRUE(session.CaptureWhen(shot, findTabs)) << "tabs";
  const int caption = titleBottom(shot);
  auto colourOf = [&](const Picture& p, size_t i) { return p.At(tabs[i].first + 2, tabRow); };
  // From the tab shown to the next one, three times. The pointer stays on the tab it clicked,
  // which shows as hovered; the tab shown before is then plain, or still white when the click
  // was lost.
  for (size_t i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const int x = (tabs[i].first + tabs[i].second) / 2;
    session.Xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(tabRow), "click", "1"});
    EXPECT_TRUE(session.CaptureWhen(shot, [&](const Picture& p) {
      return colourOf(p, i) == kHoveredTab && colourOf(p, i - 1) == kTab;
    })) << "tab " << i - 1 << " still shown";
  }
  // Away from the tabs, the last one is the one shown.
  session.Xdotool({"mousemove", "--window", window, std::to_string(cx), std::to_string(caption - 6)});
  EXPECT_TRUE(session.CaptureWhen(shot, [&](const Picture& p) { return colourOf(p, 3) == kShownTab; }));
}

TEST(MenuWindow, StripPopupAndOptionDialogWithoutAWindowManager) {
  if (!Have("Xvfb") || !Have("xdotool") || !Have("xwd")) GTEST_SKIP() << "Xvfb, xdotool or xwd missing";
  StripPopupAndDialog(false);
}

// In full screen (Alt+Enter) the strip is hidden until the pointer touches the top rows, and
// its pop-up opens there as in a window.
TEST(MenuWindow, FullScreenShowsTheStripWhenThePointerTouchesTheTop) {
  if (!Have("Xvfb") || !Have("xdotool") || !Have("xwd") || !Have("openbox") || !Have("xprop"))
    GTEST_SKIP() << "Xvfb, xdotool, xwd, xprop or openbox missing";
  Session session(true);
  ASSERT_EQ(session.Start(), "");
  session.Xdotool({"mousemove", "--window", session.window, "400", "300"});
  session.Xdotool({"key", "alt+Return"});
  Pause(1500);
  session.Xdotool({"mousemove", "500", "400"});
  Pause(500);
  Picture shot;
  ASSERT_TRUE(session.Capture(shot, true));
  ASSERT_EQ(shot.width, 1024);
  // The black picture up to the top of the screen: no strip.
  EXPECT_EQ(shot.At(500, 8), (Colour{0, 0, 0}));
  EXPECT_EQ(shot.At(1000, 10), (Colour{0, 0, 0}));
  session.Xdotool({"mousemove", "500", "2"});
  Pause(300);
  session.Xdotool({"mousemove", "500", "4"});
  session.CaptureWhen(shot, [](const Picture& p) { return BarItems(p, 0).size() == 5; }, true);
  const auto items = BarItems(shot, 0);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_TRUE(Light(shot.At(1000, 10)));
  EXPECT_EQ(shot.At(500, 300), (Colour{0, 0, 0}));
  session.Xdotool({"mousemove", std::to_string((items[1].first + items[1].second) / 2), "10", "click", "1"});
  session.CaptureWhen(shot, [&](const Picture& p) { return Light(p.At(items[1].first + 20, 60)); }, true);
  EXPECT_TRUE(Light(shot.At(items[1].first + 20, 60)));  // the pop-up below the strip
}

// Alt+O opens "ｵﾌﾟｼｮﾝ(&O)" and S chooses "ｻｳﾝﾄﾞ(&S)": the sound page opens, and the game never
// sees the S (which would ask for the save dialog once the options close).
TEST(MenuWindow, AccessKeysOpenTheSoundPage) {
  if (!Have("Xvfb") || !Have("xdotool") || !Have("xwd")) GTEST_SKIP() << "Xvfb, xdotool or xwd missing";
  Session session(false);
  ASSERT_EQ(session.Start(), "");
  Picture shot;
  ASSERT_TRUE(session.Capture(shot));
  const auto items = BarItems(shot, 0);
  ASSERT_EQ(items.size(), 5u) << "bar items";
  session.Xdotool({"mousemove", "--window", session.window, "400", "300"});
  session.Xdotool({"key", "alt+o"});
  // The pop-up under "ｵﾌﾟｼｮﾝ(&O)" opens before S is typed.
  ASSERT_TRUE(session.CaptureWhen(shot, [&](const Picture& p) { return Light(p.At(items[1].first - 4, 40)); }));
  session.Xdotool({"key", "s"});
  int grabs = 0, sample = 0, face = 0;
  auto count = [&](const Picture& p) {
    grabs = sample = face = 0;
    for (int y = 20; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        grabs += p.At(x, y) == Colour{0, 120, 215};
        sample += p.At(x, y) == Colour{0, 0, 140};
        face += p.At(x, y) == Colour{240, 240, 240};
      }
    return face > 20000 && grabs > 100;
  };
  session.CaptureWhen(shot, count);
  EXPECT_GT(face, 20000);   // a dialog
  EXPECT_GT(grabs, 100);    // its three trackbars
  EXPECT_EQ(sample, 0);     // neither the font sample nor the window colour
  session.Xdotool({"key", "Escape"});
  session.CaptureWhen(shot, [](const Picture& p) { return p.At(400, 320) == Colour{0, 0, 0}; });
  // Nothing opens after it either (an S the game had seen would ask for the save dialog).
  Pause(1000);
  ASSERT_TRUE(session.Capture(shot));
  EXPECT_EQ(shot.At(400, 320), (Colour{0, 0, 0}));  // no dialog opened after it
}

TEST(MenuWindow, StripPopupAndOptionDialogUnderAWindowManager) {
  if (!Have("Xvfb") || !Have("xdotool") || !Have("xwd") || !Have("openbox") || !Have("xprop"))
    GTEST_SKIP() << "Xvfb, xdotool, xwd, xprop or openbox missing";
  StripPopupAndDialog(true);
}

}  // namespace
