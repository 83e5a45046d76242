// The demo played through by the autoplayer, from the title to the end: in each pixel format,
// along every branch of its choices, with its music audible in the mix.
#include <gtest/gtest.h>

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
    fs::copy(fs::path(TSUMUGI_BINARY_DIR) / "demo", dir.file("game"), fs::copy_options::recursive);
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

TEST(Autoplay, SeedsTakeEveryBranchOfEveryChoice) {
  // Seeds found to pick: walk and the third place; rest and the first; rest and the second.
  std::map<std::string, int> walk, rest, place;
  for (int seed : {1, 3, 13}) {
    Autoplay run;
    run.Play({"--autoplay=" + std::to_string(seed)});
    run.ExpectFinishedCleanly();
    walk[std::to_string(seed)] = run.vars["f_walk"];
    rest[std::to_string(seed)] = run.vars["f_rest"];
    place[std::to_string(run.vars["place"])]++;
    EXPECT_EQ(run.vars["f_walk"] + run.vars["f_rest"], 1) << "seed " << seed;
  }
  int walks = 0, rests = 0;
  for (auto& [seed, v] : walk) walks += v;
  for (auto& [seed, v] : rest) rests += v;
  EXPECT_GT(walks, 0);
  EXPECT_GT(rests, 0);
  for (const char* p : {"1", "2", "3"}) EXPECT_EQ(place.count(p), 1u) << "place " << p << " never chosen";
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
