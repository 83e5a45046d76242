// What an author is told of a script's mistakes: with --verbose (or --log) one line each, with its
// script and line, for a picture that does not load, an unknown command, an unknown transition
// and a missing label; a jump to a missing script names it in its box.
#include <gtest/gtest.h>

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
              "<BgSet missing.bmp>\n"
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
    EXPECT_TRUE(Has(log, "script main.txt:3: unknown command <Wiat> (skipped)")) << log;
    EXPECT_TRUE(Has(log, "script main.txt:4: unknown transition Swirl")) << log;
    EXPECT_TRUE(Has(log, "script main.txt:5: label nowhere does not exist in main.txt")) << log;
    // The box of a jump to a script that is not there names it.
    EXPECT_TRUE(Has(r.err, "messagebox: ERROR: スクリプトサイズが取得できませんでした：ghost.txt -> ok")) << r.err;
  }
}

}  // namespace
