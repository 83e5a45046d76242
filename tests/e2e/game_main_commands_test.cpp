// More graphics commands end to end: Scroll panning and landing on its end point, ChrSetEx with the
// character-part table, the reversal filter, and variables with Japanese names in --dump-vars.
#include <gtest/gtest.h>

#include <fstream>

#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::ReadVariables;
using testsupport::TestGame;

namespace {

constexpr Colour kRed{255, 0, 0}, kBlue{0, 0, 255}, kBody{0, 128, 0}, kWhite{255, 255, 255}, kKey{0, 255, 0};

bool Is(Colour a, Colour b) { return a == b; }

Picture Shoot(TestGame& g, int frame, const std::vector<std::string>& extra = {}) {
  std::string png = g.File("shot.png");
  std::vector<std::string> args{"--start", "main.txt", "--frames", std::to_string(frame + 1), "--screenshot",
                                std::to_string(frame) + ":" + png, "--dump-vars", g.File("vars.txt")};
  args.insert(args.end(), extra.begin(), extra.end());
  auto r = g.Run(args);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  Picture p;
  EXPECT_TRUE(ReadPng(png, p)) << r.err;
  return p;
}

void AddWindow(TestGame& g) { g.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40}); }

TEST(GameMainCommands, ScrollPansOverTheBackgroundAndSkippingLandsOnItsEndPoint) {
  // A background twice the screen's height: red above, blue below. Scrolling from (0, 0) to
  // (0, 600) over 4 s moves one pixel per 6 ms: a few frames in, the screen's top is still red
  // and its bottom already blue. While skipping, the UpDate shows the end point at once; a
  // click during the pan ends it on the end point.
  struct Case {
    const char* input;
    int frame;
    Colour top, bottom;
  };
  for (const Case& c : {Case{"10 click 400 300\n", 25, kRed, kBlue}, Case{"10 key ctrl\n", 25, kBlue, kBlue},
                        Case{"10 click 400 300\n30 click 400 300\n", 40, kBlue, kBlue}}) {
    TestGame g;
    AddWindow(g);
    g.AddPicture("tall.bmp", 800, 1200, [](int, int y) { return y < 600 ? kRed : kBlue; });
    g.AddSolidPicture("red.bmp", 800, 600, kRed);
    g.AddScript("main.txt",
                "<WinImage win.bmp>\n<BgSet red.bmp>\n<UpDate Normal>\nOne.<KW>\n<BgSet tall.bmp>\n"
                "<UpDate Scroll,0,0,0,600,4000>\nTwo.<KW>\n#\n");
    ASSERT_EQ(g.Build(), "");
    std::ofstream(g.File("input.txt")) << c.input;
    Picture p = Shoot(g, c.frame, {"--input", g.File("input.txt")});
    EXPECT_TRUE(Is(p.At(400, 5), c.top)) << c.input;
    EXPECT_TRUE(Is(p.At(400, 595), c.bottom)) << c.input;
  }
}

TEST(GameMainCommands, ChrSetExDrawsTheFaceFromTheTableAndNullRestoresTheBody) {
  TestGame g;
  AddWindow(g);
  g.AddSolidPicture("bg.bmp", 800, 600, kRed);
  g.AddPicture("body.bmp", 100, 100, [](int, int) { return kBody; }, [](int, int) { return uint8_t{255}; });
  // A 20 x 20 face: white inside, a key-colour border that must not be drawn.
  g.AddPicture("smile.bmp", 20, 20, [](int x, int y) { return (x < 2 || y < 2) ? kKey : kWhite; },
               [](int, int) { return uint8_t{255}; });
  g.AddTable("chrparts.csv", "hana,stand,,body.bmp,0,0\nhana,stand,smile,smile.bmp,30,40\n");
  g.AddVariable("step");
  g.AddScript("main.txt",
              "<WinImage win.bmp>\n<BgSet bg.bmp>\n<ChrSetEx 0,hana,stand,smile>\n<ChrSetXY 0,100,100>\n"
              "<UpDate Normal>\n<Mov step,1>\nOne.<KW>\n<ChrSetEx 0,hana,stand,NULL>\n<UpDate Normal>\n"
              "<Mov step,2>\nTwo.<KW>\n<ChrSetEx 0,nobody,stand,smile>\n<UpDate Normal>\n<Mov step,3>\nThree.<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  Picture face = Shoot(g, 20);
  EXPECT_TRUE(Is(face.At(100 + 30 + 10, 100 + 40 + 10), kWhite));  // the face
  EXPECT_TRUE(Is(face.At(100 + 30, 100 + 40), kBody));             // its key-colour border
  EXPECT_TRUE(Is(face.At(105, 105), kBody));                       // the body around it
  EXPECT_EQ(ReadVariables(g.File("vars.txt"))["step"], 1);

  std::ofstream(g.File("input.txt")) << "25 click 400 300\n";
  Picture plain = Shoot(g, 45, {"--input", g.File("input.txt")});
  EXPECT_EQ(ReadVariables(g.File("vars.txt"))["step"], 2);
  EXPECT_TRUE(Is(plain.At(100 + 30 + 10, 100 + 40 + 10), kBody)) << "NULL restores the body";

  // A character the table does not know changes nothing.
  std::ofstream(g.File("input.txt")) << "25 click 400 300\n45 click 400 300\n";
  Picture unknown = Shoot(g, 65, {"--input", g.File("input.txt")});
  EXPECT_EQ(ReadVariables(g.File("vars.txt"))["step"], 3);
  EXPECT_TRUE(Is(unknown.At(105, 105), kBody));
}

TEST(GameMainCommands, ReversalShowsTheNegativeAtTheNextComposition) {
  TestGame g;
  AddWindow(g);
  g.AddSolidPicture("bg.bmp", 800, 600, Colour{200, 100, 0});
  g.AddScript("main.txt", "<WinImage win.bmp>\n<BgSet bg.bmp>\n<Reversal on>\n<UpDate Normal>\nOne.<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  Picture p = Shoot(g, 15);
  Colour c = p.At(10, 300);
  EXPECT_EQ(c.r, 55);
  EXPECT_EQ(c.g, 155);
  EXPECT_EQ(c.b, 255);
}

TEST(GameMainCommands, DumpedVariablesCarryTheirNamesInUtf8) {
  TestGame g;
  AddWindow(g);
  g.AddVariable("好感度", 5);
  g.AddVariable("G_clear");
  g.AddScript("main.txt", "<Add 好感度,10>\n<Mov G_clear,1>\n#\n");
  ASSERT_EQ(g.Build(), "");
  auto r = g.Run({"--start", "main.txt", "--frames", "3", "--dump-vars", g.File("vars.txt")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto vars = ReadVariables(g.File("vars.txt"));
  EXPECT_EQ(vars["好感度"], 15);
  EXPECT_EQ(vars["G_clear"], 1);
}

TEST(GameMainCommands, StartAtALabel) {
  TestGame g;
  AddWindow(g);
  g.AddVariable("where");
  g.AddScript("main.txt", "<Mov where,1>\n#\n[second]\n<Mov where,2>\n#\n");
  ASSERT_EQ(g.Build(), "");
  auto r = g.Run({"--start", "main.txt:second", "--frames", "3", "--dump-vars", g.File("vars.txt")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ReadVariables(g.File("vars.txt"))["where"], 2);
}

}  // namespace
