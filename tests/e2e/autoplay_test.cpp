// The demo played through by the autoplayer, from the title to the end: in each pixel format,
// along every branch of its choices, with its music audible in the mix.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "support/run_process.h"
#include "support/test_game.h"

using testsupport::BuiltProgram;
using testsupport::Picture;
using testsupport::ReadPng;
using testsupport::RunProcess;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;

struct Autoplay {
  TempDir dir;
  testsupport::ProcessResult result;
  std::map<std::string, int> vars;

  // A fresh copy of the demo each run, so its sys/ and save/ start empty.
  void Play(std::vector<std::string> args) {
    testsupport::CopyBuiltDemo(dir.file("game"));
    std::vector<std::string> all{"--headless", "--frames", "40000", "--dump-vars", dir.file("vars.txt")};
    all.insert(all.end(), args.begin(), args.end());
    all.push_back(dir.file("game"));
    result = RunProcess(BuiltProgram("src/tsumugi"), all);
    vars = testsupport::ReadVariables(dir.file("vars.txt"));
  }
  void ExpectFinishedCleanly() const {
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err.find("messagebox:"), std::string::npos) << result.err;
    EXPECT_EQ(vars.at("G_clear"), 1) << "the ending was not reached";
    EXPECT_EQ(result.err.find("Shutdown after 40000 frames"), std::string::npos) << "the run never ended";
  }
};

// Distinct colours among a grid of samples: a real picture, not a flat fill.
size_t Colours(const Picture& p) {
  std::map<int, int> seen;
  for (int y = 0; y < p.height; y += 20)
    for (int x = 0; x < p.width; x += 20) {
      auto c = p.At(x, y);
      seen[c.r << 16 | c.g << 8 | c.b]++;
    }
  return seen.size();
}

TEST(Autoplay, PlaysTheDemoToItsEndInEveryPixelFormat) {
  for (std::vector<std::string> format : {std::vector<std::string>{"--pixel-format", "8888"},
                                          std::vector<std::string>{"--pixel-format", "565"},
                                          std::vector<std::string>{"/USEDIB"}}) {
    Autoplay run;
    // Frame 330: the title with its buttons; frame 700: the story under way.
    std::vector<std::string> args = format;
    args.insert(args.end(), {"--autoplay", "--verbose", "--screenshot", "330:" + run.dir.file("title.png"),
                             "--screenshot", "700:" + run.dir.file("story.png")});
    run.Play(args);
    run.ExpectFinishedCleanly();
    for (const char* shot : {"title.png", "story.png"}) {
      Picture p;
      ASSERT_TRUE(ReadPng(run.dir.file(shot), p)) << format[0] << " " << shot;
      EXPECT_GT(Colours(p), 40u) << format[0] << " " << shot;
    }
  }
}

// The share of half seconds from `from` on whose mix is louder than a quiet room.
double SoundingShare(const std::string& wavPath, double from) {
  std::ifstream in(wavPath, std::ios::binary);
  std::string wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t half = 22050, bytesPerFrame = 4;
  int sounding = 0, all = 0;
  for (size_t at = 44 + size_t(from * 44100) * bytesPerFrame; at + half * bytesPerFrame <= wav.size(); at += half * bytesPerFrame) {
    double sum = 0;
    for (size_t i = 0; i < half; i += 4) {
      int16_t lr[2];
      std::memcpy(lr, wav.data() + at + i * bytesPerFrame, 4);
      double mid = (lr[0] + lr[1]) / 2.0;
      sum += mid * mid;
    }
    ++all;
    sounding += std::sqrt(sum / (half / 4)) > 100;
  }
  return all ? double(sounding) / all : 0;
}

TEST(Autoplay, SeedsTakeEveryBranchOfEveryChoiceAndBothEndings) {
  // Seeds found to pick: walk, the sea and silence in the snow; rest, the shrine and silence;
  // rest, the station and the promise. The first choice without a seed makes the fourth way.
  std::map<std::string, int> ways;
  for (int seed : {0, 1, 3, 13}) {
    Autoplay run;
    const std::string what = "seed " + std::to_string(seed);
    run.Play({seed ? "--autoplay=" + std::to_string(seed) : "--autoplay", "--audio-out", run.dir.file("mix.wav")});
    run.ExpectFinishedCleanly();
    auto& v = run.vars;
    ways[v["f_walk"] ? "walk" : "rest"]++;
    ways["place " + std::to_string(v["place"])]++;
    ways["ending " + std::to_string(v["ending_no"])]++;
    EXPECT_EQ(v["f_walk"] + v["f_rest"], 1) << what;
    // What each way adds up to, and the ending that follows the promise.
    EXPECT_EQ(v["love_tsumugi"], 10 * v["f_walk"]) << what;
    EXPECT_EQ(v["love_hiyori"], 10 * v["f_rest"] + 5 * v["f_promise"]) << what;
    EXPECT_EQ(v["ending_no"], v["f_promise"] ? 1 : 2) << what;
    EXPECT_EQ(v["G_ending1"], v["ending_no"] == 1) << what;
    EXPECT_EQ(v["G_ending2"], v["ending_no"] == 2) << what;
    for (const char* seen : {"G_scene1", "G_scene2", "G_scene3", "night_seen"}) EXPECT_EQ(v[seen], 1) << what << " " << seen;
    EXPECT_EQ(v["calc"], 3) << what;
    EXPECT_EQ(v["loop_i"], 3) << what;
    // Music, effects and voices fill the story's mix; only the turns between scenes are quiet.
    EXPECT_GT(SoundingShare(run.dir.file("mix.wav"), 10), 0.8) << what;
  }
  for (const char* way : {"walk", "rest", "place 1", "place 2", "place 3", "ending 1", "ending 2"})
    EXPECT_GE(ways[way], 1) << way << " never taken";
}

TEST(Autoplay, TheMusicIsHeardInTheMix) {
  Autoplay run;
  run.Play({"--autoplay", "--audio-out", run.dir.file("mix.wav")});
  run.ExpectFinishedCleanly();
  std::ifstream in(run.dir.file("mix.wav"), std::ios::binary);
  std::string wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(wav.size(), 44u + 44100u * 4u * 10u) << "less than ten seconds mixed";
  // The title music plays from about frame 290 (9.7 s): one second from 12 s on is not silent.
  size_t from = 44 + static_cast<size_t>(12 * 44100) * 4, to = from + 44100 * 4;
  int peak = 0;
  for (size_t i = from; i + 1 < to && i + 1 < wav.size(); i += 2) {
    int16_t s;
    std::memcpy(&s, wav.data() + i, 2);
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  }
  EXPECT_GT(peak, 1000);
}

}  // namespace
