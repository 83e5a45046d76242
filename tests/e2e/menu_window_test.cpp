// The menu strip in a real window under a virtual X server, with and without a window manager:
// the strip is drawn above the picture, a click on "ｵﾌﾟｼｮﾝ(&O)" opens its pop-up, and a click on
// "ﾌｫﾝﾄ(&F)" there opens the option dialog on its font page. Checked in captures of the window.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/run_process.h"
#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Picture;
using testsupport::RunProcess;
using testsupport::TestGame;

namespace {

bool Have(const char* tool) { return system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

// A program started in the background, its standard error to `errPath`; stopped by its id.
class Background {
 public:
  Background(const std::vector<std::string>& argv, const std::string& errPath, int* displayPipe = nullptr) {
    int fds[2] = {-1, -1};
    if (displayPipe && pipe(fds) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
      int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (err >= 0) dup2(err, 2);
      if (displayPipe) {
        close(fds[0]);
        dup2(fds[1], 3);  // Xvfb -displayfd 3
      }
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
    if (displayPipe) {
      close(fds[1]);
      *displayPipe = fds[0];
    }
  }
  ~Background() { Stop(); }
  void Stop() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
      if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
        m_pid = -1;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
  }
  bool Started() const { return m_pid > 0; }

 private:
  pid_t m_pid = -1;
};

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::string Run(const std::string& program, const std::vector<std::string>& args) {
  return RunProcess(program, args, "", 30).out;
}

bool Capture(const std::string& window, const std::string& path, Picture& out) {
  RunProcess("/usr/bin/env", {"import", "-window", window, "-depth", "8", "-type", "TrueColor", "png24:" + path}, "", 30);
  return testsupport::ReadPng(path, out);
}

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
    int displayFd = -1;
    m_xvfb = std::make_unique<Background>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
        m_game.File("xvfb.txt"), &displayFd);
    if (!m_xvfb->Started()) return "no X server";
    char number[16] = {};
    ssize_t n = read(displayFd, number, sizeof number - 1);
    close(displayFd);
    if (n <= 0) return "no display number";
    setenv("DISPLAY", (":" + std::string(number, strcspn(number, "\n"))).c_str(), 1);
    std::string asan = getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "";
    setenv("ASAN_OPTIONS", (asan.empty() ? asan : asan + ":").append("detect_leaks=0").c_str(), 1);
    if (m_withWm) {
      m_wm = std::make_unique<Background>(std::vector<std::string>{"openbox"}, m_game.File("wm.txt"));
      Pause(1000);
    }
    m_engine = std::make_unique<Background>(
        std::vector<std::string>{testsupport::BuiltProgram("src/tsumugi"), "--frames", "100000", "--start", "main.txt",
                                 m_game.Folder()},
        m_game.File("engine.txt"));
    for (int i = 0; i < 100 && window.empty(); ++i) {
      Pause(100);
      std::string found = Run("/usr/bin/env", {"xdotool", "search", "--onlyvisible", "--name", "Tsumugi"});
      window = found.substr(0, found.find('\n'));
    }
    if (window.empty()) return "no window";
    Pause(1500);
    return "";
  }
  ~Session() {
    if (m_engine) m_engine->Stop();
    if (m_wm) m_wm->Stop();
    if (m_xvfb) m_xvfb->Stop();
  }
  bool Capture(const std::string& name, Picture& out, bool wholeScreen = false) {
    return ::Capture(wholeScreen ? "root" : window, m_game.File(name), out);
  }
  void Xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> all{"xdotool"};
    all.insert(all.end(), args.begin(), args.end());
    Run("/usr/bin/env", all);
  }

  std::string window;

 private:
  bool m_withWm;
  TestGame m_game;
  std::unique_ptr<Background> m_xvfb, m_wm, m_engine;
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

  // The strip: light, with the dark texts of the four bar items, above the black picture.
  Picture shot;
  ASSERT_TRUE(session.Capture("strip.png", shot));
  ASSERT_GE(shot.width, 800);
  ASSERT_GE(shot.height, 620);
  const auto items = BarItems(shot, 0);
  ASSERT_EQ(items.size(), 4u) << "bar items";
  EXPECT_TRUE(Light(shot.At(790, 10)));
  EXPECT_EQ(shot.At(400, 300), (Colour{0, 0, 0}));
  const int optionsX = (items[1].first + items[1].second) / 2;

  // A click on the second item opens its pop-up over the picture: a white box of text lines.
  session.Xdotool({"mousemove", "--window", window, std::to_string(optionsX), "10", "click", "1"});
  Pause(1000);
  ASSERT_TRUE(session.Capture("popup.png", shot));
  const int left = items[1].first;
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
  Pause(1500);
  ASSERT_TRUE(session.Capture("dialog.png", shot));
  EXPECT_EQ(shot.At(30, 320), (Colour{0, 0, 0}));  // the picture beside the dialog
  // The dialog's face at the centre, its pale blue title bar above, the sample in the window colour.
  const int cx = shot.width / 2, cy = 20 + 300;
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

TEST(MenuWindow, StripPopupAndOptionDialogWithoutAWindowManager) {
  if (!Have("Xvfb") || !Have("xdotool") || !Have("import")) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick missing";
  StripPopupAndDialog(false);
}

// In full screen (Alt+Enter) the strip is hidden until the pointer touches the top rows, and
// its pop-up opens there as in a window.
TEST(MenuWindow, FullScreenShowsTheStripWhenThePointerTouchesTheTop) {
  if (!Have("Xvfb") || !Have("xdotool") || !Have("import") || !Have("openbox"))
    GTEST_SKIP() << "Xvfb, xdotool, ImageMagick or openbox missing";
  Session session(true);
  ASSERT_EQ(session.Start(), "");
  session.Xdotool({"mousemove", "--window", session.window, "400", "300"});
  session.Xdotool({"key", "alt+Return"});
  Pause(1500);
  session.Xdotool({"mousemove", "500", "400"});
  Pause(500);
  Picture shot;
  ASSERT_TRUE(session.Capture("full.png", shot, true));
  ASSERT_EQ(shot.width, 1024);
  // The black picture up to the top of the screen: no strip.
  EXPECT_EQ(shot.At(500, 8), (Colour{0, 0, 0}));
  EXPECT_EQ(shot.At(1000, 10), (Colour{0, 0, 0}));
  session.Xdotool({"mousemove", "500", "2"});
  Pause(300);
  session.Xdotool({"mousemove", "500", "4"});
  Pause(1000);
  ASSERT_TRUE(session.Capture("touched.png", shot, true));
  const auto items = BarItems(shot, 0);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_TRUE(Light(shot.At(1000, 10)));
  EXPECT_EQ(shot.At(500, 300), (Colour{0, 0, 0}));
  session.Xdotool({"mousemove", std::to_string((items[1].first + items[1].second) / 2), "10", "click", "1"});
  Pause(1000);
  ASSERT_TRUE(session.Capture("popup.png", shot, true));
  EXPECT_TRUE(Light(shot.At(items[1].first + 20, 60)));  // the pop-up below the strip
}

// Alt+O opens "ｵﾌﾟｼｮﾝ(&O)" and S chooses "ｻｳﾝﾄﾞ(&S)": the sound page opens, and the game never
// sees the S (which would ask for the save dialog once the options close).
TEST(MenuWindow, AccessKeysOpenTheSoundPage) {
  if (!Have("Xvfb") || !Have("xdotool") || !Have("import")) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick missing";
  Session session(false);
  ASSERT_EQ(session.Start(), "");
  session.Xdotool({"mousemove", "--window", session.window, "400", "300"});
  session.Xdotool({"key", "alt+o"});
  Pause(700);
  session.Xdotool({"key", "s"});
  Pause(1500);
  Picture shot;
  ASSERT_TRUE(session.Capture("sound.png", shot));
  int grabs = 0, sample = 0, face = 0;
  for (int y = 20; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      grabs += shot.At(x, y) == Colour{0, 120, 215};
      sample += shot.At(x, y) == Colour{0, 0, 140};
      face += shot.At(x, y) == Colour{240, 240, 240};
    }
  EXPECT_GT(face, 20000);   // a dialog
  EXPECT_GT(grabs, 100);    // its three trackbars
  EXPECT_EQ(sample, 0);     // neither the font sample nor the window colour
  session.Xdotool({"key", "Escape"});
  Pause(1500);
  ASSERT_TRUE(session.Capture("after.png", shot));
  EXPECT_EQ(shot.At(400, 320), (Colour{0, 0, 0}));  // no dialog opened after it
}

TEST(MenuWindow, StripPopupAndOptionDialogUnderAWindowManager) {
  if (!Have("Xvfb") || !Have("xdotool") || !Have("import") || !Have("openbox"))
    GTEST_SKIP() << "Xvfb, xdotool, ImageMagick or openbox missing";
  StripPopupAndDialog(true);
}

}  // namespace
