// Rain, snow and falling leaves end to end: small games started headless, their screenshots
// checked for drops, flakes and leaves over a plain background, the weather mask, stopping and
// the same frames on every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::TempDir;
using testsupport::TestGame;

namespace {

constexpr Colour kGrey{50, 60, 70};
constexpr int kSkyBottom = 360;  // the message window lies below; checks stay above it

// A grey background, a message window picture, a white flake and three red sakura sheets.
void AddPictures(TestGame& g) {
  g.AddSolidPicture("grey.bmp", 800, 600, kGrey);
  g.AddSolidPicture("win.bmp", 800, 150, Colour{40, 40, 40});
  g.AddSolidPicture("yuki.bmp", 16, 16, Colour{255, 255, 255});
  for (const char* name : {"sakura00.bmp", "sakura01.bmp", "sakura02.bmp"})
    g.AddSolidPicture(name, 48 * 8, 48, Colour{220, 30, 40});
  // Left half white: the weather behind the threshold is hidden there.
  g.AddPicture("mask.bmp", 800, 600, [](int x, int) { return x < 400 ? Colour{255, 255, 255} : Colour{0, 0, 0}; });
}

std::string Script(const std::string& weather) {
  return "<WinImage win.bmp>\n<BgSet grey.bmp>\n<UpDate Normal>\n" + weather + "\n<KW>\n#\n";
}

struct Shots {
  std::vector<Picture> shots;
  std::vector<std::string> files;
};

// Runs the game to the last frame asked for, with a screenshot at each.
Shots RunShots(TestGame& g, const std::vector<int>& frames, const std::string& input = "",
               const std::string& tag = "") {
  std::vector<std::string> args{"--start", "main.txt", "--frames", std::to_string(frames.back() + 1)};
  Shots run;
  for (int f : frames) {
    run.files.push_back(g.File(tag + "shot" + std::to_string(f) + ".png"));
    args.push_back("--screenshot");
    args.push_back(std::to_string(f) + ":" + run.files.back());
  }
  if (!input.empty()) {
    std::ofstream(g.File("input.txt")) << input;
    args.push_back("--input");
    args.push_back(g.File("input.txt"));
  }
  auto r = g.Run(args);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const std::string& f : run.files) {
    Picture p;
    EXPECT_TRUE(ReadPng(f, p)) << f << " " << r.err;
    run.shots.push_back(p);
  }
  return run;
}

struct Changes {
  int left = 0, right = 0;  // pixels unlike the background, left and right of x = 400
  int darker = 0;           // of them, darker than the background in some channel
  int reddish = 0;          // of them, with more red than green and blue (leaves)
  int lit = 0;              // of them, lighter by more than a blend's rounding in every channel
};

Changes Compare(const Picture& p) {
  Changes c;
  for (int y = 0; y < kSkyBottom; ++y)
    for (int x = 0; x < 800; ++x) {
      const Colour v = p.At(x, y);
      if (v == kGrey) continue;
      (x < 400 ? c.left : c.right)++;
      if (v.r < kGrey.r || v.g < kGrey.g || v.b < kGrey.b) c.darker++;
      if (v.r > v.g + 40 && v.r > v.b + 40) c.reddish++;
      if (v.r > kGrey.r + 8 && v.g > kGrey.g + 8 && v.b > kGrey.b + 8) c.lit++;
    }
  return c;
}

bool SamePixels(const Picture& a, const Picture& b) { return a.rgb == b.rgb; }

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(WeatherE2E, RainLightensThePictureOnlyWhereDropsFallAndTheSameRunGivesTheSameFrames) {
  TestGame g;
  AddPictures(g);
  g.AddScript("main.txt", Script("<RainPow 300>\n<RainSpeed 64>\n<Rain on>"));
  ASSERT_EQ(g.Build(), "");
  Shots first = RunShots(g, {30, 34}, "", "a");
  ASSERT_EQ(first.shots.size(), 2u);
  for (const Picture& p : first.shots) {
    const Changes c = Compare(p);
    EXPECT_GT(c.left + c.right, 200) << "drops on the picture";
    EXPECT_LT(c.left + c.right, 800 * kSkyBottom / 5) << "lines, not a wash";
    EXPECT_EQ(c.darker, 0) << "drops only lighten, towards white";
  }
  EXPECT_FALSE(SamePixels(first.shots[0], first.shots[1])) << "the drops move between frames";
  Shots second = RunShots(g, {30, 34}, "", "b");
  for (size_t i = 0; i < first.files.size(); ++i)
    EXPECT_EQ(Bytes(first.files[i]), Bytes(second.files[i])) << "frame " << i << " differs between runs";
}

TEST(WeatherE2E, TheMaskHidesEveryDropBehindTheThreshold) {
  TestGame g;
  AddPictures(g);
  // The script's rain puts its threshold behind the whole world: every drop is masked.
  g.AddScript("main.txt", Script("<WeatherMask mask.bmp>\n<RainPow 300>\n<Rain on>"));
  ASSERT_EQ(g.Build(), "");
  const Shots run = RunShots(g, {30});
  const Changes c = Compare(run.shots[0]);
  EXPECT_EQ(c.left, 0) << "no drop where the mask is set";
  EXPECT_GT(c.right, 100) << "drops where it is not";
}

TEST(WeatherE2E, SnowAndLeavesAppearAndMove) {
  struct Case {
    const char* weather;
    bool red;
    int frame;
  };
  // Both start above the view and drift down slowly: flakes reach it after a few seconds,
  // leaves (half the fall) later.
  const Case cases[] = {{"<SnowPow 200>\n<Snow on>", false, 240}, {"<LeafPow 200>\n<Leaf on,0,0>", true, 450}};
  for (const Case& k : cases) {
    TestGame g;
    AddPictures(g);
    g.AddScript("main.txt", Script(k.weather));
    ASSERT_EQ(g.Build(), "");
    const Shots run = RunShots(g, {k.frame, k.frame + 6});
    for (const Picture& p : run.shots) {
      const Changes c = Compare(p);
      EXPECT_GT(c.left + c.right, 100) << k.weather;
      if (k.red) { EXPECT_GT(c.reddish, 100) << "sakura pictures drawn"; }
      if (!k.red) { EXPECT_EQ(c.darker, 0) << "flakes add light"; }
    }
    EXPECT_FALSE(SamePixels(run.shots[0], run.shots[1])) << k.weather << " moves between frames";
  }
}

// Flakes and leaves, near the camera or not, keep off the message text: every pixel of the
// page's glyphs is the same with the weather falling as without it.
TEST(WeatherE2E, FlakesAndLeavesAreNeverDrawnOverTheMessageText) {
  const std::string page = "<WinImage win.bmp>\n<BgSet grey.bmp>\n<UpDate Normal>\n<CameraPosition 0,3,-1>\n";
  const std::string text = "ああああああああああああああああああああああああ<CR>\nいいいいいいいいいいいいいいいいいいいいいいいい<KW>\n#\n";
  struct Case {
    const char* weather;
    int frame;
  } cases[] = {{"<SnowPow 3000>\n<Snow on>\n", 240}, {"<LeafPow 3000>\n<Leaf on,10,0>\n", 300}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.weather);
    TestGame plain, falling;
    for (TestGame* g : {&plain, &falling}) {
      AddPictures(*g);
      g->AddScript("main.txt", page + (g == &falling ? k.weather : "") + text);
      ASSERT_EQ(g->Build(), "");
    }
    const Picture still = RunShots(plain, {k.frame}).shots[0];
    const Picture shot = RunShots(falling, {k.frame}).shots[0];
    // The page's glyphs: light on the window (the novel window over the whole picture).
    int glyphs = 0, covered = 0, weatherElsewhere = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        const Colour c = still.At(x, y);
        const bool glyph = c.r + c.g + c.b > 3 * 150;
        glyphs += glyph;
        (glyph ? covered : weatherElsewhere) += !(shot.At(x, y) == c);
      }
    ASSERT_GT(glyphs, 2000) << "the page's text";
    EXPECT_GT(weatherElsewhere, 500) << "the weather falls";
    EXPECT_EQ(covered, 0) << "glyph pixels under the weather";
  }
}

TEST(WeatherE2E, StoppingRestoresThePlainScene) {
  TestGame g;
  AddPictures(g);
  g.AddScript("main.txt",
              "<WinImage win.bmp>\n<BgSet grey.bmp>\n<UpDate Normal>\n<RainPow 300>\n<Rain on>\n<SnowPow 100>\n"
              "<Snow on>\n<LeafPow 50>\n<Leaf on,0,2>\n<KW>\n<Rain off>\n<Snow off>\n<Leaf off>\n<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  const Shots run = RunShots(g, {25, 45}, "30 click 400 300\n");
  EXPECT_GT(Compare(run.shots[0]).left + Compare(run.shots[0]).right, 100) << "weather before the click";
  const Changes after = Compare(run.shots[1]);
  EXPECT_EQ(after.left + after.right, 0) << "the plain background once all three stop";
}

TEST(WeatherE2E, NoDropIsDrawnWhileATransitionRunsAndTheRainComesBackAfterIt) {
  TestGame g;
  AddPictures(g);
  // A cross-fade of about 2.8 s from the grey picture to itself: only drops could change it.
  g.AddScript("main.txt", Script("<RainPow 300>\n<Rain on>\n<BgSet grey.bmp>\n<UpDate Cross,3000>"));
  ASSERT_EQ(g.Build(), "");
  const Shots run = RunShots(g, {40, 60, 150});
  // The fade of a picture to itself may round a level off; a drop lightens by about 50.
  for (int i : {0, 1}) EXPECT_EQ(Compare(run.shots[i]).lit, 0) << "frame " << (i ? 60 : 40);
  EXPECT_GT(Compare(run.shots[2]).lit, 200);
}

// The demo's rain, snow and sakura scenes: between two frames a little apart the weather moves,
// and the night's rain falls only in the window the mask leaves open.
TEST(WeatherE2E, TheDemoScenesShowTheirWeather) {
  struct Case {
    const char* start;
    const char* input;
    int frame;
    int minChanged;
    bool onlyInWindow;
  };
  const Case cases[] = {
      {"night.txt:night_start", "", 150, 100, true},
      {"main.txt:scene_snow", "90 click 400 300\n", 500, 200, false},
      {"main.txt:riverbank", "", 300, 20, false},
  };
  for (const Case& k : cases) {
    TempDir dir;
    testsupport::CopyBuiltDemo(dir.file("game"));
    std::ofstream(dir.file("input.txt")) << k.input;
    const std::string a = dir.file("a.png"), b = dir.file("b.png");
    auto r = testsupport::RunProcess(testsupport::BuiltProgram("src/tsumugi"),
                                     {"--headless", "--start", k.start, "--input", dir.file("input.txt"), "--frames",
                                      std::to_string(k.frame + 3), "--screenshot", std::to_string(k.frame) + ":" + a,
                                      "--screenshot", std::to_string(k.frame + 2) + ":" + b, dir.file("game")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Picture pa, pb;
    ASSERT_TRUE(ReadPng(a, pa) && ReadPng(b, pb)) << k.start;
    int changed = 0, outside = 0;
    // Above the page-wait icon, which blinks on its own.
    for (int y = 0; y < 540; ++y)
      for (int x = 0; x < 800; ++x) {
        if (pa.At(x, y) == pb.At(x, y)) continue;
        ++changed;
        if (x < 430 || x > 740 || y < 80 || y > 340) ++outside;
      }
    EXPECT_GE(changed, k.minChanged) << k.start;
    if (k.onlyInWindow) { EXPECT_EQ(outside, 0) << k.start << ": rain only through the window"; }
  }
}

}  // namespace
