// A game folder that became read-only (a read-only mount of a folder played before): the first
// start copies the saves, system data, sys/setting.ini and errorlog.txt into the per-user
// folder, says so once, and the player finds the old save there; the originals stay as they were.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/system_data.h"
#include "persist/persist_folders.h"
#include "platform/text_codec.h"
#include "support/run_process.h"
#include "support/test_game.h"

using testsupport::BuiltProgram;
using testsupport::ReadVariables;
using testsupport::RunProcess;
using testsupport::TestGame;

namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

class ReadOnlyGame : public ::testing::Test {
 protected:
  void SetUp() override {
    // A read-only mount in a mount namespace of the engine's own: the folder cannot be written
    // even by the superuser, and nothing outside the namespace changes.
    if (std::system("unshare -rm true >/dev/null 2>&1") != 0) GTEST_SKIP() << "no mount namespaces here";
    game.AddSolidPicture("bg.bmp", 800, 600, {0, 0, 200});
    game.AddSolidPicture("win.bmp", 800, 150, {40, 40, 40});
    game.AddVariable("score");
    game.AddScript("main.txt",
                   "<WinImage win.bmp>\n<WinMode adv>\n<BgSet bg.bmp>\n<UpDate Normal>\n"
                   "<Mov score,10>\nいちまいめ<KW>\n<Mov score,20>\nにまいめ<KW>\n<Mov score,30>\nさんまいめ<KW>\n#\n");
    ASSERT_EQ(game.Build(), "");
  }

  // A headless run from main.txt with these input lines; read-only: through a read-only mount.
  std::map<std::string, int> Play(const std::string& input, int frames, bool readOnly) {
    std::ofstream(game.File("input.txt")) << input;
    std::string engine = Quoted(BuiltProgram("src/tsumugi")) + " --headless --log --start main.txt --frames " +
                         std::to_string(frames) + " --input " + Quoted(game.File("input.txt")) + " --dump-vars " +
                         Quoted(game.File("vars.txt")) + " " + Quoted(game.Folder());
    std::string command = "export XDG_DATA_HOME=" + Quoted(DataHome()) + "; ";
    if (readOnly) {
      command += "mount --bind " + Quoted(game.Folder()) + " " + Quoted(game.Folder()) + " && mount -o remount,bind,ro " +
                 Quoted(game.Folder()) + " && ";
    }
    auto r = RunProcess("/usr/bin/unshare", {"-rm", "sh", "-c", command + "exec " + engine});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    err = r.err;
    return ReadVariables(game.File("vars.txt"));
  }
  std::string DataHome() const { return game.File("data"); }
  fs::path Own(const std::string& name) const { return fs::path(game.Folder()) / name; }

  TestGame game;
  std::string err;
};

TEST_F(ReadOnlyGame, TheFirstStartCopiesSavesAndSettingsIntoTheUserFolderSaysSoOnceAndLoadsTheOldSave) {
  // Played while the folder could be written: a save at page two in slot 2, "skip unread" on.
  Play("5 command 40041\n30 click 400 300\n60 key s\n62 select 1\n64 answer ok\n64 control 1067\n", 100, false);
  ASSERT_TRUE(fs::exists(Own("save/File2.sav"))) << err;
  ASSERT_TRUE(fs::exists(Own("sys/system.dat"))) << err;
  const std::string key = platform::sjis("ムービーの読み飛ばし");
  std::ofstream(Own("sys/setting.ini"), std::ios::binary) << key << "=ON\r\n";
  ASSERT_TRUE(fs::exists(Own("errorlog.txt")));
  std::ofstream(Own("errorlog.txt"), std::ios::binary | std::ios::app) << "the line before the move\n";
  std::map<std::string, std::string> before;
  for (const char* name : {"save/File2.sav", "sys/system.dat", "sys/kidoku.dat", "sys/setting.ini", "errorlog.txt"})
    before[name] = Slurp(Own(name));

  // Read-only now: the old save is listed and loads (score 20), and the move is said once.
  const std::string load = "20 key l\n22 select 1\n24 answer ok\n24 control 1067\n";
  auto loaded = Play(load, 60, true);
  EXPECT_EQ(loaded["score"], 20) << "the old save was loaded from the per-user folder: " << err;
  const std::string box = "messagebox: お知らせ: ゲームのフォルダに書き込めないため";
  EXPECT_NE(err.find(box), std::string::npos) << err;
  const fs::path user = UserDataFolder(game.Folder(), DataHome());
  for (const char* name : {"save/File2.sav", "sys/system.dat", "sys/kidoku.dat"})
    EXPECT_TRUE(fs::exists(user / name)) << name;
  EXPECT_EQ(Slurp(user / "sys/setting.ini"), key + "=ON\r\n") << "setting.ini is copied, not made anew";
  // The settings played with before are the ones kept (and written back at the end).
  const std::string settings = Slurp(user / "sys/system.dat");
  ASSERT_EQ(settings.size(), sizeof(SystemData));
  int32_t skipUnread = 0;
  std::memcpy(&skipUnread, settings.data() + offsetof(SystemData, skipUnread), sizeof skipUnread);
  EXPECT_EQ(skipUnread, 1);
  const std::string log = Slurp(user / "errorlog.txt");
  EXPECT_EQ(log.rfind(before["errorlog.txt"], 0), 0u) << "the old log is copied";
  EXPECT_GT(log.size(), before["errorlog.txt"].size()) << "and the new lines follow it";

  // A later start copies nothing again and says nothing; the originals never changed.
  loaded = Play(load, 60, true);
  EXPECT_EQ(loaded["score"], 20) << err;
  EXPECT_EQ(err.find(box), std::string::npos) << err;
  for (const auto& [name, bytes] : before) EXPECT_EQ(Slurp(Own(name)), bytes) << name << " was changed";
}

}  // namespace
