// tsumugi-debug --watch on a new game's source folder, headless (which keeps real time in watch
// mode): a script changed while the run waits on its first page comes back as that page with
// the new text; Shift+R reloads by hand; a file that does not convert, or a script left with an
// open command, is told in a message box and the story goes on; variables keep their values
// through a changed num.csv.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/run_process.h"
#include "support/test_game.h"

using testsupport::BuiltProgram;
using testsupport::RunProcess;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;
const std::string kDebug = BuiltProgram("src/tsumugi-debug");
const std::string kNew = BuiltProgram("tools/new/tsumugi-new");

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the first `from` in a file.
void edit(const std::string& path, const std::string& from, const std::string& to) {
  std::string text = readAll(path);
  size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Waits (real time) until the file exists; false after `seconds`.
bool waitFor(const std::string& path, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    if (fs::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// How many pixels of the message window's text lines differ.
int textDifference(const testsupport::Picture& a, const testsupport::Picture& b) {
  int n = 0;
  for (int y = 430; y < 500; ++y)
    for (int x = 30; x < 700; ++x) {
      auto p = a.At(x, y), q = b.At(x, y);
      n += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  return n;
}

class Watch : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kNew)) GTEST_SKIP() << "tsumugi-new is built with the demo";
    ASSERT_EQ(RunProcess(kNew, {dir.file("src")}).exitCode, 0);
    main = dir.file("src/script/main.txt");
  }
  // A headless watch run of `frames` frames in the background, starting the story at once.
  std::thread run(std::vector<std::string> extra, int frames, testsupport::ProcessResult& out) {
    std::vector<std::string> args = {"--headless", "--watch", dir.file("src"), "--start", "main.txt",
                                     "--frames", std::to_string(frames)};
    args.insert(args.end(), extra.begin(), extra.end());
    return std::thread([args, &out] { out = RunProcess(kDebug, args, "", 120); });
  }
  TempDir dir;
  std::string main;
};

TEST_F(Watch, AChangedScriptComesBackAtItsPageWithTheNewTextAndShiftRReloadsByHand) {
  // Frame 60: the first page typed and waiting; the script changes; frame 170: the page again.
  std::string input = dir.file("input.txt");
  std::ofstream(input) << "200 keydown shift\n201 key r\n202 keyup shift\n";
  testsupport::ProcessResult r;
  std::thread t = run({"--input", input, "--screenshot", "60:" + dir.file("before.png"), "--screenshot",
                       "170:" + dir.file("after.png"), "--dump-vars", dir.file("vars.txt")},
                      230, r);
  bool ready = waitFor(dir.file("before.png"), 60);
  if (ready) edit(main, "はじめての物語", "書きかえた物語");
  t.join();
  ASSERT_TRUE(ready) << r.err;
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("watch: watching"), std::string::npos) << r.err;
  // Back at the page's start: its WinClear, line 21 of the new game's main.txt.
  size_t first = r.err.find("watch: reloaded main.txt at line 21");
  ASSERT_NE(first, std::string::npos) << r.err;
  EXPECT_NE(r.err.find("watch: reloaded main.txt at line 21", first + 1), std::string::npos) << "Shift+R: " << r.err;
  EXPECT_EQ(r.err.find("messagebox:"), std::string::npos) << r.err;

  // The page as a fresh run of the changed folder shows it; before the change it differed.
  testsupport::ProcessResult fresh;
  fs::remove_all(dir.file("src/.tsumugi-watch"));
  std::thread f = run({"--screenshot", "100:" + dir.file("fresh.png")}, 102, fresh);
  f.join();
  ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
  testsupport::Picture before, after, expected;
  ASSERT_TRUE(testsupport::ReadPng(dir.file("before.png"), before));
  ASSERT_TRUE(testsupport::ReadPng(dir.file("after.png"), after));
  ASSERT_TRUE(testsupport::ReadPng(dir.file("fresh.png"), expected));
  EXPECT_GT(textDifference(before, expected), 100) << "the edit changes the first line";
  EXPECT_GT(textDifference(before, after), 100) << "the page still shows the old text";
  // The reloaded page shows the text in the read colour: the same characters in the same
  // places, so the pixels that are ink (bright green, in either colour) in one are in the other.
  int inkDiffers = 0;
  for (int y = 430; y < 500; ++y)
    for (int x = 30; x < 700; ++x) {
      auto p = after.At(x, y), q = expected.At(x, y);
      bool inkP = p.g > 180, inkQ = q.g > 180;
      inkDiffers += inkP != inkQ;
    }
  EXPECT_LT(inkDiffers, 40) << "the reloaded page is not the changed text";
}

TEST_F(Watch, ProblemsOfTheChangedFilesAreShownInAMessageBoxAndTheStoryGoesOn) {
  testsupport::ProcessResult r;
  std::thread t = run({"--screenshot", "40:" + dir.file("ready.png"), "--screenshot", "90:" + dir.file("again.png"),
                       "--dump-vars", dir.file("vars.txt")},
                      140, r);
  bool ready = waitFor(dir.file("ready.png"), 60);
  // An emoji: no Shift-JIS form; the last good form of main.txt stays in the game. With it
  // num.csv changes: route's initial value (route keeps the value it has) and a new variable.
  if (ready) {
    edit(dir.file("src/csv/num.csv"), "route,0,0,2", "route,1,0,2\nadded,5,0,9");
    edit(main, "はじめての物語", "はじめての\xF0\x9F\x98\x80物語");
  }
  bool again = ready && waitFor(dir.file("again.png"), 60);
  // Then good text, but a command left open at the end of the file.
  if (again) {
    edit(main, "はじめての\xF0\x9F\x98\x80物語", "はじめての物語");
    std::ofstream(main, std::ios::app) << "<BgSet unfinished\n";
  }
  t.join();
  ASSERT_TRUE(ready && again) << r.err;
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("messagebox: ERROR: script/main.txt: line 22: not UTF-8, or a character Shift-JIS (CP932) "
                       "cannot hold"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("messagebox: ERROR: script/main.txt: after line "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("a command without its '>': the rest of the file is not read"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("watch: reloaded main.txt at line 21"), std::string::npos) << r.err;
  auto vars = testsupport::ReadVariables(dir.file("vars.txt"));
  EXPECT_EQ(vars["route"], 0);
  EXPECT_EQ(vars["added"], 5);
}

}  // namespace
