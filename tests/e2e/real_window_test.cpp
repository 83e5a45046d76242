// The engine in a real window under a virtual X server: it opens, takes scripted input, asks
// before closing and ends cleanly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/run_process.h"
#include "support/test_game.h"

using testsupport::BuiltProgram;
using testsupport::RunProcess;
using testsupport::TempDir;

TEST(RealWindow, OpensAndClosesThroughTheConfirmation) {
  if (system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TestGame game;
  game.AddSolidPicture("bg.bmp", 8, 8, {0, 0, 0});
  ASSERT_EQ(game.Build(), "");
  std::string script = game.File("input.txt");
  FILE* f = fopen(script.c_str(), "w");
  ASSERT_TRUE(f);
  fputs("10 move 400 300\n20 answer ok\n20 close\n", f);
  fclose(f);
  // The X and D-Bus client libraries that SDL's video driver loads keep allocations past exit;
  // the leak checker would count them against the engine in sanitizer builds.
  std::string asan = getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "";
  setenv("ASAN_OPTIONS", (asan.empty() ? asan : asan + ":").append("detect_leaks=0").c_str(), 1);
  auto r = RunProcess("/usr/bin/xvfb-run", {"-a", "-s", "-screen 0 1024x768x24", BuiltProgram("src/tsumugi"), "--verbose",
                                            "--frames", "100000", "--input", script, game.Folder()},
                    "", 120);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("-> ok"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Shutdown after 21 frames"), std::string::npos) << r.err;
}
