// Message boxes, keys and full screen in a real window under Xvfb, with and without a window
// manager: what the player sees and what the game does with the keys.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "e2e/x_session.h"
#include "support/run_process.h"
#include "support/test_game.h"

namespace {

using testsupport::BuiltProgram;
using testsupport::Colour;
using testsupport::Near;
using testsupport::Picture;
using testsupport::TestGame;

const Colour kTitleBar{204, 222, 242};  // the dialogs' active title bar
const Colour kBackground{60, 90, 150};
constexpr int kStrip = 20;  // the menu strip's rows above the picture in a window

std::string WriteFile(const TestGame& game, const std::string& name, const std::string& text) {
  std::string path = game.File(name);
  FILE* f = fopen(path.c_str(), "w");
  if (f) {
    fputs(text.c_str(), f);
    fclose(f);
  }
  return path;
}

// A game that shows a blue background and a message window with three pages; `page` counts
// the pages the player has gone past.
void BuildPagedGame(TestGame& game) {
  game.AddSolidPicture("bg.bmp", 800, 600, kBackground);
  game.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
  game.AddVariable("page");
  game.AddScript("main.txt",
                 "<WinImage win.bmp>\n<BgSet bg.bmp>\n<UpDate Normal>\n"
                 "One.<KW>\n<Mov page,1>\nTwo.<KW>\n<Mov page,2>\nThree.<KW>\n<Mov page,3>\nFour.<KW>\n#\n");
}

class RealWindowDialogs : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "xwd", "xprop"})
      if (!xsession::HaveCommand(tool)) GTEST_SKIP() << tool << " is not installed";
    if (GetParam() && !xsession::HaveCommand("openbox")) GTEST_SKIP() << "openbox is not installed";
    // The X client libraries keep allocations past exit; not the engine's leaks.
    std::string asan = getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "";
    m_env = {"ASAN_OPTIONS=" + (asan.empty() ? asan : asan + ":") + "detect_leaks=0", "SDL_AUDIODRIVER=dummy"};
  }

  // Builds the paged game, starts a screen of that size (with the window manager of the
  // parameter) and the engine on it with this input script; waits for its window showing the
  // background, 0 when it does not come.
  unsigned long Launch(int width, int height, const std::string& input) {
    BuildPagedGame(m_game);
    if (!m_game.Build().empty()) return 0;
    m_x = std::make_unique<xsession::Session>(width, height, GetParam());
    if (!m_x->Ok()) return 0;
    std::string script = WriteFile(m_game, "input.txt", input);
    return Start(*m_x, m_game, {"--start", "main.txt", "--input", script, "--dump-vars", m_game.File("vars.txt")});
  }

  // Starts the engine on `x` and waits for its window showing the background.
  unsigned long Start(xsession::Session& x, TestGame& game, const std::vector<std::string>& args) {
    std::vector<std::string> argv = {BuiltProgram("src/tsumugi")};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.push_back(game.Folder());
    std::vector<std::string> env = x.Env();
    env.insert(env.end(), m_env.begin(), m_env.end());
    m_errPath = game.File("stderr.txt");
    m_engine = std::make_unique<xsession::Child>(argv, env, m_errPath);
    unsigned long window = x.WindowOf(m_engine->Pid(), xsession::kStartSeconds);
    if (!window) return 0;
    x.Run("xdotool windowfocus --sync " + std::to_string(window));
    bool shown = x.WaitFor([](const Picture& p) { return Near(p.At(400, 200), kBackground, 4); }, xsession::kStartSeconds,
                           window);
    return shown ? window : 0;
  }

  std::string Err() const {
    std::ifstream in(m_errPath);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::vector<std::string> m_env;
  std::string m_errPath;
  TestGame m_game;
  std::unique_ptr<xsession::Session> m_x;
  std::unique_ptr<xsession::Child> m_engine;  // ended before the screen it runs on
};

// The quit box centred on the picture: its title bar row, and the Cancel button found from
// the box's right and bottom edges on the screenshot.
bool BoxShown(const Picture& p) { return Near(p.At(400, kStrip + 246), kTitleBar, 2); }
bool BoxGone(const Picture& p) {
  return Near(p.At(400, kStrip + 246), kBackground, 4) && Near(p.At(400, kStrip + 300), kBackground, 4);
}

struct Spot {
  int x, y;
};

Spot CancelButton(const Picture& p) {
  int right = 799;
  while (right > 400 && !Near(p.At(right, kStrip + 246), kTitleBar, 2)) --right;
  int bottom = kStrip + 260;
  while (bottom < kStrip + 599 && !Near(p.At(400, bottom), kBackground, 4)) ++bottom;
  return {right - 16 - 44, bottom - 1 - 12 - 12};
}

TEST_P(RealWindowDialogs, TheQuitConfirmationAnswersEveryTime) {
  // Each close request comes 30 frames after the previous box was dismissed (frames stop while
  // a box is open).
  unsigned long w = Launch(1024, 768, "30 close\n60 close\n90 close\n120 close\n");
  ASSERT_NE(w, 0u) << Err();
  xsession::Session& x = *m_x;
  TestGame& game = m_game;
  std::string id = std::to_string(w);
  struct Step {
    const char* name;
    std::string action;  // xdotool arguments; "cancel" clicks the Cancel button
  };
  const Step steps[] = {{"Escape", "key Escape"}, {"Escape on the second box", "key Escape"},
                        {"a quick click on Cancel", "cancel"}, {"Enter", "key Return"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    Picture box;
    ASSERT_TRUE(x.WaitFor([&](const Picture& p) { return BoxShown(p) && (box = p, true); }, 30, w)) << Err();
    if (s.action == "cancel") {
      Spot c = CancelButton(box);
      x.Run("xdotool mousemove --window " + id + " " + std::to_string(c.x) + " " + std::to_string(c.y) + " click 1");
    } else {
      x.Run("xdotool " + s.action);
    }
    if (s.action != "key Return") {
      // Dismissed, the box leaves the picture as it was.
      EXPECT_TRUE(x.WaitFor(BoxGone, 10, w)) << Err();
    }
  }
  EXPECT_EQ(m_engine->Wait(30), 0) << Err();
  std::string err = Err();
  const std::string line = "messagebox: Tsumugi: Tsumugiを終了します、宜しいですか？ -> ";
  size_t at = 0;
  for (const char* answer : {"cancel", "cancel", "cancel", "ok"}) {
    at = err.find(line + answer + "\n  (quit the game?)\n", at);
    ASSERT_NE(at, std::string::npos) << answer << "\n" << err;
    ++at;
  }
  // The keys that answered the boxes never reached the game: no page went by.
  EXPECT_EQ(testsupport::ReadVariables(game.File("vars.txt"))["page"], 0);
}

TEST_P(RealWindowDialogs, AltEnterSwitchesToALetterboxedFullScreenAndBack) {
  // The run ends by itself at frame 360, some 12 seconds in (frames run in real time here),
  // well after the keys below.
  unsigned long w = Launch(1280, 720, "360 answer ok\n360 close\n");
  ASSERT_NE(w, 0u) << Err();
  xsession::Session& x = *m_x;
  TestGame& game = m_game;
  x.Run("xdotool key alt+Return");
  // 1280 × 720 shows the 4:3 picture as 960 × 720 between black bars, nothing cut off.
  auto letterboxed = [](const Picture& p) {
    return p.width == 1280 && Near(p.At(100, 360), Colour{0, 0, 0}, 2) && Near(p.At(1180, 360), Colour{0, 0, 0}, 2) &&
           Near(p.At(170, 100), kBackground, 4) && Near(p.At(1110, 100), kBackground, 4) &&
           Near(p.At(150, 100), Colour{0, 0, 0}, 2) && Near(p.At(1130, 100), Colour{0, 0, 0}, 2) &&
           Near(p.At(640, 3), kBackground, 4);
  };
  Picture last;
  EXPECT_TRUE(x.WaitFor([&](const Picture& p) { return (last = p, letterboxed(p)); }, 15)) << Err();
  x.Run("xdotool key alt+Return");
  EXPECT_TRUE(x.WaitFor(
      [&](const Picture&) {
        auto g = x.GeometryOf(w);
        return g.width == 800 && g.height == 600 + kStrip;
      },
      15))
      << Err();
  // Neither Alt+Enter moved the text on; one Enter moves it one page.
  x.Run("xdotool windowfocus --sync " + std::to_string(w));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  x.Run("xdotool key Return");
  EXPECT_EQ(m_engine->Wait(60), 0) << Err();
  EXPECT_EQ(testsupport::ReadVariables(game.File("vars.txt"))["page"], 1) << Err();
}

TEST_P(RealWindowDialogs, TwoBoxesInARowBothTakeTheKeyboard) {
  // Without its music archive the start shows two boxes one after the other (the missing
  // file, then the archive), before any frame; the window is black behind them.
  BuildPagedGame(m_game);
  ASSERT_EQ(m_game.Build(), "");
  std::filesystem::remove(m_game.Folder() + "/Bgm.arc");
  m_x = std::make_unique<xsession::Session>(1024, 768, GetParam());
  ASSERT_TRUE(m_x->Ok());
  std::vector<std::string> env = m_x->Env();
  env.insert(env.end(), m_env.begin(), m_env.end());
  m_errPath = m_game.File("stderr.txt");
  m_engine = std::make_unique<xsession::Child>(
      std::vector<std::string>{BuiltProgram("src/tsumugi"), "--start", "main.txt", m_game.Folder()}, env, m_errPath);
  unsigned long w = m_x->WindowOf(m_engine->Pid(), xsession::kStartSeconds);
  ASSERT_NE(w, 0u) << Err();
  m_x->Run("xdotool windowfocus --sync " + std::to_string(w));
  auto titleBarRow = [](const Picture& p) {
    for (int y = 100; y < 300; ++y)
      if (Near(p.At(400, y), kTitleBar, 2)) return y;
    return -1;
  };
  for (const char* key : {"Return", "Escape"}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(m_x->WaitFor([&](const Picture& p) { return titleBarRow(p) >= 0; }, 30, w)) << Err();
    size_t boxesBefore = 0;
    for (size_t at = 0; (at = Err().find("messagebox: ", at)) != std::string::npos; ++at) ++boxesBefore;
    m_x->Run(std::string("xdotool key ") + key);
    // The box answered: its line is on standard error (the next box may already be up).
    EXPECT_TRUE(m_x->WaitFor(
        [&](const Picture&) {
          size_t n = 0;
          for (size_t at = 0; (at = Err().find("messagebox: ", at)) != std::string::npos; ++at) ++n;
          return n > boxesBefore;
        },
        10))
        << Err();
  }
  m_engine->Wait(30);
  std::string err = Err();
  size_t first = err.find("Bgm.arc");
  size_t second = err.find("messagebox: ERROR: ＢＧＭのアーカイブがありません -> ok\n  (the music archive is missing)\n");
  EXPECT_NE(first, std::string::npos) << err;
  EXPECT_NE(second, std::string::npos) << err;
  EXPECT_LT(first, second);
}

TEST_P(RealWindowDialogs, TheLineUnderADialogsCaptionRunsItsWholeWidth) {
  // The option dialog, opened by its menu command: one grey row parts the caption from the
  // dialog's face from one edge to the other, and none of that grey lies on the row beneath.
  unsigned long w = Launch(1024, 768, "30 command 40034\n");
  ASSERT_NE(w, 0u) << Err();
  const int cx = 400;
  auto captionBottom = [&](const Picture& p) {
    int y = kStrip + 300;
    while (y > kStrip && !Near(p.At(cx, y), kTitleBar, 0)) --y;
    return y > kStrip ? y : -1;
  };
  Picture shot;
  ASSERT_TRUE(m_x->WaitFor([&](const Picture& p) { return captionBottom(p) > 0 && (shot = p, true); }, 30, w)) << Err();
  const int line = captionBottom(shot) + 1;
  int left = cx, right = cx;
  while (left > 0 && !Near(shot.At(left - 1, line + 4), kBackground, 4)) --left;
  while (right < 799 && !Near(shot.At(right + 1, line + 4), kBackground, 4)) ++right;
  ASSERT_GT(right - left, 400);
  int grey = 0, below = 0;
  for (int x = left + 2; x <= right - 2; ++x) {
    grey += shot.At(x, line) == Colour{122, 122, 122};
    below += !(shot.At(x, line + 1) == Colour{240, 240, 240});
  }
  EXPECT_EQ(grey, right - left - 3);
  EXPECT_EQ(below, 0);
}

INSTANTIATE_TEST_SUITE_P(WindowManager, RealWindowDialogs, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "openbox" : "none"; });

}  // namespace
