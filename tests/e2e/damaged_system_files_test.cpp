// Damaged system files, end to end: a sys/system.dat one byte longer or shorter than the record
// and a sys/kidoku.dat two bytes short are kept aside (never overwritten), said once in a message
// box with its English gloss, and what can soundly be read of them is used.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/test_game.h"

using testsupport::ReadVariables;
using testsupport::TestGame;

namespace {

namespace fs = std::filesystem;

constexpr size_t kSystemDataSize = 26860;
constexpr size_t kTextSpeedOffset = 92;

// `page` counts the pages reached; G_clear is a global.
std::string Story(const char* name, int pages) {
  std::string s = "<WinImage win.bmp>\n<Mov G_clear,1>\n";
  for (int p = 1; p <= pages; ++p) s += "<Mov page," + std::to_string(p) + ">\n" + name + "のページ<KW>\n";
  return s + "#\n";
}

class DamagedSystemFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    game.AddSolidPicture("win.bmp", 800, 150, testsupport::Colour{40, 40, 40});
    game.AddVariable("page");
    game.AddVariable("G_clear");
    game.AddScript("a.txt", Story("えー", 4));
    game.AddScript("main.txt", Story("めいん", 4));
    game.AddScript("quiet.txt", "<WinImage win.bmp>\nしずか<KW>\n#\n");
    ASSERT_EQ(game.Build(), "");
  }
  std::map<std::string, int> Play(const std::string& start, const std::string& input, int frames) {
    std::ofstream(game.File("input.txt")) << input;
    auto r = game.Run({"--start", start, "--frames", std::to_string(frames), "--input", game.File("input.txt"),
                       "--dump-vars", game.File("vars.txt")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    err = r.err;
    return ReadVariables(game.File("vars.txt"));
  }
  size_t Count(const std::string& text) const {
    size_t n = 0;
    for (size_t at = err.find(text); at != std::string::npos; at = err.find(text, at + 1)) ++n;
    return n;
  }
  std::vector<fs::path> KeptAside(const std::string& name) const {
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(game.Folder() + "/sys"))
      if (e.path().filename().string().rfind(name + ".damaged-", 0) == 0) kept.push_back(e.path());
    return kept;
  }
  static std::vector<uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  TestGame game;
  std::string err;
};

TEST_F(DamagedSystemFiles, ASystemDatOfTheWrongSizeIsKeptAsideAndItsSettingsAndGlobalsStay) {
  for (int change : {+1, -1}) {
    fs::remove_all(game.Folder() + "/sys");
    Play("main.txt", "", 20);  // G_clear 1 stored at the end
    ASSERT_TRUE(testsupport::SetStoredSetting(game.Folder(), kTextSpeedOffset, 8));
    const fs::path file = game.Folder() + "/sys/system.dat";
    std::vector<uint8_t> damaged = Bytes(file);
    ASSERT_EQ(damaged.size(), kSystemDataSize);
    damaged.resize(damaged.size() + change, 0x55);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(damaged.data()),
                                                                  static_cast<std::streamsize>(damaged.size()));

    auto vars = Play("quiet.txt", "", 20);
    EXPECT_EQ(vars["G_clear"], 1) << change << "\n" << err;
    EXPECT_EQ(Count("system.dat が壊れていたため、system.dat.damaged-"), 1u) << change << "\n" << err;
    EXPECT_EQ(Count("(a damaged file was kept aside under the name shown; what could be read of it is used)"), 1u)
        << err;
    const std::vector<fs::path> kept = KeptAside("system.dat");
    ASSERT_EQ(kept.size(), 1u) << change;
    EXPECT_EQ(Bytes(kept[0]), damaged) << "the damaged file is kept as it was";
    // The file written at the end is whole again and holds what the damaged one held.
    const std::vector<uint8_t> written = Bytes(file);
    ASSERT_EQ(written.size(), kSystemDataSize);
    int32_t speed = 0;
    std::memcpy(&speed, written.data() + kTextSpeedOffset, 4);
    EXPECT_EQ(speed, 8) << change;
    // The next start finds nothing damaged.
    vars = Play("quiet.txt", "", 20);
    EXPECT_EQ(Count("壊れていたため"), 0u) << err;
    EXPECT_EQ(vars["G_clear"], 1);
  }
}

TEST_F(DamagedSystemFiles, AShortKidokuDatIsKeptAsideAndTheFlagsOfScriptsThatStillReadWholeStay) {
  // a.txt: pages 1 to 3 reached (so read); main.txt: page 1.
  Play("a.txt", "30 click 400 300\n60 click 400 300\n", 80);
  Play("main.txt", "", 20);
  const fs::path file = game.Folder() + "/sys/kidoku.dat";
  std::vector<uint8_t> bytes = Bytes(file);
  ASSERT_GT(bytes.size(), 2u);
  // Two bytes short: the last flags of main.txt (its pages 3 and 4) are cut.
  fs::resize_file(file, bytes.size() - 2);
  const std::vector<uint8_t> damaged(bytes.begin(), bytes.end() - 2);

  // Skipping through a.txt stops at its first unread page: the 4th when a.txt's flags stayed.
  auto vars = Play("a.txt", "20 key ctrl\n", 200);
  EXPECT_EQ(vars["page"], 4) << err;
  EXPECT_EQ(Count("kidoku.dat が壊れていたため、kidoku.dat.damaged-"), 1u) << err;
  const std::vector<fs::path> kept = KeptAside("kidoku.dat");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(Bytes(kept[0]), damaged);
  // The table written at the end is whole: the next start finds nothing damaged and a.txt's
  // flags are still there.
  vars = Play("a.txt", "20 key ctrl\n", 200);
  EXPECT_EQ(vars["page"], 4) << err;
  EXPECT_EQ(Count("壊れていたため"), 0u) << err;
}

}  // namespace

namespace {

// The settings the player applies in the option dialog are written at once: a run killed later
// (no shutdown, no end of the story) still leaves them in sys/system.dat.
TEST(OptionSettingsKept, AChangeAppliedInTheOptionDialogIsInSystemDatBeforeTheGameEnds) {
  constexpr size_t kBgmVolumeOffset = 10700;
  TestGame g;
  g.AddSolidPicture("win.bmp", 800, 150, testsupport::Colour{40, 40, 40});
  g.AddScript("main.txt", "<WinImage win.bmp>\nまつ<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  struct Case {
    const char* what;
    const char* input;
    bool written;
  } cases[] = {
      {"applied with a change", "20 command 40035\n24 set 1045 100\n26 control 1029\n", true},
      {"cancelled", "20 command 40035\n24 set 1045 100\n26 control 1030\n", false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(g.Folder() + "/sys");
    std::ofstream(g.File("input.txt")) << c.input;
    // No frame limit: the story waits on its page until the run is killed.
    auto r = testsupport::RunProcess(testsupport::BuiltProgram("src/tsumugi"),
                                     {"--headless", "--start", "main.txt", "--input", g.File("input.txt"), g.Folder()},
                                     "", 2);
    ASSERT_EQ(r.exitCode, 128 + 9) << c.what << "\n" << r.err;
    ASSERT_NE(r.err.find("dialog: 109 open options"), std::string::npos) << r.err;
    std::ifstream in(g.Folder() + "/sys/system.dat", std::ios::binary);
    EXPECT_EQ(static_cast<bool>(in), c.written) << c.what;
    if (!in) continue;
    int32_t volume = 0;
    in.seekg(kBgmVolumeOffset);
    in.read(reinterpret_cast<char*>(&volume), 4);
    EXPECT_EQ(volume, 100) << c.what;
  }
}

}  // namespace
