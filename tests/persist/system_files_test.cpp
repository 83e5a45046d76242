// sys/system.dat with the global variables, the save and system folders and their per-user
// fallback, and the keys of tsumugi.ini.
#include <gtest/gtest.h>

#include <fstream>

#include "app/game_config.h"
#include "app/system_data.h"
#include "persist/persist_fixture.h"
#include "persist/persist_folders.h"
#include "persist/system_file.h"

namespace {

namespace fs = std::filesystem;

// Saves, loads and chooses folders against real temporary folders, and reads the results back
// through the same calls a start of the game would use. In the system file cases the order
// matters: SetDefaultValues fills the settings first and the load goes over them, so a file that
// is not taken leaves the defaults standing. Script variables live in an Engine built from a table
// whose second value is the starting value and whose last is the upper bound. The folder cases
// compare chosen paths with what is then on disk, and the key case feeds overrides to a fresh
// GameConfig each time.
TEST(SystemFile, GlobalsAndSettingsSurviveAndOtherVariablesDoNot) {
  script_test::TempFolder folder;
  const fs::path file = folder.path() / "sys" / "system.dat";
  script_test::Engine first({{"G_ending", 0, 0, 5}, {"count", 0, 0, 100}});
  SystemData settings{};
  SetDefaultValues(settings, 0);
  settings.textSpeed = 9;
  first.data->variables.SetVariable("G_ending", 4);
  first.data->variables.SetVariable("count", 50);
  ASSERT_EQ(SaveSystemData(file, settings, first.data->variables), 1);
  // The globals come back from a file of exactly this size, so they are stored inside the struct's
  // own bytes and not appended after them.
  EXPECT_EQ(fs::file_size(file), sizeof(SystemData));

  // The next start: the same table, with a narrower bound for the global.
  script_test::Engine next({{"G_ending", 0, 0, 3}, {"count", 0, 0, 100}});
  SystemData loaded{};
  SetDefaultValues(loaded, 0);
  ASSERT_EQ(LoadSystemData(file, loaded, next.data->variables), 1);
  EXPECT_EQ(loaded.textSpeed, 9);
  // The saved 4 is above this table's bound of 3, so loading clamps it to 3. The 50 in count is
  // not restored, which leaves its starting 0.
  EXPECT_EQ(next.data->variables.Get("G_ending"), 3);
  EXPECT_EQ(next.data->variables.Get("count"), 0);
}

TEST(SystemFile, AFileOfTheWrongSizeOrNoFileKeepsTheDefaults) {
  script_test::TempFolder folder;
  // An empty file, one byte short and four bytes too long: the size has to match exactly, and a
  // longer file is not read as far as it fits.
  for (size_t size : {size_t{0}, sizeof(SystemData) - 1, sizeof(SystemData) + 4}) {
    const fs::path file = folder.path() / "system.dat";
    // The filler differs from the defaults, so any byte taken from the file would show in the
    // checks below.
    std::vector<uint8_t> bytes(size, 0xEE);
    ASSERT_TRUE(platform::writeFile(file, bytes.data(), bytes.size()));
    // Starting at 1 instead of 0 tells a variable left alone from one reset to zero.
    script_test::Engine e({{"G_x", 1, 0, 1000}});
    SystemData s{};
    SetDefaultValues(s, 0);
    // The result is 1 here too, so a caller cannot learn from it whether the file was used.
    ASSERT_EQ(LoadSystemData(file, s, e.data->variables), 1);
    EXPECT_EQ(s.textSpeed, 3) << size;
    EXPECT_EQ(s.windowAlpha, 110) << size;
    EXPECT_EQ(e.data->variables.Get("G_x"), 1) << size;
  }
  script_test::Engine e;
  SystemData s{};
  SetDefaultValues(s, 0);
  EXPECT_EQ(LoadSystemData(folder.path() / "absent.dat", s, e.data->variables), 1);
  EXPECT_EQ(s.bgmVolume, 20);
}

TEST(PersistFolders, AWritableGameFolderKeepsSaveAndSysBesideTheArchives) {
  script_test::TempFolder game;
  PersistFolders f = ChoosePersistFolders(game.path(), (game.path() / "home").string());
  EXPECT_EQ(f.save, game.path() / "save");
  EXPECT_EQ(f.sys, game.path() / "sys");
  EXPECT_TRUE(fs::is_directory(f.save));
  // The per-user folder is given but not needed, and choosing must not create it as a side effect.
  EXPECT_FALSE(fs::exists(game.path() / "home"));
  // An existing folder in other letters is used as it is.
  script_test::TempFolder other;
  fs::create_directories(other.path() / "SAVE");
  EXPECT_EQ(ChoosePersistFolders(other.path(), (other.path() / "home").string()).save, other.path() / "SAVE");
}

TEST(PersistFolders, AFolderThatCannotBeWrittenMovesToTheUserDataFolder) {
  script_test::TempFolder root;
  // "sys" is a file here, so sys/ can be neither created nor written (also for root).
  const fs::path game = root.path() / "My Game";
  fs::create_directories(game);
  std::ofstream(game / "sys") << "x";
  const std::string home = (root.path() / "data").string();
  PersistFolders f = ChoosePersistFolders(game, home);
  // The two folders are decided separately: sys/ moves to the user data folder while save/ stays
  // beside the game.
  EXPECT_EQ(f.save, game / "save");
  const fs::path user = UserDataFolder(game, home);
  EXPECT_EQ(f.sys, user / "sys");
  EXPECT_TRUE(fs::is_directory(f.sys));
  const std::string name = user.filename().string();
  EXPECT_EQ(user.parent_path(), fs::path(home) / "tsumugi");
  // The folder's name, a hyphen and eight more characters, 16 in all here. Those eight must depend
  // on where the game folder is, since the name alone is the same for two copies.
  ASSERT_EQ(name.size(), std::string("My Game-").size() + 8);
  EXPECT_EQ(name.substr(0, 8), "My Game-");
  // Another game folder of the same name elsewhere gets its own folder; the same one the same.
  EXPECT_NE(UserDataFolder(root.path() / "x" / "My Game", home), user);
  // A trailing "." names the same folder, so the path has to be normalised before the suffix is
  // made from it.
  EXPECT_EQ(UserDataFolder(game / ".", home), user);
}

TEST(GameConfig, SaveAndReadFlagKeysMustHaveTheirLengths) {
  struct Case {
    const char* saveKey;
    const char* readFlagKey;
    const char* named;  // the key the error names, or "" for none
  } cases[] = {
      {nullptr, nullptr, ""},     {"ABCDEFGH", "WXYZ", ""},   {"ABCDEFG", nullptr, "SaveKey="},
      {"ABCDEFGHI", nullptr, "SaveKey="}, {nullptr, "WXY", "ReadFlagKey="}, {nullptr, "WXYZW", "ReadFlagKey="},
      {"ABCDEFG\x81", nullptr, "SaveKey="},
  };
  for (const Case& c : cases) {
    GameConfig config;
    // A null entry sets no override, so that key keeps its default and must pass the check.
    if (c.saveKey) config.SetOverride(kSaveKeyName, c.saveKey);
    if (c.readFlagKey) config.SetOverride(kReadFlagKeyName, c.readFlagKey);
    const std::string problem = config.CheckPersistKeys();
    if (*c.named == 0) {
      EXPECT_EQ(problem, "") << (c.saveKey ? c.saveKey : "-");
    } else {
      // Searching backwards from position 0 can match only at the start, so the message has to
      // begin with the key's name. The last case has eight bytes and is still refused for its
      // final 0x81, so the check looks at more than the length.
      EXPECT_EQ(problem.rfind(c.named, 0), 0u) << problem;
    }
  }
  GameConfig defaults;
  EXPECT_EQ(defaults.SaveKey().size(), kSaveKeyLength);
  EXPECT_EQ(defaults.ReadFlagKey().size(), kReadFlagKeyLength);
}

}  // namespace
