// The demo's extra screens: before any play every gallery thumbnail and recollection entry is
// locked; after the whole story has been played (and the engine restarted) they are unlocked,
// and a recollection entry replays its chapter and comes back to the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/run_process.h"
#include "support/test_game.h"

using testsupport::Colour;
using testsupport::Picture;

namespace {

namespace fs = std::filesystem;

// The demo copied, so that its sys/ folder starts empty.
struct Demo {
  testsupport::TempDir dir;
  Demo() { testsupport::CopyBuiltDemo(dir.file("game")); }
  testsupport::ProcessResult Play(const std::string& input, std::vector<std::string> args) {
    std::ofstream(dir.file("input.txt")) << input;
    args.insert(args.begin(), {"--headless", "--input", dir.file("input.txt")});
    args.push_back(dir.file("game"));
    return testsupport::RunProcess(testsupport::BuiltProgram("src/tsumugi"), args);
  }
};

// Clicks every 12 frames from frame `from` to `to`, alternating between the two points.
std::string Clicks(int from, int to, int x1, int y1, int x2, int y2) {
  std::ostringstream out;
  for (int f = from, k = 0; f < to; f += 12, ++k)
    out << f - 2 << " move " << (k % 2 ? x2 : x1) << ' ' << (k % 2 ? y2 : y1) << '\n'
        << f << " click " << (k % 2 ? x2 : x1) << ' ' << (k % 2 ? y2 : y1) << '\n';
  return out.str();
}

constexpr int kTitleReady = 360;
// Thumbnail and entry centres, and the slots the demo's tables fill.
const int kThumbnails[9][2] = {{180, 193}, {400, 193}, {620, 193}, {180, 353}, {400, 353},
                               {620, 353}, {180, 513}, {400, 513}, {620, 513}};
constexpr int kCgEntries = 8;
const int kSceneEntries[3][2] = {{250, 150}, {434, 150}, {618, 150}};

struct Screens {
  Picture gallery, recollection, afterReplay;
  std::map<std::string, int> vars;
};

// From the title: the gallery, then the recollection; with `replay`, its second entry (the
// night chapter) is clicked through to its end.
Screens OpenScreens(Demo& demo, bool replay) {
  const int t = kTitleReady;
  std::ostringstream in;
  in << t << " click 120 545\n" << t + 25 << " move 10 300\n" << t + 35 << " rclick 10 300\n"
     << t + 70 << " click 310 545\n" << t + 90 << " move 10 300\n";
  int frames = t + 101;
  if (replay) {
    in << t + 105 << " click 434 150\n" << Clicks(t + 140, t + 1700, 600, 470, 700, 90) << t + 1760 << " move 10 300\n";
    frames = t + 1800;
  }
  auto r = demo.Play(in.str(), {"--frames", std::to_string(frames), "--screenshot",
                                std::to_string(t + 30) + ":" + demo.dir.file("cg.png"), "--screenshot",
                                std::to_string(t + 100) + ":" + demo.dir.file("scene.png"), "--screenshot",
                                std::to_string(frames - 1) + ":" + demo.dir.file("end.png"), "--dump-vars",
                                demo.dir.file("vars.txt")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("messagebox: ERROR"), std::string::npos) << r.err;
  Screens s;
  EXPECT_TRUE(testsupport::ReadPng(demo.dir.file("cg.png"), s.gallery));
  EXPECT_TRUE(testsupport::ReadPng(demo.dir.file("scene.png"), s.recollection));
  EXPECT_TRUE(testsupport::ReadPng(demo.dir.file("end.png"), s.afterReplay));
  s.vars = testsupport::ReadVariables(demo.dir.file("vars.txt"));
  return s;
}

TEST(DemoExtras, TheStoryUnlocksTheGalleryAndTheRecollectionAndAReplayComesBack) {
  Demo demo;
  const Screens before = OpenScreens(demo, false);
  // The whole story with clicks that answer every page and choice (and, at its end, the
  // title's quit button, which ends the run).
  auto story = demo.Play(Clicks(30, 9000, 400, 482, 400, 300), {"--start", "main.txt", "--frames", "9000"});
  ASSERT_EQ(story.exitCode, 0) << story.err;
  Screens after = OpenScreens(demo, true);
  for (int i = 0; i < 9; ++i) {
    const int x = kThumbnails[i][0], y = kThumbnails[i][1];
    const bool same = before.gallery.At(x, y) == after.gallery.At(x, y);
    EXPECT_EQ(same, i >= kCgEntries) << "thumbnail " << i << (i < kCgEntries ? " stayed locked" : " (empty) changed");
  }
  for (const auto& e : kSceneEntries)
    EXPECT_NE(before.recollection.At(e[0], e[1]), after.recollection.At(e[0], e[1])) << "entry at " << e[0];
  // The replay ended on the recollection page (its background where no entry is).
  EXPECT_EQ(after.afterReplay.At(100, 60), after.recollection.At(100, 60));
  EXPECT_EQ(after.afterReplay.At(434, 560), after.recollection.At(434, 560));
  EXPECT_EQ(after.vars["g_scene_mode"], 1);
  EXPECT_EQ(after.vars["g_scene_no"], 2);
}

}  // namespace
