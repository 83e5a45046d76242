// Every message box is written to standard error with an English gloss on the next line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "support/run_process.h"
#include "support/test_game.h"

namespace {

using testsupport::TestGame;

TEST(MessageBoxLog, EachBoxIsFollowedByItsGloss) {
  struct Case {
    const char* name;
    const char* removed;  // an archive taken away after the build, or ""
    const char* input;    // the input script, or ""
    const char* expected; // the box's line and its gloss
  };
  const Case cases[] = {
      {"missing script archive", "Script.arc", "",
       "messagebox: ERROR: スクリプトのアーカイブがありません -> ok\n  (the script archive is missing)\n"},
      {"missing music archive", "Bgm.arc", "", "  (a file is missing)\nmessagebox: ERROR: ＢＧＭのアーカイブがありません -> ok\n  (the music archive is missing)\n"},
      {"quit confirmation", "", "3 answer cancel\n3 close\n",
       "messagebox: Tsumugi: Tsumugiを終了します、宜しいですか？ -> cancel\n  (quit the game?)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game;
    game.AddSolidPicture("bg.bmp", 8, 8, {0, 0, 0});
    ASSERT_EQ(game.Build(), "");
    if (*c.removed) std::filesystem::remove(game.Folder() + "/" + c.removed);
    std::vector<std::string> args = {"--frames", "10"};
    if (*c.input) {
      std::string script = game.File("input.txt");
      FILE* f = fopen(script.c_str(), "w");
      ASSERT_TRUE(f);
      fputs(c.input, f);
      fclose(f);
      args.insert(args.end(), {"--input", script});
    }
    auto r = game.Run(args);
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
  }
}

}  // namespace
