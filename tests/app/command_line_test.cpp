// Command-line switches and options.
#include <gtest/gtest.h>

#include <vector>

#include "app/command_line.h"

namespace {

// The program name goes in at index 0, as in a real argv, so a case lists only what follows it.
// The vector is taken by value: the insert changes a copy, and the callers can still print their
// own args afterwards.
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
    // The result is not checked, because the table mixes accepted and unknown switches; only the
    // flag counts here.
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
  // Both spellings of the option append to one list in command-line order, so "10:a.png" is entry
  // 0 and "=20:b.png" entry 1. The size is asserted because entry 1 is read next.
  ASSERT_EQ(cl.screenshots.size(), 2u);
  EXPECT_EQ(cl.screenshots[1].frame, 20u);
  EXPECT_EQ(cl.screenshots[1].path, "b.png");
  EXPECT_EQ(cl.pixelFormat, 565);
  EXPECT_TRUE(cl.autoplay);
  // One option gives two results: "--autoplay=7" turns autoplay on and carries the seed 7.
  EXPECT_EQ(cl.autoplaySeed, 7u);
  EXPECT_EQ(cl.start, "main.txt:label");
  // A bare word that is no option's value becomes the game folder; a second one is an error, see
  // BadUsageIsAnError.
  EXPECT_EQ(cl.gameDir, "game");
  EXPECT_EQ(cl.renderer, platform::RendererChoice::kSoftware);
}

TEST(CommandLine, ScreenshotAtAScriptLine) {
  struct Case {
    const char* value;
    bool ok;
    // These defaults let a refused row give only its text and false; the fields are compared only
    // when ok is true.
    const char* script = "";
    int32_t line = 0;
    uint64_t frames = 0;
    const char* path = "";
  } cases[] = {
      {"main.txt:442:a.png", true, "main.txt", 442, 0, "a.png"},
      {"night.txt:14+30:/tmp/x:y.png", true, "night.txt", 14, 30, "/tmp/x:y.png"},  // the path keeps its colons
      {"main.txt:1+0:b.png", true, "main.txt", 1, 0, "b.png"},
      {"main.txt:0:a.png", false},      // lines count from 1
      {"main.txt:-3:a.png", false},
      {"main.txt:+3:a.png", false},     // no line
      {"main.txt:5+:a.png", false},     // no frame count after the plus
      {"main.txt:5+-1:a.png", false},
      {"main.txt:5+2+1:a.png", false},
      {"main.txt:x:a.png", false},
      {"main.txt: 5:a.png", false},
      {"main.txt:5", false},            // no path
      {"main.txt:5:", false},
      {":5:a.png", false},              // no script
      {"main.txt", false},
  };
  for (const Case& c : cases) {
    CommandLine cl;
    std::string e;
    const ParseResult r = Parse({"--screenshot-line", c.value}, cl, e);
    if (!c.ok) {
      EXPECT_EQ(r, ParseResult::Error) << c.value;
      // Every refusal must quote the expected form, whichever part of the value was bad.
      EXPECT_NE(e.find("SCRIPT:LINE[+FRAMES]:PATH"), std::string::npos) << e;
      continue;
    }
    ASSERT_EQ(r, ParseResult::Ok) << c.value << ": " << e;
    ASSERT_EQ(cl.lineScreenshots.size(), 1u) << c.value;
    EXPECT_EQ(cl.lineScreenshots[0].script, c.script) << c.value;
    EXPECT_EQ(cl.lineScreenshots[0].line, c.line) << c.value;
    // Without a "+" part the count is 0, the same as an explicit "+0".
    EXPECT_EQ(cl.lineScreenshots[0].frames, c.frames) << c.value;
    EXPECT_EQ(cl.lineScreenshots[0].path, c.path) << c.value;
  }
  // Repeatable, in the = form too, beside the frame-numbered screenshots.
  CommandLine cl;
  std::string e;
  ASSERT_EQ(Parse({"--screenshot-line=main.txt:3:a.png", "--screenshot", "9:b.png", "--screenshot-line", "night.txt:4+2:c.png"}, cl, e),
            ParseResult::Ok)
      << e;
  ASSERT_EQ(cl.lineScreenshots.size(), 2u);
  EXPECT_EQ(cl.lineScreenshots[1].path, "c.png");
  // The two options fill separate lists, so the "9:b.png" between the line screenshots does not
  // count among them.
  EXPECT_EQ(cl.screenshots.size(), 1u);
  EXPECT_EQ(Parse({"--screenshot-line"}, cl, e), ParseResult::Error);
}

TEST(CommandLine, BadUsageIsAnError) {
  for (std::vector<const char*> args : std::vector<std::vector<const char*>>{
           {"--bogus"}, {"--frames"}, {"--frames", "x"}, {"--pixel-format", "24"}, {"--renderer", "opengl"}, {"--screenshot", "nope"}, {"a", "b"}}) {
    CommandLine cl;
    std::string e;
    // Each row fails for its own reason: unknown switch, missing value, not a number, unsupported
    // depth, unknown renderer, screenshot without a frame, two folders.
    EXPECT_EQ(Parse(args, cl, e), ParseResult::Error) << args[0];
    EXPECT_FALSE(e.empty());
  }
}

}  // namespace
