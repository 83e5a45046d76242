// Saves end to end: a game saved through the dialog's events, quit, started again and loaded;
// the G_ rule; read pages in the read colour and skip stopping at the first unread one; a
// protected slot; sorting by colour twice; a truncated save refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::ReadVariables;
using testsupport::TestGame;

namespace {

namespace fs = std::filesystem;

constexpr Colour kRed{200, 0, 0};
constexpr Colour kBlue{0, 0, 200};
constexpr Colour kReadColour{0, 255, 255};  // the settings' default read-text colour

// Four pages; `page` counts the pages reached, `score` is a game variable, G_clear a global.
const char* const kStory =
    "<WinImage win.bmp>\n<WinMode adv>\n<BgSet red.bmp>\n<UpDate Normal>\n"
    "<Mov page,1>\n<Mov score,10>\n<Mov G_clear,1>\nいちまいめのページ<KW>\n"
    "<BgSet blue.bmp>\n<UpDate Normal>\n"
    "<Mov page,2>\n<Mov score,20>\nにまいめのページ<KW>\n"
    "<Mov page,3>\n<Mov score,30>\nさんまいめのページ<KW>\n"
    "<Mov page,4>\n<Mov score,40>\nよんまいめのページ<KW>\n#\n";

class SaveLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    game.AddSolidPicture("red.bmp", 800, 600, kRed);
    game.AddSolidPicture("blue.bmp", 800, 600, kBlue);
    game.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
    game.AddVariable("page");
    game.AddVariable("score");
    game.AddVariable("G_clear");
    game.AddScript("main.txt", kStory);
    ASSERT_EQ(game.Build(), "");
  }
  // One headless run from the start of main.txt with the given input lines; the dumped
  // variables, standard error in `err`, a screenshot at `shotFrame` when given.
  std::map<std::string, int> Play(const std::string& input, int frames, int shotFrame = -1) {
    std::ofstream(game.File("input.txt")) << input;
    std::vector<std::string> args{"--start", "main.txt", "--frames", std::to_string(frames), "--input",
                                  game.File("input.txt"), "--dump-vars", game.File("vars.txt")};
    if (shotFrame >= 0) {
      args.push_back("--screenshot");
      args.push_back(std::to_string(shotFrame) + ":" + game.File("shot.png"));
    }
    auto r = game.Run(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    err = r.err;
    return ReadVariables(game.File("vars.txt"));
  }
  Picture Shot() {
    Picture p;
    EXPECT_TRUE(ReadPng(game.File("shot.png"), p));
    return p;
  }
  // Pixels of the read colour in the message window.
  int ReadColoured(const Picture& p) {
    int n = 0;
    for (int y = 440; y < 600; ++y)
      for (int x = 0; x < 800; x += 1) n += testsupport::Near(p.At(x, y), kReadColour, 40);
    return n;
  }
  std::string SavePath(int slot) { return game.Folder() + "/save/File" + std::to_string(slot) + ".sav"; }

  TestGame game;
  std::string err;
};

// Frames: the first page waits from about frame 10; a click at 40 completes it and goes on.
constexpr const char* kSaveAtPageTwo =
    "30 click 400 300\n"
    "60 key s\n"
    "62 select 1\n"
    "64 answer ok\n"
    "64 control 1067\n"
    "90 click 400 300\n";

TEST_F(SaveLoad, SavedGameComesBackAfterARestartWithItsLayersVariablesAndReadPage) {
  auto saved = Play(kSaveAtPageTwo, 120, 50);
  const Picture atSave = Shot();
  ASSERT_NE(err.find("dialog: 114 open save"), std::string::npos) << err;
  ASSERT_TRUE(fs::exists(SavePath(2))) << err;
  EXPECT_EQ(fs::file_size(SavePath(2)), 180260u);
  EXPECT_EQ(saved["page"], 3);  // played on after the save
  EXPECT_TRUE(fs::exists(game.Folder() + "/sys/system.dat"));
  EXPECT_TRUE(fs::exists(game.Folder() + "/sys/kidoku.dat"));

  // A new run: still on page 1 (red) when it loads slot 2, saved on page 2 (blue).
  auto loaded = Play("20 key l\n22 select 1\n24 answer ok\n24 control 1067\n", 60, 50);
  ASSERT_NE(err.find("dialog: 114 open load"), std::string::npos) << err;
  ASSERT_NE(err.find("dialog: 114 closed"), std::string::npos) << err;
  EXPECT_EQ(loaded["page"], 2);
  EXPECT_EQ(loaded["score"], 20);
  EXPECT_EQ(loaded["G_clear"], 1);
  Picture p = Shot();
  EXPECT_TRUE(testsupport::Near(p.At(400, 100), kBlue)) << int(p.At(400, 100).r) << "," << int(p.At(400, 100).b);
  // The page shown again counts as read: its text is drawn in the read colour.
  EXPECT_GT(ReadColoured(p), 30);
  EXPECT_EQ(ReadColoured(atSave), 0);
  // Everything but the text line looks as it did when the game was saved (the window layers
  // lie over the scene as they did, not as opaque pictures).
  int differing = 0;
  for (int y = 0; y < 600; y += 4) {
    if (y >= 430 && y < 470) continue;
    for (int x = 0; x < 800; x += 4) differing += !(p.At(x, y) == atSave.At(x, y));
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
