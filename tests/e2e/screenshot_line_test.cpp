// Screenshots at script lines (--screenshot-line): taken at the first frame that shows what a line
// did the first time it ran, counted on from there, and logged with their frames like the
// frame-numbered ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::TestGame;

namespace {

std::map<std::string, uint64_t> Logged(const std::string& err) {
  std::map<std::string, uint64_t> shots;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string word, path;
    uint64_t frame = 0;
    if (fields >> word && word == "screenshot:" && fields >> frame >> path) shots[path] = frame;
  }
  return shots;
}

TEST(ScreenshotLine, TakesTheMomentALineFirstShowsAndLogsItsFrame) {
  TestGame g;
  g.AddScript("main.txt",
              "<BgSetColor 255,0,0>\n"   // 1
              "<UpDate Normal>\n"        // 2
              "<BgSetColor 0,0,255>\n"   // 3
              "<UpDate Cross,1000>\n"    // 4: about a second
              "<BgSetColor 0,255,0>\n"   // 5
              "<UpDate Normal>\n"        // 6
              "<Jump done>\n"            // 7
              "<BgSetColor 9,9,9>\n"     // 8: never runs
              "[done]\n"
              "<KW>\n");
  g.AddSolidPicture("unused.bmp", 8, 8, {});  // the game needs a picture archive
  ASSERT_EQ(g.Build(), "");
  auto shot = [&](const std::string& spec, const std::string& name) {
    return std::vector<std::string>{"--screenshot-line", spec + ":" + g.File(name)};
  };
  std::vector<std::string> args{"--start", "main.txt", "--frames", "120", "--screenshot", "110:" + g.File("late.png")};
  for (auto [spec, name] : std::vector<std::pair<std::string, std::string>>{
           {"main.txt:2", "red.png"}, {"main.txt:4", "cross0.png"}, {"main.txt:4+15", "cross15.png"},
           {"MAIN.TXT:6", "green.png"}, {"main.txt:8", "never.png"}, {"night.txt:2", "other.png"}}) {
    auto a = shot(spec, name);
    args.insert(args.end(), a.begin(), a.end());
  }
  auto r = g.Run(args);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto logged = Logged(r.err);
  EXPECT_EQ(logged[g.File("late.png")], 110u) << r.err;
  for (const char* name : {"red.png", "cross0.png", "cross15.png", "green.png"}) ASSERT_TRUE(logged.count(g.File(name))) << name << "\n" << r.err;
  EXPECT_EQ(logged[g.File("cross15.png")], logged[g.File("cross0.png")] + 15);
  EXPECT_LT(logged[g.File("red.png")], logged[g.File("cross0.png")]);
  EXPECT_GE(logged[g.File("green.png")], logged[g.File("cross0.png")] + 20) << "after the cross-fade";
  for (const char* name : {"never.png", "other.png"}) {
    EXPECT_FALSE(logged.count(g.File(name))) << name;
    EXPECT_FALSE(std::filesystem::exists(g.File(name))) << name;
  }
  auto at = [&](const char* name) {
    Picture p;
    EXPECT_TRUE(ReadPng(g.File(name), p)) << name;
    return p.width ? p.At(400, 300) : Colour{};
  };
  // Each shows what its line did: the red of line 2 at once, the cross-fade to blue starting
  // and half done, the green of line 6 (the script named in any letter case).
  EXPECT_TRUE(testsupport::Near(at("red.png"), {255, 0, 0})) << "red";
  const Colour start = at("cross0.png"), half = at("cross15.png");
  EXPECT_GT(start.r, 200) << "the cross-fade has only begun";
  EXPECT_TRUE(half.r > 40 && half.r < 215 && half.b > 40 && half.b < 215 && half.g < 10) << "a blend of red and blue: " << int(half.r) << " " << int(half.b);
  EXPECT_TRUE(testsupport::Near(at("green.png"), {0, 255, 0})) << "green";
}

TEST(ScreenshotLine, ABadFormIsRefused) {
  TestGame g;
  g.AddScript("main.txt", "<KW>\n");
  ASSERT_EQ(g.Build(), "");
  for (const char* spec : {"main.txt:0:a.png", "main.txt:3+x:a.png", "main.txt:3"}) {
    auto r = g.Run({"--frames", "5", "--screenshot-line", spec});
    EXPECT_EQ(r.exitCode, 2) << spec;
    EXPECT_NE(r.err.find("--screenshot-line needs SCRIPT:LINE[+FRAMES]:PATH"), std::string::npos) << r.err;
  }
}

}  // namespace
