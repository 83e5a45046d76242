// The interpreter inside the engine: a small game packed with tsumugi-arc, run headless from
// main.txt, its variables dumped at exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "support/run_process.h"

using testsupport::BuiltProgram;
using testsupport::RunProcess;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;

// Missing parent folders are made first, so a caller can name a file in a folder that does not
// exist yet. Binary mode keeps each \r\n as written, and the temporary stream closes at the end of
// the statement, so the bytes are on disk before the packer reads them.
void writeFile(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Splits each line at its first "=" and skips lines without one. A missing dump gives an empty
// map, so the checks then compare against empty strings and fail.
std::map<std::string, std::string> readVars(const std::string& path) {
  std::ifstream in(path);
  std::map<std::string, std::string> vars;
  for (std::string line; std::getline(in, line);) {
    size_t eq = line.find('=');
    if (eq != std::string::npos) vars[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return vars;
}

TEST(ScriptRun, VariablesJumpsAndCallsAcrossFiles) {
  TempDir dir;
  writeFile(dir.file("s/num.csv"),
            "name,initial,min,max\r\na,0,-1000,1000\r\nb,0,0,100\r\nflag,0,0,1\r\nr,0,0,100\r\n"
            "big,-2147483648,-2147483648,2147483647\r\nG_seen,0,0,1\r\ng_scene_mode,5,0,9\r\nafter,0,0,9\r\n");
  for (const char* table : {"iconlist.csv", "highlight.csv", "name_plate.csv", "bgm.csv", "scene.csv", "cg.csv", "name.csv"}) {
    writeFile(dir.file(std::string("s/") + table), "x\r\n");
  }
  // a goes 2, 42, then -58 in sub.txt and 942 after the return, which together with b=7 makes the
  // If jump to done. The call writes Sub.txt while the file is sub.txt, so the lookup must ignore
  // letter case.
  writeFile(dir.file("s/main.txt"),
            "// arithmetic, a call into another file and back, conditions\r\n"
            "<Mov a, 2><Mul a, 21>\r\n"
            "<JumpR sub, Sub.txt>\r\n"
            "<Add a, 1000><Rnd r, 1, 7><Mov flag, 5><Div big, -1>\r\n"
            "<If done, a=942, &, b=7><Mov b, 99>\r\n"
            "[done]\r\n"
            "<Mov G_seen, 1><Jump tail, tail.txt>\r\n");
  writeFile(dir.file("s/sub.txt"), "<Mov b, 1>\r\n[sub]\r\n<Sub a, 100><Mov b, 7><Return>\r\n");
  // The last file has no "#": running past its end ends the story like "#".
  writeFile(dir.file("s/tail.txt"), "<Mov after, 1>[tail]<Mov after, 3>");
  writeFile(dir.file("p/x.bmp"), "BM");
  writeFile(dir.file("b/x.ogg"), "OggS");
  writeFile(dir.file("e/x.wav"), "RIFF");
  const std::string arc = BuiltProgram("tools/arc/tsumugi-arc");
  fs::create_directories(dir.file("game"));
  for (auto [archive, folder] : {std::pair{"Script.arc", "s"}, {"Pict.arc", "p"}, {"Bgm.arc", "b"}, {"Se.arc", "e"}}) {
    auto packed = RunProcess(arc, {"pack", dir.file(std::string("game/") + archive), dir.file(folder)});
    ASSERT_EQ(packed.exitCode, 0) << packed.err;
  }
  auto run = RunProcess(BuiltProgram("src/tsumugi"),
                        {"--headless", "--frames", "30", "--start", "main.txt", "--dump-vars", dir.file("vars.txt")},
                        dir.file("game"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto vars = readVars(dir.file("vars.txt"));
  EXPECT_EQ(vars["a"], "942");   // 2 × 21 − 100 (in sub.txt) + 1000
  EXPECT_EQ(vars["b"], "7");     // the If jumped over <Mov b, 99>
  EXPECT_EQ(vars["r"], "6");     // 1 + 41 mod 6: the generator's first value in a fresh process
  EXPECT_EQ(vars["flag"], "1");  // clamped to its maximum
  // Dividing the smallest 32-bit value by -1 gives 2147483648, one more than an int holds; the
  // variable must keep its value and the run must not crash.
  EXPECT_EQ(vars["big"], "-2147483648");
  EXPECT_EQ(vars["G_seen"], "1");
  // The table starts it at 5 and no script line writes it, so the 0 comes from the engine's own
  // start.
  EXPECT_EQ(vars["g_scene_mode"], "0");  // a new game
  // The 3 is set by the very last command, which must still run with no line end or "#" behind it.
  EXPECT_EQ(vars["after"], "3");
}

}  // namespace
