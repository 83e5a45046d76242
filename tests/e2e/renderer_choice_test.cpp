// The presenter's renderer in a real window under a virtual X server, which has no GPU: auto
// and software present through SDL's software renderer, gpu takes the accelerated one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/engine_pictures.h"
#include "support/run_process.h"
#include "support/test_game.h"

using testsupport::BuiltProgram;
using testsupport::RunProcess;

TEST(RendererChoice, AutoAndSoftwarePresentWithoutGl) {
  if (system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  testsupport::TestGame game;
  game.AddSolidPicture("bg.bmp", 8, 8, {0, 0, 0});
  testsupport::AddEnginePictures(game);  // it opens at the title
  ASSERT_EQ(game.Build(), "");
  std::string asan = getenv("ASAN_OPTIONS") ? getenv("ASAN_OPTIONS") : "";
  setenv("ASAN_OPTIONS", (asan.empty() ? asan : asan + ":").append("detect_leaks=0").c_str(), 1);
  struct Case {
    const char* choice;
    const char* said;  // on standard error
  };
  for (const Case c : {Case{"auto", "presenting with the software renderer"},
                       Case{"software", "presenting with the software renderer (--renderer software)"},
                       Case{"gpu", "presenting with the "}}) {
    SCOPED_TRACE(c.choice);
    auto r = RunProcess("/usr/bin/xvfb-run", {"-a", "-s", "-screen 0 1024x768x24", BuiltProgram("src/tsumugi"), "--verbose", "--renderer",
                                              c.choice, "--frames", "30", game.Folder()},
                        "", 120);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Shutdown after 30 frames"), std::string::npos) << r.err;
  }
}
