// Plays the built demo headless: through the whole story with clicks, and from a chapter start
// in each pixel format, checking the variables at the end, the pictures on screen, and that no
// error box or crash happens on the way.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/png_writer.h"
#include "support/run_process.h"

using testsupport::BuiltProgram;
using testsupport::RunProcess;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;

const std::string kDemo = std::string(TSUMUGI_BINARY_DIR) + "/demo";
const std::string kAssets = std::string(TSUMUGI_BINARY_DIR) + "/game/demo/assets/Pict";

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The demo is copied so that its sys/ and save/ folders start empty in every run.
struct DemoRun {
  TempDir dir;
  testsupport::ProcessResult result;
  std::string game() const { return dir.file("game"); }

  DemoRun() { testsupport::CopyBuiltDemo(dir.file("game")); }
  void play(std::vector<std::string> args) {
    args.insert(args.begin(), "--headless");
    args.push_back(game());
    result = RunProcess(BuiltProgram("src/tsumugi"), args);
  }
  std::map<std::string, std::string> vars() const {
    std::map<std::string, std::string> v;
    std::istringstream in(readFile(dir.file("vars.txt")));
    for (std::string line; std::getline(in, line);) {
      size_t eq = line.find('=');
      if (eq != std::string::npos) v[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return v;
  }
  void expectClean() const {
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err.find("messagebox: ERROR"), std::string::npos) << result.err;
  }
};

// Clicks every `period` frames, alternating between two points; the pointer moves there two
// frames before, so a choice under it is hovered when the click comes.
std::string clicks(int frames, int period, int x1, int y1, int x2, int y2) {
  std::ostringstream out;
  for (int f = 30, k = 0; f < frames; f += period, ++k) {
    int x = k % 2 ? x2 : x1, y = k % 2 ? y2 : y1;
    out << f - 2 << " move " << x << ' ' << y << '\n' << f << " click " << x << ' ' << y << '\n';
  }
  return out.str();
}

// A screenshot read back as rows of R, G, B.
struct Png {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> rgb;
  bool load(const std::string& path) { return platform::readPngRgb(path, width, height, rgb); }
  const uint8_t* at(int x, int y) const { return &rgb[(size_t(y) * width + x) * 3]; }
};

// The generated picture's colour (R, G, B) at a point.
std::array<int, 3> pictureColour(const std::string& name, int x, int y) {
  std::string d = readFile(kAssets + "/" + name);
  if (d.size() < 54) return {-1, -1, -1};
  int w = int(uint8_t(d[18])) | int(uint8_t(d[19])) << 8, h = int(uint8_t(d[22])) | int(uint8_t(d[23])) << 8;
  if (x < 0 || y < 0 || x >= w || y >= h) return {-1, -1, -1};
  size_t row = (size_t(w) * 3 + 3) & ~size_t(3), p = 54 + row * (h - 1 - y) + 3 * x;
  if (p + 3 > d.size()) return {-1, -1, -1};
  return {uint8_t(d[p + 2]), uint8_t(d[p + 1]), uint8_t(d[p])};
}

TEST(DemoPlay, WholeStoryEndsWithTheExpectedVariables) {
  // Clicks alternate between the text choices' second line ("川沿いを歩く": the lines are 20
  // pixels high, 13 apart, from 40 + 13 below the window top at 386, so y 472–492) and the
  // station of the picture choice (400, 300): every page wait and every choice is answered.
  DemoRun run;
  std::ofstream(run.dir.file("input.txt")) << clicks(20000, 12, 400, 482, 400, 300);
  run.play({"--start", "main.txt", "--frames", "20000", "--input", run.dir.file("input.txt"), "--dump-vars", run.dir.file("vars.txt")});
  run.expectClean();
  auto v = run.vars();
  EXPECT_EQ(v["G_clear"], "1") << "the ending was reached";
  EXPECT_EQ(v["night_seen"], "1") << "JumpR into night.txt came back";
  for (const char* flag : {"G_scene1", "G_scene2", "G_scene3"}) EXPECT_EQ(v[flag], "1") << flag;
  EXPECT_EQ(v["calc"], "3");
  EXPECT_EQ(v["loop_i"], "3");
  EXPECT_EQ(v["days"], "7");
  EXPECT_EQ(std::stoi(v["f_walk"]) + std::stoi(v["f_rest"]), 1) << "exactly one way of the text choice";
  EXPECT_EQ(std::stoi(v["love_tsumugi"]) + std::stoi(v["love_hiyori"]), 10 + 5 * std::stoi(v["f_promise"]));
  EXPECT_NE(v["place"], "0") << "one of the three ways of the picture choice";
  EXPECT_EQ(v["f_promise"], "1") << "the promise is the first way of the second text choice";
  EXPECT_EQ(v["ending_no"], "1");
  EXPECT_EQ(v["G_ending1"], "1");
  EXPECT_EQ(v["G_playcount"], "1");
}

TEST(DemoPlay, ChapterPicturesShowInEveryPixelFormat) {
  // Early in the night chapter, after its Circle transition: points of the room that no
  // character, window or weather covers.
  const int points[][2] = {{520, 40}, {50, 50}, {760, 300}, {470, 360}, {20, 250}};
  for (const std::vector<std::string>& format : {std::vector<std::string>{"--pixel-format", "8888"},
                                                 std::vector<std::string>{"--pixel-format", "565"},
                                                 std::vector<std::string>{"/USEDIB"}}) {
    DemoRun run;
    std::vector<std::string> args = format;
    for (const char* a : {"--start", "night.txt:night_start", "--frames", "200"}) args.push_back(a);
    args.push_back("--screenshot");
    args.push_back("180:" + run.dir.file("room.png"));
    run.play(args);
    run.expectClean();
    Png shot;
    ASSERT_TRUE(shot.load(run.dir.file("room.png"))) << format[0];
    ASSERT_EQ(shot.width, 800);
    ASSERT_EQ(shot.height, 600);
    for (auto& p : points) {
      auto want = pictureColour("bg_room_night.bmp", p[0], p[1]);
      const uint8_t* got = shot.at(p[0], p[1]);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(got[k], want[k], 10) << format[0] << " at (" << p[0] << ", " << p[1] << ") channel " << k;
    }
    // Not one flat colour: the sky, the lamp and the wall all differ.
    std::map<int, int> colours;
    for (int y = 0; y < 600; y += 20)
      for (int x = 0; x < 800; x += 20) colours[shot.at(x, y)[0] << 16 | shot.at(x, y)[1] << 8 | shot.at(x, y)[2]]++;
    EXPECT_GT(colours.size(), 50u) << format[0];
  }
}

TEST(DemoPlay, TheLettersAreWrittenOnTheirPaper) {
  // The old letter of the rainy night and the letter of the second ending: once typed, their
  // brown text stands on the paper picture at the window's place (drawn with a little
  // transparency over the scene), three lines and no more.
  for (const char* label : {"night.txt:letter", "main.txt:second_letter"}) {
    DemoRun run;
    run.play({"--start", label, "--frames", "160", "--screenshot", "150:" + run.dir.file("letter.png")});
    run.expectClean();
    Png shot;
    ASSERT_TRUE(shot.load(run.dir.file("letter.png"))) << label;
    const int paperX = 14, paperY = 386;
    for (auto [x, y] : {std::pair{300, 570}, {700, 545}, {740, 420}, {60, 400}}) {
      auto want = pictureColour("WIN1.BMP", x - paperX, y - paperY);
      const uint8_t* got = shot.at(x, y);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(got[k], want[k], 30) << label << ": paper at (" << x << ", " << y << ") channel " << k;
    }
    // The lines of the letter in its ink colour (80, 50, 30).
    for (int line = 0; line < 4; ++line) {
      int ink = 0;
      for (int y = paperY + 53 + 33 * line; y < paperY + 73 + 33 * line; ++y)
        for (int x = 40; x < 700; ++x) {
          const uint8_t* p = shot.at(x, y);
          ink += std::abs(p[0] - 80) < 20 && std::abs(p[1] - 50) < 20 && std::abs(p[2] - 30) < 20;
        }
      if (line < 3)
        EXPECT_GT(ink, 40) << label << " line " << line;
      else
        EXPECT_LT(ink, 5) << label << ": a fourth line";
    }
  }
}

}  // namespace

namespace {

// The share of sampled points above the message window that differ by more than a few levels.
double Differing(const Png& a, const Png& b) {
  int differ = 0, all = 0;
  for (int y = 4; y < 380; y += 12) {
    for (int x = 4; x < 800; x += 12) {
      ++all;
      const uint8_t *p = a.at(x, y), *q = b.at(x, y);
      if (std::abs(p[0] - q[0]) > 12 || std::abs(p[1] - q[1]) > 12 || std::abs(p[2] - q[2]) > 12) ++differ;
    }
  }
  return double(differ) / all;
}

TEST(DemoPlay, TheDemosTransitionsAndEffectsShowFramesBetweenTheirPictures) {
  // One of each kind, started at the demo's labels: a geometric transition (Zoom) followed, once
  // its page is read, by an effect (Rotate), distorting ones (Whirl, Water), mask-driven ones
  // (Circle, from the edge and from the centre) and a tile pattern, so every chapter has one. Every frame of the run is shot; some frame must differ from both the picture before
  // the run and the one it settles on.
  struct Case {
    const char* label;
    const char* what;
    int first, last;  // frames: before the run starts, after it has settled
    const char* input;
    bool effect;  // ends on the picture it started from
  };
  for (const Case& c : {Case{"main.txt:go_shrine", "Zoom", 1, 41, "", false},
                        Case{"main.txt:go_shrine", "Rotate", 42, 94, "36 click 400 300\n40 click 400 300\n", true},
                        Case{"main.txt:go_sea", "Whirl", 1, 49, "", false},
                        Case{"night.txt:night_start", "Circle", 1, 73, "", false},
                        Case{"main.txt:riverbank", "Circle from the centre", 1, 73, "", false},
                        Case{"main.txt:scene_snow", "Water", 1, 73, "", false},
                        Case{"main.txt:ending_spring", "Pattern", 1, 73, "", false}}) {
    DemoRun run;
    std::vector<std::string> args{"--start", c.label, "--frames", std::to_string(c.last + 1)};
    if (c.input[0]) {
      std::ofstream(run.dir.file("input.txt")) << c.input;
      args.insert(args.end(), {"--input", run.dir.file("input.txt")});
    }
    // Every fourth frame: a run of 18 frames or more shows several.
    for (int f = c.first; f <= c.last; f += 4) {
      args.push_back("--screenshot");
      args.push_back(std::to_string(f) + ":" + run.dir.file(std::to_string(f) + ".png"));
    }
    run.play(args);
    run.expectClean();
    Png before, after;
    ASSERT_TRUE(before.load(run.dir.file(std::to_string(c.first) + ".png"))) << c.what;
    ASSERT_TRUE(after.load(run.dir.file(std::to_string(c.last) + ".png"))) << c.what;
    if (!c.effect) { EXPECT_GT(Differing(before, after), 0.05) << c.what << ": the run changed nothing"; }
    double best = 0;
    for (int f = c.first + 4; f < c.last; f += 4) {
      Png shot;
      ASSERT_TRUE(shot.load(run.dir.file(std::to_string(f) + ".png"))) << c.what << " frame " << f;
      best = std::max(best, std::min(Differing(shot, before), Differing(shot, after)));
    }
    EXPECT_GT(best, 0.05) << c.what << ": no frame between the pictures";
  }
}

TEST(DemoPlay, TheEndingMoviePlaysToItsEnd) {
  // Autoplay does not click while the scene waits for the movie: it runs its four seconds,
  // which SyncStart/SyncEnd measure around MoviePlay.
  DemoRun run;
  std::vector<std::string> args{"--start", "main.txt:ending_merge", "--autoplay", "--frames", "500", "--dump-vars",
                                run.dir.file("vars.txt")};
  for (int f = 20; f < 500; f += 20) args.insert(args.end(), {"--screenshot", std::to_string(f) + ":" + run.dir.file(std::to_string(f) + ".png")});
  run.play(args);
  run.expectClean();
  auto v = run.vars();
  EXPECT_NEAR(std::stoi(v["sync_ms"]), 4000, 200);
  EXPECT_EQ(v["G_clear"], "1");
  // Frames of the movie: the night sky at the top left and the moon, for the four seconds
  // (shots 20 frames apart: five or six of them) and not before or after.
  int movieShots = 0;
  for (int f = 20; f < 500; f += 20) {
    Png shot;
    if (!shot.load(run.dir.file(std::to_string(f) + ".png"))) break;  // the story was over
    const uint8_t* sky = shot.at(20, 20);
    const uint8_t* moon = shot.at(160, 118);
    if (sky[0] + sky[1] + sky[2] < 150 && sky[2] > sky[0] && moon[0] + moon[1] + moon[2] > 550) ++movieShots;
  }
  EXPECT_GE(movieShots, 5);
  EXPECT_LE(movieShots, 7);
}

}  // namespace
