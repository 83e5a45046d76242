// Saves end to end: a game saved through the dialog's events, quit, started again and loaded;
// the G_ rule; read pages in the read colour and skip stopping at the first unread one; a
// protected slot; sorting by colour twice; a truncated save refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "persist/persist_folders.h"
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
    game.AddScript("other.txt", "<WinImage win.bmp>\n<Mov G_clear,5>\n<Mov score,99>\nべつのはなし<KW>\n#\n");
    game.AddScript("quiet.txt", "<WinImage win.bmp>\nしずか<KW>\n#\n");
    ASSERT_EQ(game.Build(), "");
  }
  // One headless run from the start of main.txt with the given input lines; the dumped
  // variables, standard error in `err`, a screenshot at `shotFrame` when given.
  int expectedExit = 0;  // 1 for a run whose start fails
  std::map<std::string, int> Play(const std::string& input, int frames, int shotFrame = -1,
                                  const std::string& start = "main.txt") {
    std::ofstream(game.File("input.txt")) << input;
    std::vector<std::string> args{"--start", start, "--frames", std::to_string(frames), "--input",
                                  game.File("input.txt"), "--dump-vars", game.File("vars.txt")};
    if (shotFrame >= 0) {
      args.push_back("--screenshot");
      args.push_back(std::to_string(shotFrame) + ":" + game.File("shot.png"));
    }
    auto r = game.Run(args);
    EXPECT_EQ(r.exitCode, expectedExit) << r.err;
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
  std::vector<uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  bool Logged(const std::string& line) const { return err.find(line) != std::string::npos; }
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

TEST_F(SaveLoad, GlobalVariablesKeepTheirValuesThroughALoadAndARestart) {
  Play(kSaveAtPageTwo, 120);
  ASSERT_TRUE(fs::exists(SavePath(2))) << err;
  // other.txt sets the global to 5 and the game variable to 99, then loads the save (G_clear 1)
  // through the menu command.
  auto loaded = Play("20 command 40012\n22 select 1\n24 answer ok\n24 control 1067\n", 60, -1, "other.txt");
  ASSERT_TRUE(Logged("dialog: 114 open load")) << err;
  EXPECT_EQ(loaded["score"], 20);
  EXPECT_EQ(loaded["G_clear"], 5);
  // The next start (a script that sets neither): the global comes from sys/system.dat.
  auto next = Play("", 30, -1, "quiet.txt");
  EXPECT_EQ(next["G_clear"], 5);
  EXPECT_EQ(next["score"], 0);
}

TEST_F(SaveLoad, PagesReadBeforeShowInTheReadColourAndSkipStopsAtTheFirstUnreadOne) {
  // The first run reads pages 1 and 2 and stops on page 3 (reaching a page marks it read).
  Play("30 click 400 300\n60 click 400 300\n", 80, 20);
  EXPECT_EQ(ReadColoured(Shot()), 0);
  Play("", 25, 20);
  EXPECT_GT(ReadColoured(Shot()), 30);

  struct Case {
    const char* what;
    bool forget;
    int stoppedAt;
  } cases[] = {{"pages 1 to 3 read", false, 4}, {"nothing read", true, 2}};
  for (const Case& c : cases) {
    if (c.forget) fs::remove(game.Folder() + "/sys/kidoku.dat");
    auto vars = Play("20 key ctrl\n", 200);
    EXPECT_EQ(vars["page"], c.stoppedAt) << c.what;
  }
}

TEST_F(SaveLoad, AProtectedSlotRefusesOverwriteAndDelete) {
  Play("20 key s\n22 select 0\n24 answer ok\n24 control 1067\n", 40);
  ASSERT_TRUE(fs::exists(SavePath(1))) << err;
  const std::vector<uint8_t> before = Bytes(SavePath(1));
  // Protect row 0, then try to save over it (Enter acts as apply) and to delete it.
  Play("40 key s\n42 select 0\n44 check 0\n46 answer ok\n46 key enter\n50 control 1067\n52 control 1069\n"
       "54 control 1071\n",
       80);
  EXPECT_TRUE(Logged("messagebox: 警告！: 重要度保護がかかっていますので上書きが出来ません。")) << err;
  EXPECT_TRUE(Logged("control 1067 is disabled")) << err;
  EXPECT_TRUE(Logged("control 1069 is disabled")) << err;
  const std::vector<uint8_t> after = Bytes(SavePath(1));
  ASSERT_EQ(after.size(), before.size());
  EXPECT_TRUE(std::equal(before.begin() + 360, before.end(), after.begin() + 360));  // only the header changed
  EXPECT_EQ(after[356], 1);  // the protection flag
}

TEST_F(SaveLoad, TheDialogOpensWithTheKeyboardOnTheListAtTheLastUsedSlot) {
  // Slot 2 saved, then slot 1: slot 1 is the last used.
  Play("30 key s\n32 select 1\n34 answer ok\n34 control 1068\n36 select 0\n38 answer ok\n38 control 1068\n"
       "40 control 1071\n",
       60);
  ASSERT_TRUE(fs::exists(SavePath(1)) && fs::exists(SavePath(2))) << err;
  // Down from slot 1 selects slot 2, and Delete deletes it (after the question).
  Play("20 key l\n22 key down\n24 answer ok\n24 key delete\n30 control 1071\n", 40);
  EXPECT_TRUE(Logged("messagebox: 削除: 本当に削除してよろしいですか。 -> ok")) << err;
  EXPECT_TRUE(fs::exists(SavePath(1))) << err;
  EXPECT_FALSE(fs::exists(SavePath(2))) << err;
  // Slot 1 protected: Delete on its row says why nothing is deleted.
  Play("20 key l\n22 check 0\n24 key delete\n30 control 1071\n", 40);
  EXPECT_TRUE(Logged("messagebox: 警告！: 重要度保護がかかっていますので削除が出来ません。")) << err;
  EXPECT_TRUE(fs::exists(SavePath(1))) << err;
}

TEST_F(SaveLoad, TheCommentBoxShowsEveryLineOfTheCommentAndCtrlASelectsThemAll) {
  game.AddScript("two.txt", "<WinImage win.bmp>\nいちぎょうめのことば<CR>\nにぎょうめのことばがつづく<KW>\n#\n");
  ASSERT_EQ(game.Build(), "");
  Play("30 key s\n32 select 0\n34 answer ok\n34 control 1068\n36 control 1071\n", 40, -1, "two.txt");
  ASSERT_TRUE(fs::exists(SavePath(1))) << err;
  // The dialog is centred on the picture: 750 × 380 under its caption. The comment box lies
  // under the list, at (10, 262) in the dialog, 586 × 68.
  std::ofstream(game.File("input.txt")) << "20 key s\n22 select 0\n30 click 300 430\n32 keydown ctrl\n33 key a\n34 keyup ctrl\n"
                                           "40 control 1071\n";
  auto r = game.Run({"--start", "two.txt", "--frames", "45", "--input", game.File("input.txt"), "--screenshot",
                     "26:" + game.File("shown.png"), "--screenshot", "37:" + game.File("all.png")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  Picture shown, all;
  ASSERT_TRUE(ReadPng(game.File("shown.png"), shown));
  ASSERT_TRUE(ReadPng(game.File("all.png"), all));
  int caption = 300;
  while (caption > 0 && !(shown.At(400, caption) == Colour{204, 222, 242})) --caption;
  ASSERT_GT(caption, 0);
  const int left = 25, top = caption + 2;
  // Ink of the two lines, rows of the box apart, reaching well past 130 pixels; after Ctrl+A
  // both lines lie on the selection's blue.
  struct Band {
    int ink = 0, right = 0, selected = 0;
  };
  std::vector<Band> bands;
  int lastInkRow = -10;
  for (int y = top + 264; y < top + 328; ++y) {
    int ink = 0, right = 0, selected = 0;
    for (int x = left + 12; x < left + 594; ++x) {
      const Colour c = shown.At(x, y), a = all.At(x, y);
      if (c.r + c.g + c.b < 200) ink++, right = x - left;
      selected += a.b > 200 && a.b > a.r + 30;
    }
    if (!ink) continue;
    if (y - lastInkRow > 2) bands.push_back({});
    lastInkRow = y;
    bands.back().ink += ink;
    bands.back().right = std::max(bands.back().right, right);
    bands.back().selected += selected;
  }
  ASSERT_EQ(bands.size(), 2u) << "lines of the comment";
  for (const Band& b : bands) {
    EXPECT_GT(b.right, 150);
    EXPECT_GT(b.selected, 100);
  }
}

TEST_F(SaveLoad, SortingByColourTwiceReversesTheOrder) {
  // Slots 1–3 saved on pages 1–3 and coloured green, blue and red (hues 120, 240, 0).
  std::string input;
  const char* colours[] = {"00FF00", "0000FF", "FF0000"};
  for (int i = 0; i < 3; ++i) {
    const int f = 20 + 40 * i;
    input += std::to_string(f) + " key s\n" + std::to_string(f + 2) + " select " + std::to_string(i) + "\n" +
             std::to_string(f + 4) + " answer ok\n" + std::to_string(f + 4) + " control 1068\n" +
             std::to_string(f + 6) + " select " + std::to_string(i) + "\n" + std::to_string(f + 8) +
             " control 1070\n" + std::to_string(f + 10) + " set 0 " + colours[i] + "\n" + std::to_string(f + 12) +
             " control 1\n" + std::to_string(f + 14) + " control 1071\n" + std::to_string(f + 20) +
             " click 400 300\n";
  }
  Play(input, 160);
  for (int slot = 1; slot <= 3; ++slot) ASSERT_TRUE(fs::exists(SavePath(slot))) << err;
  // The key and direction are kept between runs: each case starts where the last one left off.
  struct Case {
    int presses;
    int score;  // of the slot in the first row
  } cases[] = {
      {1, 30},  // by colour, ascending hue: red first
      {1, 20},  // the same key again: descending, blue first
      {0, 20},  // the next opening keeps that order
      {2, 20},  // twice more: ascending, then descending again
  };
  for (const Case& c : cases) {
    std::string load = "20 key l\n";
    for (int i = 0; i < c.presses; ++i) load += std::to_string(22 + i) + " control 1063\n";
    load += "26 select 0\n28 answer ok\n28 control 1067\n";
    auto vars = Play(load, 60);
    EXPECT_EQ(vars["score"], c.score) << c.presses << "\n" << err;
  }
}

TEST_F(SaveLoad, ATruncatedSaveIsRefusedAndTheGameGoesOnUnchanged) {
  Play(kSaveAtPageTwo, 120);
  ASSERT_TRUE(fs::exists(SavePath(2))) << err;
  fs::resize_file(SavePath(2), 100000);
  auto vars = Play("20 key l\n22 select 1\n24 answer ok\n24 control 1067\n30 control 1071\n", 60, 50);
  EXPECT_TRUE(Logged("messagebox: 警告！: データが壊れています")) << err;
  EXPECT_EQ(vars["page"], 1);
  EXPECT_EQ(vars["score"], 10);
  EXPECT_TRUE(testsupport::Near(Shot().At(400, 100), kRed));
}

TEST_F(SaveLoad, AKeyOfTheWrongLengthInTsumugiIniStopsTheStartNamingTheKey) {
  struct Case {
    const char* line;
    const char* named;
  } cases[] = {{"SaveKey=SHORT", "SaveKey="}, {"ReadFlagKey=TOOLONG", "ReadFlagKey="}};
  expectedExit = 1;  // a start that stops is a failed start
  for (const Case& c : cases) {
    std::ofstream(game.Folder() + "/tsumugi.ini") << c.line << "\r\n";
    auto vars = Play("", 30);
    EXPECT_TRUE(Logged(std::string("messagebox: ERROR: ") + c.named + " in tsumugi.ini must be exactly")) << err;
    EXPECT_EQ(vars["page"], 0) << c.line;  // the story never started
    EXPECT_FALSE(fs::exists(game.Folder() + "/sys/system.dat")) << c.line;
  }
  // Keys of the right length are used: a save written with one reads back with it.
  expectedExit = 0;
  std::ofstream(game.Folder() + "/tsumugi.ini") << "SaveKey=ABCDEFGH\r\nReadFlagKey=WXYZ\r\n";
  Play(kSaveAtPageTwo, 120);
  auto loaded = Play("20 key l\n22 select 1\n24 answer ok\n24 control 1067\n", 60);
  EXPECT_EQ(loaded["score"], 20) << err;
}

TEST(SaveThumbnail, IsTheSavedSceneShrunkWithItsHighlightMaskTurnedWhite) {
  struct Case {
    const char* what;
    bool maskRow;
    Colour left;  // the thumbnail's left half
  } cases[] = {{"mask named in highlight.csv", true, Colour{255, 255, 255}}, {"no mask", false, kBlue}};
  for (const Case& c : cases) {
    TestGame g;
    g.AddSolidPicture("bg.bmp", 800, 600, kBlue);
    g.AddPicture("mask.bmp", 800, 600, [](int x, int) { return x < 400 ? Colour{255, 255, 255} : Colour{}; });
    if (c.maskRow) g.AddTable("highlight.csv", "bg.bmp,mask.bmp\n");
    g.AddScript("main.txt", "<BgSet bg.bmp>\n<UpDate Normal>\n<KW>\n#\n");
    ASSERT_EQ(g.Build(), "");
    std::ofstream(g.File("input.txt")) << "20 key s\n22 select 0\n24 answer ok\n24 control 1067\n";
    auto r = g.Run({"--start", "main.txt", "--frames", "40", "--input", g.File("input.txt")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(g.Folder() + "/save/File1.sav", std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(file.size(), 180260u) << r.err;
    // 128 × 96 pixels of blue, green, red from byte 360, top row first.
    auto at = [&](int col, int row) {
      const uint8_t* p = &file[360 + static_cast<size_t>(row) * 384 + static_cast<size_t>(col) * 3];
      return Colour{p[2], p[1], p[0]};
    };
    for (int row : {0, 50, 95}) {
      for (int col : {0, 63}) EXPECT_TRUE(testsupport::Near(at(col, row), c.left, 2)) << c.what << " " << col;
      for (int col : {64, 127}) EXPECT_TRUE(testsupport::Near(at(col, row), kBlue, 2)) << c.what << " " << col;
    }
  }
}

// A mask smaller than the screen whitens only where it lies; nothing is read past its rows.
TEST(SaveThumbnail, AMaskSmallerThanTheScreenWhitensOnlyItsOwnArea) {
  TestGame g;
  g.AddSolidPicture("bg.bmp", 800, 600, kBlue);
  g.AddPicture("mask.bmp", 200, 150, [](int x, int) { return x < 100 ? Colour{255, 255, 255} : Colour{}; });
  g.AddTable("highlight.csv", "bg.bmp,mask.bmp\n");
  g.AddScript("main.txt", "<BgSet bg.bmp>\n<UpDate Normal>\n<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  std::ofstream(g.File("input.txt")) << "20 key s\n22 select 0\n24 answer ok\n24 control 1067\n";
  auto r = g.Run({"--start", "main.txt", "--frames", "40", "--input", g.File("input.txt")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::ifstream in(g.Folder() + "/save/File1.sav", std::ios::binary);
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(file.size(), 180260u) << r.err;
  auto at = [&](int col, int row) {
    const uint8_t* p = &file[360 + static_cast<size_t>(row) * 384 + static_cast<size_t>(col) * 3];
    return Colour{p[2], p[1], p[0]};
  };
  // The mask covers the screen's (0, 0)–(200, 150), white in its left half: thumbnail columns
  // 0–15 of rows 0–23.
  EXPECT_TRUE(testsupport::Near(at(2, 2), Colour{255, 255, 255}, 2));
  for (auto [col, row] : {std::pair{64, 2}, {20, 2}, {2, 30}, {64, 50}, {127, 95}})
    EXPECT_TRUE(testsupport::Near(at(col, row), kBlue, 2)) << col << "," << row;
}

TEST(SaveLoadChoice, AChoiceOnScreenWhenSavedIsShownAgainAfterTheLoadAndCanBePicked) {
  TestGame g;
  g.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
  g.AddSolidPicture("bg.bmp", 800, 600, Colour{90, 90, 160});
  g.AddVariable("picked");
  g.AddScript("main.txt",
              "<WinImage win.bmp>\n<BgSet bg.bmp>\n<UpDate Normal>\n"
              "<SltAdd 0,どうしよう>\n<SltAdd 1,left,左へ行く>\n<SltAdd 2,right,右へ行く>\n<SltRun>\n"
              "<Mov picked,9>\n#\n[left]\n<Mov picked,1>\n#\n[right]\n<Mov picked,2>\n#\n");
  g.AddScript("wait.txt", "<WinImage win.bmp>\nまつ<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  std::ofstream(g.File("save.txt")) << "20 key s\n22 select 0\n24 answer ok\n24 control 1067\n";
  auto r = g.Run({"--start", "main.txt", "--frames", "40", "--input", g.File("save.txt")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Another story waits on a page; the load brings the choice back and the keys pick one of its
  // lines (which one depends on where the pointer stands after the load, the choice's own rule).
  std::ofstream(g.File("load.txt")) << "20 key l\n22 select 0\n24 answer ok\n24 control 1067\n"
                                       "50 key down\n60 key enter\n";
  r = g.Run({"--start", "wait.txt", "--frames", "100", "--input", g.File("load.txt"), "--dump-vars",
             g.File("vars.txt")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const int picked = ReadVariables(g.File("vars.txt"))["picked"];
  EXPECT_TRUE(picked == 1 || picked == 2) << picked << "\n" << r.err;
}

TEST_F(SaveLoad, AGameFolderWhereSavesCannotBeWrittenSavesInTheUserDataFolder) {
  // save/ is a file here: the folder can be neither made nor written (whoever runs the test).
  std::ofstream(game.Folder() + "/save") << "not a folder";
  const std::string home = game.File("data");
  const char* old = getenv("XDG_DATA_HOME");
  const std::string previous = old ? old : "";
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  Play(kSaveAtPageTwo, 120);
  auto loaded = Play("20 key l\n22 select 1\n24 answer ok\n24 control 1067\n", 60);
  if (old) {
    setenv("XDG_DATA_HOME", previous.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  const fs::path user = UserDataFolder(game.Folder(), home);
  EXPECT_TRUE(fs::exists(user / "save" / "File2.sav")) << err;
  EXPECT_TRUE(fs::exists(game.Folder() + "/sys/kidoku.dat"));  // sys/ could be written in place
  EXPECT_FALSE(fs::exists(user / "sys"));
  EXPECT_EQ(loaded["score"], 20);
}

}  // namespace
