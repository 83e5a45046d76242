// The engine binary: clean headless runs, bad usage, and the single-instance locks.
#include <gtest/gtest.h>

#include "platform/instance_lock.h"
#include "support/run_process.h"
#include "support/test_game.h"

using testsupport::BuiltProgram;
using testsupport::RunProcess;
using testsupport::TempDir;

namespace {

const std::string kEngine = BuiltProgram("src/tsumugi");

TEST(Engine, UnknownOptionPrintsUsageAndExitsWithTwo) {
  auto r = RunProcess(kEngine, {"--no-such-option"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("usage: tsumugi"), std::string::npos);
}

// The test process itself holds the lock while the engine runs as a child, so the engine meets it
// just as it would meet another copy. The lock goes by a name and a folder together, which is why
// the same game path is passed to both.
TEST(Engine, SecondCopyOfTheSameGameEndsSilently) {
  TempDir game;
  platform::InstanceLock running;
  ASSERT_EQ(running.Acquire("kazahana_bya_t_app", game.path()), platform::InstanceLock::Result::kTaken);
  auto r = RunProcess(kEngine, {"--headless", "--single-instance", "--verbose", "--frames", "5", game.path()});
  // Giving way to the running copy counts as a normal end, so the status is 0 and not an error.
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err.find("messagebox:"), std::string::npos) << r.err;
  // This check depends on --verbose: the log names CreateWindow only in verbose runs, so without
  // the option it would pass whatever the engine did.
  EXPECT_EQ(r.err.find("CreateWindow"), std::string::npos) << "the second copy must not start";

  // Another game folder is another game: it may run beside the first.
  TempDir other;
  EXPECT_FALSE(platform::InstanceLock::IsHeld("kazahana_bya_t_app", other.path()));
}

TEST(Engine, RunningLauncherShowsItsMessageEvenWithoutAnotherCopy) {
  TempDir game;
  platform::InstanceLock launcher;
  // Only the menu name is locked here and the app name stays free, so the message must come from
  // the launcher's lock.
  ASSERT_EQ(launcher.Acquire("kazahana_bya_t_menu", game.path()), platform::InstanceLock::Result::kTaken);
  auto r = RunProcess(kEngine, {"--headless", "--single-instance", "--frames", "5", game.path()});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.err.find("messagebox: Tsumugi: 起動メニューが起動されています、起動メニューを終了して再度起動して下さい。 -> ok"),
            std::string::npos)
      << r.err;
}

TEST(Engine, HeadlessRunsTakeNoLockUnlessAsked) {
  TempDir game;
  platform::InstanceLock running;
  ASSERT_EQ(running.Acquire("kazahana_bya_t_app", game.path()), platform::InstanceLock::Result::kTaken);
  // Without --single-instance the copy runs beside the held lock (and stops, with status 1, at
  // the archives this empty folder lacks).
  auto r = RunProcess(kEngine, {"--headless", "--verbose", "--frames", "3", game.path()});
  // Status 1 also tells this run from one that gave way to the lock, which would have ended with
  // 0.
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("CreateWindow done"), std::string::npos) << r.err;
}

TEST(Engine, CloseButtonAsksAndCancelKeepsTheGameRunning) {
  testsupport::TestGame game;
  // No script shows this picture; it gives the game a picture archive, without which the start
  // would stop.
  game.AddSolidPicture("bg.bmp", 8, 8, {0, 0, 0});
  ASSERT_EQ(game.Build(), "");
  struct Case {
    const char* answer;
    // Cancel lets the run go on to its limit of 40 frames. With ok, the close at frame 5 ends it
    // after frames 0 to 5, which makes six.
    const char* frames;  // frames run when the engine stops
  } cases[] = {{"cancel", "Shutdown after 40 frames"}, {"ok", "Shutdown after 6 frames"}};
  for (const Case& c : cases) {
    std::string script = game.File(std::string("input-") + c.answer);
    FILE* f = fopen(script.c_str(), "w");
    ASSERT_TRUE(f);
    // The answer comes before the close of the same frame, so it is already waiting when the box
    // asks.
    fprintf(f, "5 answer %s\n5 close\n", c.answer);
    fclose(f);
    auto r = game.Run({"--verbose", "--frames", "40", "--input", script});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find(std::string("messagebox: Tsumugi: Tsumugiを終了します、宜しいですか？ -> ") + c.answer), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(c.frames), std::string::npos) << r.err;
  }
}

TEST(Engine, AMissingArchiveStopsTheStartWithItsMessage) {
  TempDir empty;
  auto r = RunProcess(kEngine, {"--headless", "--frames", "30", empty.path()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("messagebox: ERROR:"), std::string::npos) << r.err;
  // Only the extension is looked for, so the test does not depend on which archive is missed
  // first.
  EXPECT_NE(r.err.find(".arc"), std::string::npos) << r.err;
}

}  // namespace
