// Command-line switches and options.
#include <gtest/gtest.h>

#include <vector>

#include "app/command_line.h"

namespace {

ParseResult Parse(std::vector<const char*> args, CommandLine& cl, std::string& error) {
  args.insert(args.begin(), "tsumugi");
  return ParseCommandLine(static_cast<int>(args.size()), args.data(), cl, error);
}

TEST(CommandLine, UseDibIsFoundAnywhereEvenInsideAWord) {
  struct Case {
    std::vector<const char*> args;
    bool dib;
  } cases[] = {
      {{"/USEDIB"}, true},
      {{"-USEDIB"}, true},
      {{"--headless", "x-USEDIBy"}, true},  // inside the game folder's name
      {{"/USESYSTEM"}, false},
      {{"/usedib"}, false},  // the search is case-sensitive; an unknown switch otherwise
  };
  for (auto& c : cases) {
    CommandLine cl;
    std::string e;
    Parse(c.args, cl, e);
    EXPECT_EQ(cl.useDib, c.dib) << c.args.back();
  }
}

TEST(CommandLine, HeadlessOptions) {
  CommandLine cl;
  std::string e;
  ASSERT_EQ(Parse({"--headless", "--frames", "30", "--screenshot", "10:a.png", "--screenshot=20:b.png",
                   "--pixel-format", "565", "--autoplay=7", "--start", "main.txt:label", "--renderer", "software", "game"},
                  cl, e),
            ParseResult::Ok)
      << e;
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(cl.frames, 30);
  ASSERT_EQ(cl.screenshots.size(), 2u);
  EXPECT_EQ(cl.screenshots[1].frame, 20u);
  EXPECT_EQ(cl.screenshots[1].path, "b.png");
  EXPECT_EQ(cl.pixelFormat, 565);
  EXPECT_TRUE(cl.autoplay);
  EXPECT_EQ(cl.autoplaySeed, 7u);
  EXPECT_EQ(cl.start, "main.txt:label");
  EXPECT_EQ(cl.gameDir, "game");
  EXPECT_EQ(cl.renderer, platform::RendererChoice::kSoftware);
}

TEST(CommandLine, BadUsageIsAnError) {
  for (std::vector<const char*> args : std::vector<std::vector<const char*>>{
           {"--bogus"}, {"--frames"}, {"--frames", "x"}, {"--pixel-format", "24"}, {"--renderer", "opengl"}, {"--screenshot", "nope"}, {"a", "b"}}) {
    CommandLine cl;
    std::string e;
    EXPECT_EQ(Parse(args, cl, e), ParseResult::Error) << args[0];
    EXPECT_FALSE(e.empty());
  }
}

}  // namespace
