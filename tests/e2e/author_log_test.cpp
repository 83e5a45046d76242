// What an author is told of a script's mistakes: with --verbose (or --log) one line each, with its
// script and line, for a picture that does not load, an unknown command, an unknown transition
// and a missing label; a jump to a missing script names it in its box.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "support/test_game.h"

using testsupport::TestGame;

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(AuthorLog, ScriptMistakesAreLoggedWithTheirScriptAndLine) {
  TestGame g;
  g.AddSolidPicture("red.bmp", 800, 600, {255, 0, 0});
  g.AddScript("main.txt",
              "<BgSet red.bmp>\n"
              "<BgSet missing.bmp><WinImage nowin.bmp>\n"
              "<Wiat 100>\n"
              "<UpDate Swirl, 100>\n"
              "<Jump nowhere>\n"
              "<JumpR start, ghost.txt>\n"
              "<KW>\n"
              "#\n");
  ASSERT_EQ(g.Build(), "");
  for (const char* option : {"--verbose", "--log"}) {
    SCOPED_TRACE(option);
    auto r = g.Run({option, "--start", "main.txt", "--frames", "10"});
    std::string log = r.err;
    if (std::string(option) == "--log") {
      std::ifstream in(g.Folder() + "/errorlog.txt");
      log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_FALSE(Has(log, "script main.txt:1:")) << log;
    EXPECT_TRUE(Has(log, "script main.txt:2: picture missing.bmp cannot be loaded")) << log;
    EXPECT_TRUE(Has(log, "script main.txt:2: window picture nowin.bmp cannot be loaded")) << log;
    EXPECT_TRUE(Has(log, "script main.txt:3: unknown command <Wiat> (skipped)")) << log;
    EXPECT_TRUE(Has(log, "script main.txt:4: unknown transition Swirl")) << log;
    EXPECT_TRUE(Has(log, "script main.txt:5: label nowhere does not exist in main.txt")) << log;
    // The box of a jump to a script that is not there names it.
    EXPECT_TRUE(Has(r.err, "messagebox: ERROR: スクリプトサイズが取得できませんでした：ghost.txt -> ok")) << r.err;
  }
}

// A game without the pictures the engine draws itself starts to its title with one box that
// names them all.
TEST(AuthorLog, MissingEnginePicturesAreNamedOnceInABox) {
  TestGame g;
  g.AddSolidPicture("syswin.bmp", 800, 320, {0, 0, 0});
  g.AddScript("main.txt", "<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  auto r = g.Run({"--frames", "60"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  size_t first = r.err.find("messagebox: ERROR: エンジンが描く画像がPict.arcにありません：ブランドロゴ.bmp, NVAロゴ.bmp, "
                            "title_base001.bmp,");
  ASSERT_NE(first, std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("messagebox:", first + 1), std::string::npos) << "one box only: " << r.err;
  EXPECT_TRUE(Has(r.err, "(Pict.arc lacks pictures the engine draws itself: ")) << r.err;
  EXPECT_TRUE(Has(r.err, "Title_button.bmp, WIN1.BMP, namechip.bmp,")) << "syswin.bmp is there: " << r.err;
  // Started at a script the title is not shown, and nothing is said.
  auto started = g.Run({"--start", "main.txt", "--frames", "20"});
  EXPECT_FALSE(Has(started.err, "messagebox:")) << started.err;
}

// Pictures past the 2024 seen flags can never unlock anything: showing one says so in the log.
TEST(AuthorLog, APicturePastTheSeenFlagsIsLogged) {
  TestGame g;
  for (int i = 0; i < 2030; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "p%04d.bmp", i);
    g.AddSolidPicture(name, 1, 1, {0, 0, 0});
  }
  g.AddScript("main.txt", "<BgSet p0005.bmp>\n<BgSet p2029.bmp>\n<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  auto r = g.Run({"--verbose", "--start", "main.txt", "--frames", "5"});
  EXPECT_FALSE(Has(r.err, "p0005.bmp is at position")) << r.err;
  EXPECT_TRUE(Has(r.err, "script main.txt:2: picture p2029.bmp is at position 2029 of Pict.arc: only the first 2024 "
                         "can be marked seen"))
      << r.err;
}

}  // namespace
