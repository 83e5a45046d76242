// The menu strip in a real window under a virtual X server, with and without a window manager:
// the strip is drawn above the picture, a click on "ｵﾌﾟｼｮﾝ(&O)" opens its pop-up, and a click on
// "ﾌｫﾝﾄ(&F)" there opens the option dialog on its font page. Checked in captures of the window.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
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

void StripPopupAndDialog(bool withWindowManager) {
  TestGame game;
  game.AddSolidPicture("black.bmp", 800, 600, Colour{0, 0, 0});
  game.AddScript("main.txt", "<BgSet black.bmp>\n<UpDate>\n<KW>\n#\n");
  ASSERT_EQ(game.Build(), "");
  int displayFd = -1;
  Background xvfb({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, game.File("xvfb.txt"),
                  &displayFd);
  ASSERT_TRUE(xvfb.Started());
  char number[16] = {};
  ssize_t n = read(displayFd, number, sizeof number - 1);
  close(displayFd);
  ASSERT_GT(n, 0);
  setenv("DISPLAY", (":" + std::string(number, strcspn(number, "\n"))).c_str(), 1);
  std::string asan = getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "";
  setenv("ASAN_OPTIONS", (asan.empty() ? asan : asan + ":").append("detect_leaks=0").c_str(), 1);
  Background wm(withWindowManager ? std::vector<std::string>{"openbox"} : std::vector<std::string>{"true"},
                game.File("wm.txt"));
  if (withWindowManager) Pause(1000);
  Background engine({testsupport::BuiltProgram("src/tsumugi"), "--frames", "100000", "--start", "main.txt", game.Folder()},
                    game.File("engine.txt"));
  std::string window;
  for (int i = 0; i < 100 && window.empty(); ++i) {
    Pause(100);
    std::string found = Run("/usr/bin/env", {"xdotool", "search", "--onlyvisible", "--name", "Tsumugi"});
    window = found.substr(0, found.find('\n'));
  }
  ASSERT_FALSE(window.empty()) << "no window";
  Pause(1500);

  // The strip: light, with the dark texts of the four bar items, above the black picture.
  Picture shot;
  ASSERT_TRUE(Capture(window, game.File("strip.png"), shot));
  ASSERT_GE(shot.width, 800);
  ASSERT_GE(shot.height, 620);
  std::vector<bool> inked(800, false);
  for (int x = 0; x < 800; ++x)
    for (int y = 2; y < 18; ++y) inked[static_cast<size_t>(x)] = inked[static_cast<size_t>(x)] || Dark(shot.At(x, y));
  const auto items = Runs(inked, 8);
  ASSERT_EQ(items.size(), 4u) << "bar items";
  EXPECT_TRUE(Light(shot.At(790, 10)));
  EXPECT_EQ(shot.At(400, 300), (Colour{0, 0, 0}));
  const int optionsX = (items[1].first + items[1].second) / 2;

  // A click on the second item opens its pop-up over the picture: a white box of text lines.
  Run("/usr/bin/env", {"xdotool", "mousemove", "--window", window, std::to_string(optionsX), "10", "click", "1"});
  Pause(1000);
  ASSERT_TRUE(Capture(window, game.File("popup.png"), shot));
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
  Run("/usr/bin/env", {"xdotool", "mousemove", "--window", window, std::to_string(left + 30), std::to_string(fontY),
                       "click", "1"});
  Pause(1500);
  ASSERT_TRUE(Capture(window, game.File("dialog.png"), shot));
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
  engine.Stop();
  wm.Stop();
  xvfb.Stop();
}

TEST(MenuWindow, StripPopupAndOptionDialogWithoutAWindowManager) {
  if (!Have("Xvfb") || !Have("xdotool") || !Have("import")) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick missing";
  StripPopupAndDialog(false);
}

TEST(MenuWindow, StripPopupAndOptionDialogUnderAWindowManager) {
  if (!Have("Xvfb") || !Have("xdotool") || !Have("import") || !Have("openbox"))
    GTEST_SKIP() << "Xvfb, xdotool, ImageMagick or openbox missing";
  StripPopupAndDialog(true);
}

}  // namespace
