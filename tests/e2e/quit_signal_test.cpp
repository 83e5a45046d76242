// Quits that come from outside: SIGINT, SIGTERM and SIGHUP sent to a running game, and the X
// server of a real window going away. Each ends the game as a confirmed quit does, without the
// question: the system files are written, then the engine exits with 128 + the signal's number
// (1 for the lost display).
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <memory>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/system_data.h"
#include "support/run_process.h"
#include "support/test_game.h"
#include "x_session.h"

using testsupport::BuiltProgram;
using testsupport::TestGame;

namespace {

namespace fs = std::filesystem;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Polls a file until it holds `text`; false after `seconds`.
bool WaitForText(const std::string& path, const std::string& text, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    if (Slurp(path).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

void BuildTwoPageGame(TestGame& game) {
  game.AddSolidPicture("bg.bmp", 8, 8, {40, 60, 80});
  game.AddScript("main.txt", "<BgSet bg.bmp>\n<UpDate Normal>\n一ページ目<KW>\n二ページ目<KW>\n");
}

// The stored "skip unread text" setting, -1 when sys/system.dat is missing or of another size.
int32_t StoredSkipUnread(const TestGame& game) {
  const std::string data = Slurp(game.Folder() + "/sys/system.dat");
  if (data.size() != sizeof(SystemData)) return -1;
  int32_t value = 0;
  std::memcpy(&value, data.data() + offsetof(SystemData, skipUnread), sizeof value);
  return value;
}

TEST(QuitSignal, ASignalWritesTheSystemFilesAndExitsWith128PlusItsNumber) {
  struct Case {
    int number;
    const char* input;     // a setting changed by the menu, then what is open when the signal comes
    const char* ready;     // standard error once that is so
  } cases[] = {
      {SIGINT, "5 command 40041\n", "menu: 40041 checked"},
      {SIGTERM, "5 command 40041\n", "menu: 40041 checked"},
      {SIGHUP, "5 command 40041\n", "menu: 40041 checked"},
      // The save dialog's modal loop (kept open by an event far ahead) ends too.
      {SIGTERM, "5 command 40041\n8 command 40011\n100000000 key enter\n", "dialog: 114 open save"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("signal ") + std::to_string(c.number) + " after " + c.ready);
    TestGame game;
    BuildTwoPageGame(game);
    ASSERT_EQ(game.Build(), "");
    const std::string input = game.File("input.txt"), err = game.File("stderr.txt");
    std::ofstream(input) << c.input;
    // No frame limit: the game waits at its first page until the signal comes.
    xsession::Child engine({BuiltProgram("src/tsumugi"), "--headless", "--verbose", "--start", "main.txt", "--input",
                            input, game.Folder()},
                           {}, err);
    ASSERT_TRUE(WaitForText(err, c.ready, 60)) << Slurp(err);
    ASSERT_EQ(StoredSkipUnread(game), -1) << "nothing writes system.dat before the end";
    ASSERT_GT(engine.Pid(), 0);
    kill(engine.Pid(), c.number);
    EXPECT_EQ(engine.Wait(30), 128 + c.number) << Slurp(err);
    EXPECT_EQ(StoredSkipUnread(game), 1) << "the setting changed during the run was written";
    EXPECT_TRUE(fs::exists(game.Folder() + "/sys/kidoku.dat"));
    const std::string log = Slurp(err);
    EXPECT_NE(log.find("Quit without the question (exit code " + std::to_string(128 + c.number) + ")"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("messagebox:"), std::string::npos) << "no question is asked: " << log;
  }
}

TEST(QuitSignal, ASignalTheStarterIgnoredStaysIgnored) {
  // Started as nohup starts it: SIGHUP ignored; a closed terminal leaves the game running.
  TestGame game;
  BuildTwoPageGame(game);
  ASSERT_EQ(game.Build(), "");
  const std::string err = game.File("stderr.txt");
  const std::string command = "trap '' HUP; exec '" + BuiltProgram("src/tsumugi") +
                              "' --headless --verbose --start main.txt '" + game.Folder() + "'";
  xsession::Child engine({"sh", "-c", command}, {}, err);
  ASSERT_TRUE(WaitForText(err, "CreateWindow done", 60)) << Slurp(err);
  ASSERT_GT(engine.Pid(), 0);
  kill(engine.Pid(), SIGHUP);
  // (ASSERT: once ended, the child has no process id to send the next signal to.)
  ASSERT_EQ(engine.Wait(0.5), -1) << "SIGHUP ended the game: " << Slurp(err);
  ASSERT_GT(engine.Pid(), 0);
  kill(engine.Pid(), SIGTERM);
  EXPECT_EQ(engine.Wait(30), 128 + SIGTERM) << Slurp(err);
  EXPECT_EQ(StoredSkipUnread(game), 0) << "system.dat is written";
}

TEST(QuitSignal, ALostDisplayWritesTheSystemFilesAndExitsWithOne) {
  for (const char* tool : {"Xvfb", "xdotool"})
    if (!xsession::HaveCommand(tool)) GTEST_SKIP() << tool << " is not installed";
  TestGame game;
  BuildTwoPageGame(game);
  ASSERT_EQ(game.Build(), "");
  auto x = std::make_unique<xsession::Session>(1024, 768, false);
  ASSERT_TRUE(x->Ok());
  std::string asan = getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "";
  std::vector<std::string> env = x->Env();
  env.push_back("ASAN_OPTIONS=" + (asan.empty() ? asan : asan + ":") + "detect_leaks=0");
  env.push_back("SDL_AUDIODRIVER=dummy");
  const std::string err = game.File("stderr.txt");
  xsession::Child engine({BuiltProgram("src/tsumugi"), "--verbose", "--start", "main.txt", game.Folder()}, env, err);
  ASSERT_NE(x->WindowOf(engine.Pid(), xsession::kStartSeconds), 0u) << Slurp(err);
  ASSERT_TRUE(WaitForText(err, "first frame presented", 30)) << Slurp(err);
  ASSERT_EQ(StoredSkipUnread(game), -1);
  x->StopServer();
  EXPECT_EQ(engine.Wait(30), 1) << Slurp(err);
  EXPECT_EQ(StoredSkipUnread(game), 0) << "system.dat is written with the settings";
  const std::string log = Slurp(err);
  EXPECT_NE(log.find("the connection to the display is lost"), std::string::npos) << log;
  EXPECT_NE(log.find("Quit without the question (exit code 1)"), std::string::npos) << log;
}

}  // namespace
