// Skipping through a locked timed wait: the snow scene's colour-negative flash (Reversal on,
// SysLock on, TW 600, Reversal off, SysLock off) goes by and the story goes on after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/run_process.h"
#include "support/test_game.h"

using testsupport::BuiltProgram;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::RunProcess;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;

TEST(SkipLock, SkippingPassesTheSnowScenesLockedFlashAndReachesTheNextPage) {
  // A first play with "skip unread text" on (menu 40041) and Ctrl pressed before the flash:
  // the page after the flash (main.txt line 519) must be reached and shown the right way round.
  TempDir dir;
  testsupport::CopyBuiltDemo(dir.file("game"));
  std::ofstream(dir.file("input.txt")) << "5 command 40041\n200 key ctrl\n";
  const std::string after = dir.file("after.png");
  auto r = RunProcess(BuiltProgram("src/tsumugi"),
                      {"--headless", "--start", "main.txt:scene_snow", "--frames", "600", "--input",
                       dir.file("input.txt"), "--screenshot-line", "main.txt:519:" + after, dir.file("game")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  ASSERT_TRUE(fs::exists(after)) << "the skip never got past the locked wait of line 516: " << r.err;
  Picture p;
  ASSERT_TRUE(ReadPng(after, p));
  // The night sky at the top is dark again: the negative picture (a light sky) is gone.
  double sum = 0;
  int n = 0;
  for (int y = 10; y < 60; ++y)
    for (int x = 10; x < 790; x += 4, ++n) {
      auto c = p.At(x, y);
      sum += c.r + c.g + c.b;
    }
  EXPECT_LT(sum / n, 3 * 110.0) << "the screen after the flash still shows the negative";
}

}  // namespace
