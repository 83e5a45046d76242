// The authors' debug tools end to end: tsumugi-debug reads debugdata/debug.ini (loose script
// folders, the step mode), the release engine ignores it, and the task viewer lists what the
// title scene and a story show, read from the tool windows' lines on standard error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/text_codec.h"
#include "e2e/x_session.h"
#include "support/engine_pictures.h"
#include "support/test_game.h"

using testsupport::ReadVariables;
using testsupport::TestGame;

namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// debug.ini's four lines, in CP932 with CR LF.
std::string DebugIni(bool fromFiles, const std::string& folder, bool window, bool keyWait) {
  using platform::sjis;
  return sjis(fromFiles ? "スクリプト読込み：ファイル" : "スクリプト読込み：アーカイブ") + "\r\n" + folder + "\r\n" +
         sjis(window ? "デバッグウィンドウ：表示" : "デバッグウィンドウ：非表示") + "\r\n" +
         sjis(keyWait ? "命令単位KW：オン" : "命令単位KW：オフ") + "\r\n";
}

// Every test runs tsumugi-debug, which a build configured with TSUMUGI_DEVELOPMENT=OFF lacks.
class DebugTools : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(testsupport::BuiltProgram("src/tsumugi-debug"))) GTEST_SKIP() << "tsumugi-debug is not built";
  }
};

// Every game needs a picture archive.
void AddPicture(TestGame& g) { g.AddSolidPicture("bg.bmp", 800, 600, {30, 60, 90}); }

std::string Input(TestGame& g, const std::string& text) {
  std::ofstream(g.File("input.txt")) << text;
  return g.File("input.txt");
}

// The lines of standard error that start with `prefix`, the prefix taken off.
std::vector<std::string> Lines(const std::string& err, const std::string& prefix) {
  std::vector<std::string> out;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
  return out;
}

// The archive's main.txt sets `source` to 1; the loose folder's sets it to 2 and reads a
// variable only its own num.csv defines.
void BuildTwoSourceGame(TestGame& g) {
  AddPicture(g);
  g.AddVariable("source");
  g.AddScript("main.txt", "<Mov source,1>\n#\n");
  ASSERT_EQ(g.Build(), "");
  const fs::path loose = fs::path(g.Folder()) / "dev";
  WriteBytes(loose / "script" / "main.txt", "<Mov source,2><Mov extra,5>\r\n#\r\n");
  WriteBytes(loose / "csv" / "num.csv", "name,initial,min,max\r\nsource,0,0,9\r\nextra,0,0,9\r\n");
  for (const char* table : {"iconlist.csv", "highlight.csv", "name_plate.csv", "bgm.csv", "scene.csv", "cg.csv", "name.csv"})
    WriteBytes(loose / "csv" / table, "x\r\n");
}

TEST_F(DebugTools, DebugIniChoosesTheScriptSourceOnlyInTheDebugEngine) {
  TestGame g;
  BuildTwoSourceGame(g);
  const std::string folder = (fs::path(g.Folder()) / "dev").generic_string() + "/";
  WriteBytes(fs::path(g.Folder()) / "debugdata" / "debug.ini", DebugIni(true, folder, false, false));
  struct {
    bool debugEngine;
    int source;
    bool extraDefined;
  } cases[] = {{false, 1, false}, {true, 2, true}};
  for (const auto& c : cases) {
    const std::string vars = g.File("vars.txt");
    const std::vector<std::string> args{"--frames", "20", "--start", "main.txt", "--dump-vars", vars};
    auto r = c.debugEngine ? g.RunDebug(args) : g.Run(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto values = ReadVariables(vars);
    EXPECT_EQ(values["source"], c.source) << c.debugEngine;
    EXPECT_EQ(values.count("extra") == 1, c.extraDefined) << c.debugEngine;
  }
}

TEST_F(DebugTools, TheDebugEngineWritesAMissingDebugIniAndTheReleaseEngineDoesNot) {
  TestGame g;
  AddPicture(g);
  g.AddScript("main.txt", "#\n");
  ASSERT_EQ(g.Build(), "");
  const fs::path ini = fs::path(g.Folder()) / "debugdata" / "debug.ini";
  ASSERT_EQ(g.Run({"--frames", "2"}).exitCode, 0);
  EXPECT_FALSE(fs::exists(ini));
  ASSERT_EQ(g.RunDebug({"--frames", "2"}).exitCode, 0);
  std::ifstream in(ini, std::ios::binary);
  std::string first, folder;
  std::getline(in, first);
  std::getline(in, folder);
  EXPECT_EQ(first, platform::sjis("スクリプト読込み：アーカイブ") + "\r");
  // The development folder beside the game, a path of this system.
  EXPECT_EQ(folder, platform::sjis(g.Folder() + "/開発環境/") + "\r");
}

// With the key wait after every command, each click lets exactly one more command run.
TEST_F(DebugTools, StepModeRunsOneCommandPerClick) {
  TestGame g;
  AddPicture(g);
  for (const char* v : {"a", "b", "c", "d"}) g.AddVariable(v);
  g.AddScript("main.txt", "<Mov a,1>\n<Mov b,1>\n<Mov c,1>\n<Mov d,1>\n#\n");
  ASSERT_EQ(g.Build(), "");
  WriteBytes(fs::path(g.Folder()) / "debugdata" / "debug.ini", DebugIni(false, "x\\", false, true));
  struct {
    const char* input;
    int ran;  // commands run by the end
  } cases[] = {{"", 1}, {"10 click 400 300\n", 2}, {"10 click 400 300\n20 click 400 300\n", 3}};
  for (const auto& c : cases) {
    const std::string vars = g.File("vars.txt");
    const std::vector<std::string> args{"--frames", "40", "--start", "main.txt", "--input", Input(g, c.input), "--dump-vars", vars};
    for (bool debugEngine : {true, false}) {
      auto r = debugEngine ? g.RunDebug(args) : g.Run(args);
      ASSERT_EQ(r.exitCode, 0) << r.err;
      auto values = ReadVariables(vars);
      // The release engine has no step mode: the story runs to its end at once.
      const int ran = debugEngine ? c.ran : 4;
      int i = 0;
      for (const char* v : {"a", "b", "c", "d"}) {
        EXPECT_EQ(values[v], i < ran ? 1 : 0) << v << " after \"" << c.input << "\" debug " << debugEngine;
        ++i;
      }
    }
  }
}

TEST_F(DebugTools, TaskViewerListsTheTasksOfTheTitleScene) {
  TestGame g;
  AddPicture(g);
  g.AddScript("main.txt", "#\n");
  ASSERT_EQ(g.Build(), "");
  WriteBytes(fs::path(g.Folder()) / "debugdata" / "debug.ini", DebugIni(false, "x\\", false, false));
  const std::string input = Input(g, "5 command 40021\n6 control 1028\n");
  auto r = g.RunDebug({"--frames", "8", "--input", input});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Lines(r.err, "tool: 107 shown").size(), 1u) << r.err;
  auto upper = Lines(r.err, "tool: 107 1014[");
  // Render mode first: the title shows no story, so both sets have no layer with a slot and
  // get no layer lines.
  const std::vector<std::string> render{"0]: 【レンダーリスト】", "1]: [00] レンダー", "2]: [01] レンダー",
                                        "0]: 【タスクリスト】"};
  ASSERT_GE(upper.size(), render.size()) << r.err;
  EXPECT_EQ(std::vector<std::string>(upper.begin(), upper.begin() + static_cast<long>(render.size())), render);
  // Task mode: the heading, then the list in order from the head to the tail.
  auto tasks = upper;
  // Frame 6 is in the logo's first fade, a transition of the title.
  const std::vector<std::string> expected{"0]: 【タスクリスト】",
                                          "1]: 00000000 HeadTask",
                                          "2]: 80000000 CTransitionCross::EventProc",
                                          "3]: 80000000 CGameTitle::EventProc",
                                          "4]: FFFFFFFE CDraw::Flip",
                                          "5]: FFFFFFFF TailTask"};
  ASSERT_GE(tasks.size(), expected.size()) << r.err;
  std::vector<std::string> last(tasks.end() - static_cast<long>(expected.size()), tasks.end());
  EXPECT_EQ(last, expected) << r.err;
  // The release engine opens nothing.
  auto release = g.Run({"--frames", "8", "--input", input});
  ASSERT_EQ(release.exitCode, 0);
  EXPECT_TRUE(Lines(release.err, "tool: ").empty()) << release.err;
}

// A story's render list: a layer line per used layer of each set (the displayed set has only
// the background before the UpDate of the character), the picture table's used slots, the
// fields of a chosen layer (a scene layer has no shown flag; a picture without alpha is copied),
// and the surface window showing a slot's picture.
TEST_F(DebugTools, TaskViewerShowsTheLayerSetsAndThePictureTableOfAStory) {
  TestGame g;
  AddPicture(g);
  g.AddSolidPicture("chr.bmp", 200, 400, {200, 100, 50});
  g.AddScript("main.txt", "<BgSet bg.bmp>\n<UpDate Normal>\n<ChrSet 0,chr.bmp>\n<ChrSetXY 0,100,120>\n<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  WriteBytes(fs::path(g.Folder()) / "debugdata" / "debug.ini", DebugIni(false, "x\\", false, false));
  const std::string showOnly = Input(g, "10 command 40021\n");
  auto first = g.RunDebug({"--frames", "12", "--start", "main.txt", "--input", showOnly});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // The slots the two pictures took, from the lower list.
  std::string bgSlot, chrSlot;
  int chrLine = -1;
  for (const std::string& line : Lines(first.err, "tool: 107 1015[")) {
    const size_t close = line.find("]: [");
    if (close == std::string::npos) continue;
    const std::string slot = std::to_string(std::stoi(line.substr(close + 4, 4)));
    if (line.find("| x: 800 | y: 600 | bg.bmp") != std::string::npos) bgSlot = slot;
    if (line.find("| x: 200 | y: 400 | chr.bmp") != std::string::npos) {
      chrSlot = slot;
      chrLine = std::stoi(line.substr(0, close));
    }
  }
  ASSERT_FALSE(bgSlot.empty()) << first.err;
  ASSERT_FALSE(chrSlot.empty()) << first.err;
  auto upper = Lines(first.err, "tool: 107 1014[");
  const std::vector<std::string> render{"0]: 【レンダーリスト】",
                                        "1]: [00] レンダー",
                                        "2]:  ├[00] Z:100 --- ｻｰﾌｪｲｽ[" + bgSlot + ":bg.bmp]",
                                        "3]: [01] レンダー",
                                        "4]:  ├[00] Z:100 --- ｻｰﾌｪｲｽ[" + bgSlot + ":bg.bmp]",
                                        "5]:  ├[01] Z:100 --- ｻｰﾌｪｲｽ[" + chrSlot + ":chr.bmp]"};
  ASSERT_GE(upper.size(), render.size()) << first.err;
  EXPECT_EQ(std::vector<std::string>(upper.begin(), upper.begin() + static_cast<long>(render.size())), render);

  // Choosing the prepared set's character line, then the character's slot for the surface window.
  const std::string input = Input(g, "10 command 40021\n11 set 1014 5\n12 set 1015 " + std::to_string(chrLine) +
                                         "\n13 control 1024\n");
  auto r = g.RunDebug({"--frames", "15", "--start", "main.txt", "--input", input});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const std::string& field : std::vector<std::string>{"tool: 107 1016: 表示  OFF", "tool: 107 1018: Z座標  100", "tool: 107 1021: ",
                                   "tool: 107 1022: ｻｰﾌｪｲｽ " + chrSlot, "tool: 107 1020: XY座標(100,120)",
                                   "tool: 107 1017: 透過設定 OFF", "tool: 107 1025: picture 45x90",
                                   "tool: 108 shown surface", "tool: 108 1: picture 200x400"})
    EXPECT_NE(r.err.find(field + "\n"), std::string::npos) << field << "\n" << r.err;

  // A free slot, the heading or a layer line chosen for the surface window shows nothing; a set
  // line's "ﾚﾝﾀﾞｰ表示" shows the set's whole picture.
  struct {
    std::string input;
    std::string shown;  // the surface window's picture line, or empty for none
  } windows[] = {
      {"11 set 1015 " + std::to_string(chrLine + 1) + "\n12 control 1024\n", ""},
      {"11 set 1015 0\n12 control 1024\n", ""},
      {"11 set 1014 5\n12 control 1030\n", ""},
      {"11 set 1014 3\n12 control 1030\n", "tool: 108 1: picture 800x600"},
  };
  for (const auto& w : windows) {
    auto run = g.RunDebug({"--frames", "14", "--start", "main.txt", "--input", Input(g, "10 command 40021\n" + w.input)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("tool: 108 shown") != std::string::npos, !w.shown.empty()) << w.input << run.err;
    if (!w.shown.empty()) {
      EXPECT_NE(run.err.find(w.shown + "\n"), std::string::npos) << w.input << run.err;
    }
  }
}

}  // namespace

namespace {

// The debug window follows the script: position, statement, line and call depth; each step
// of the step mode shows the next statement.
TEST_F(DebugTools, DebugWindowShowsThePositionAndTheCallStackStepByStep) {
  TestGame g;
  AddPicture(g);
  g.AddVariable("a");
  g.AddScript("main.txt", "<Mov a,1>\n<JumpR sub,sub.txt>\n#\n");
  g.AddScript("sub.txt", "[sub]\n<Mov a,2>\n<Return>\n");
  ASSERT_EQ(g.Build(), "");
  WriteBytes(fs::path(g.Folder()) / "debugdata" / "debug.ini", DebugIni(false, "x\\", true, true));
  // The script page, then one click per step.
  auto r = g.RunDebug({"--frames", "40", "--start", "main.txt", "--input",
                       Input(g, "2 set 1000 1\n10 click 400 300\n20 click 400 300\n")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Lines(r.err, "tool: 104 shown").size(), 1u) << r.err;
  std::vector<std::string> steps;
  for (const std::string& line : Lines(r.err, "tool: 104 10")) {
    if (line.rfind("11: ", 0) == 0 || line.rfind("10: ", 0) == 0 || line.rfind("14: ", 0) == 0 || line.rfind("13[", 0) == 0)
      steps.push_back(line);
  }
  // Each rebuild writes the script, the position, the depth and the stack; the statement at
  // the program counter is the one that runs next.
  auto has = [&](const std::string& text) { return std::find(steps.begin(), steps.end(), text) != steps.end(); };
  EXPECT_TRUE(has("10: スクリプト  main.txt")) << r.err;
  EXPECT_TRUE(has("11: 命令 1 / 3  行 2")) << r.err;
  EXPECT_TRUE(has("10: スクリプト  sub.txt")) << r.err;
  EXPECT_TRUE(has("14: JumpRスタック数　1/100")) << r.err;
  EXPECT_TRUE(has("13[0]: [00] main.txt : 2")) << r.err;
  // The first step stops before the JumpR; the second runs it and sub.txt's Mov (a jump is no
  // command of its own) and stops before the Return.
  EXPECT_NE(r.err.find("tool: 104 1012: <JumpR sub,sub.txt>\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("tool: 104 1012: <Return>\n"), std::string::npos) << r.err;
  EXPECT_TRUE(has("11: 命令 1 / 2  行 3")) << r.err;
}

// A variable's value is changed from the debug window only while the game is paused, within
// the variable's bounds, and the story goes on with it.
TEST_F(DebugTools, DebugWindowEditsAVariableWhileTheGameIsPaused) {
  TestGame g;
  AddPicture(g);
  g.AddVariable("x", 0, 0, 50);
  g.AddVariable("copy");
  g.AddScript("main.txt", "<KW>\n<Mov copy,x>\n#\n");
  ASSERT_EQ(g.Build(), "");
  WriteBytes(fs::path(g.Folder()) / "debugdata" / "debug.ini", DebugIni(false, "x\\", false, false));
  struct {
    const char* input;
    int x, copy;
  } cases[] = {
      // Paused: the value is taken (and clamped to 50 for 99); the click after the pause ends runs on.
      {"5 command 40019\n6 control 1004\n7 select 0\n8 set 1002 42\n9 control 1003\n10 control 1004\n12 click 400 300\n", 42, 42},
      {"5 command 40019\n6 control 1004\n7 select 0\n8 set 1002 99\n9 control 1003\n10 control 1004\n12 click 400 300\n", 50, 50},
      // Not paused: refused.
      {"5 command 40019\n7 select 0\n8 set 1002 42\n9 control 1003\n12 click 400 300\n", 0, 0},
      // While paused the click does not reach the story.
      {"5 command 40019\n6 control 1004\n7 select 0\n8 set 1002 7\n9 control 1003\n12 click 400 300\n", 7, 0},
  };
  for (const auto& c : cases) {
    const std::string vars = g.File("vars.txt");
    auto r = g.RunDebug({"--frames", "30", "--start", "main.txt", "--input", Input(g, c.input), "--dump-vars", vars});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto values = ReadVariables(vars);
    EXPECT_EQ(values["x"], c.x) << c.input << r.err;
    EXPECT_EQ(values["copy"], c.copy) << c.input;
  }
}

}  // namespace

namespace {

// The script page lists the read-text flags of the current script, the next page wait marked;
// with scripts from loose files the flags are switched off and the page says so.
TEST_F(DebugTools, DebugWindowListsTheReadFlagsOfTheCurrentScript) {
  TestGame g;
  BuildTwoSourceGame(g);
  g.AddScript("main.txt", "page one<KW>\npage two<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  WriteBytes(fs::path(g.Folder()) / "dev" / "script" / "main.txt", "page<KW>\r\n#\r\n");
  const std::string folder = (fs::path(g.Folder()) / "dev").generic_string() + "/";
  struct {
    bool fromFiles;
    std::vector<std::string> last;  // the flag lines of the last rebuild
  } cases[] = {
      {false, {"0]:   [0000] 既読", "1]: →[0001] 未読"}},
      {true, {"0]: 既読フラグ：ファイル読込み中は使いません"}},
  };
  for (const auto& c : cases) {
    WriteBytes(fs::path(g.Folder()) / "debugdata" / "debug.ini", DebugIni(c.fromFiles, folder, true, false));
    auto r = g.RunDebug({"--frames", "20", "--start", "main.txt", "--input", Input(g, "2 set 1000 1\n")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto flags = Lines(r.err, "tool: 104 1018[");
    ASSERT_GE(flags.size(), c.last.size()) << r.err;
    EXPECT_EQ(std::vector<std::string>(flags.end() - static_cast<long>(c.last.size()), flags.end()), c.last) << r.err;
  }
}

}  // namespace

namespace {

// In a real window the menu bar is menu 101: its "ﾃﾞﾊﾞｯｸﾞ(&D)" pop-up's "ﾀｽｸﾋﾞｭｱ" opens the task
// viewer as a window of its own beside the game's, of the dialog's size, showing its lists; its
// "閉じる" button hides it again.
TEST_F(DebugTools, TaskViewerIsAWindowOfItsOwnInARealWindow) {
  for (const char* tool : {"Xvfb", "xdotool", "xwd"})
    if (!xsession::HaveCommand(tool)) GTEST_SKIP() << tool << " is not installed";
  TestGame g;
  AddPicture(g);
  testsupport::AddEnginePictures(g);  // it opens at the title
  g.AddScript("main.txt", "#\n");
  ASSERT_EQ(g.Build(), "");
  WriteBytes(fs::path(g.Folder()) / "debugdata" / "debug.ini", DebugIni(false, "x\\", false, false));
  xsession::Session x(1600, 900, false);
  ASSERT_TRUE(x.Ok());
  std::vector<std::string> env = x.Env();
  // The X client libraries keep allocations past exit; not the engine's leaks.
  std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
  env.push_back("ASAN_OPTIONS=" + (asan.empty() ? asan : asan + ":") + "detect_leaks=0");
  env.push_back("SDL_AUDIODRIVER=dummy");
  xsession::Child engine({testsupport::BuiltProgram("src/tsumugi-debug"), "--frames", "100000", g.Folder()}, env,
                         g.File("engine.txt"));
  const unsigned long main = x.WindowOf(engine.Pid(), xsession::kStartSeconds);
  ASSERT_NE(main, 0u);
  const std::string mainId = std::to_string(main);
  auto visible = [&] {
    std::vector<unsigned long> ids;
    std::istringstream in(x.Run("xdotool search --onlyvisible --pid " + std::to_string(engine.Pid())));
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) ids.push_back(std::stoul(line));
    return ids;
  };
  auto viewer = [&] {
    for (unsigned long id : visible())
      if (id != main) return id;
    return 0ul;
  };
  // The pop-up is the fifth of the bar (x 320..360 of the strip's 20 rows), "ﾀｽｸﾋﾞｭｱ" its second item.
  auto at = [](const testsupport::Picture& p, int px, int py) {
    return p.width > px && p.height > py ? p.At(px, py) : testsupport::Colour{0, 0, 0};
  };
  testsupport::Picture before;
  ASSERT_TRUE(x.WaitFor([&](const testsupport::Picture& p) { return at(p, 340, 10).r > 150; }, 20, main)) << "no menu strip";
  ASSERT_TRUE(x.Screenshot(before, main));
  x.Run("xdotool mousemove --window " + mainId + " 340 10 click 1");
  ASSERT_TRUE(x.WaitFor([&](const testsupport::Picture& p) { return !(at(p, 345, 55) == at(before, 345, 55)); }, 20, main))
      << "the pop-up did not open";
  x.Run("xdotool mousemove --window " + mainId + " 340 55 click 1");
  unsigned long id = 0;
  for (int i = 0; i < 50 && !id; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    id = viewer();
  }
  ASSERT_NE(id, 0u) << "no viewer window";
  const auto geometry = x.GeometryOf(id);
  EXPECT_EQ(geometry.width, 560);
  // The upper list is white with the dark text of its first lines.
  testsupport::Picture shot;
  ASSERT_TRUE(x.WaitFor([](const testsupport::Picture& p) { return p.width >= 560 && p.At(300, 200) == testsupport::Colour{255, 255, 255}; },
                        10, id));
  ASSERT_TRUE(x.Screenshot(shot, id));
  int ink = 0;
  for (int y = 30; y < 46; ++y)
    for (int px = 14; px < 200; ++px) ink += shot.At(px, y).r < 100 ? 1 : 0;
  EXPECT_GT(ink, 20) << "the list's heading";
  // "閉じる": its rectangle (410..552, 374..396) below the caption bar.
  x.Run("xdotool mousemove --window " + std::to_string(id) + " 480 405 click 1");
  bool hidden = false;
  for (int i = 0; i < 50 && !hidden; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    hidden = viewer() == 0;
  }
  EXPECT_TRUE(hidden);
  EXPECT_EQ(engine.Wait(0), -1) << "the engine still runs";
}

}  // namespace
