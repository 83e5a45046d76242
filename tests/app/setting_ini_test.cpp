// The settings-file reader and writer, the movie-skip key, and the tsumugi.ini overrides.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/error_log.h"
#include "app/game_config.h"
#include "app/setting_ini.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"

namespace {

namespace fs = std::filesystem;

class SettingIniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tsumugi-ini-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  static CSettingIni parse(const std::string& text) {
    CSettingIni ini;
    ini.Parse(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return ini;
  }
  fs::path dir;
};

TEST_F(SettingIniTest, ReaderRules) {
  struct Case {
    const char* text;
    const char* key;
    const char* value;
  } cases[] = {
      {"a=1\r\n", "a", "1"},
      {"a = 1\r\n", "a", "1"},              // blanks around "=" are dropped
      {"\ta\t=\t1 2\r\n", "a", "12"},       // blanks and tabs go everywhere
      {"a=1", "a", "1"},                    // a last line without CR
      {"a=1\rb=2\r", "b", "2"},             // a lone CR ends a line
      {"a=1\nb=2\r\n", "a", "1\nb=2"},      // a lone LF is part of the line
      {"//a=1\r\na=2\r\n", "a", "2"},       // "//" lines are comments
      {"a=\r\na=3\r\n", "a", "3"},          // "=" as the last byte: not a setting
      {"a=1\r\na=2\r\n", "a", "1"},         // the first line with a key wins
      {"[section]\r\na=x=y\r\n", "a", "x=y"},  // the first "=" splits
      {"[section]\r\n", "[section]", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(parse(c.text).Get(c.key), c.value) << c.text;
}

TEST_F(SettingIniTest, SaveWritesSortedKeysWithCrLf) {
  CSettingIni ini;
  ini.Set("b", "2");
  ini.Set("a", "1");
  ini.Set("\x83\x80", "x");  // a CP932 key sorts after ASCII as unsigned bytes
  ini.Set("a", "3");
  EXPECT_EQ(ini.Serialize(), "a=3\r\nb=2\r\n\x83\x80=x\r\n");
  EXPECT_EQ(ini.Save(dir / "out.ini"), 1);
  CSettingIni back;
  ASSERT_EQ(back.Load(dir / "out.ini"), 1);
  EXPECT_EQ(back.Get("a"), "3");
  EXPECT_EQ(ini.Save(dir / "missing-folder" / "x" / "out.ini"), 0);
}

TEST_F(SettingIniTest, MovieSkipKey) {
  const std::string key = platform::sjis("ムービーの読み飛ばし");
  const std::pair<std::string, int> cases[] = {
      {key + "=ON\r\n", 1},   {key + " = ON\r\n", 1}, {key + "=ONCE\r\n", 1},
      {key + "=on\r\n", 0},   {key + "=OFF\r\n", 0},  {"//" + key + "=ON\r\n", 0},
      {key + "=\r\n", 0},
  };
  for (const auto& [text, flag] : cases) {
    write(dir / "sys" / "setting.ini", text);
    EXPECT_EQ(LoadSettingsFile(dir), flag) << platform::cp932ToUtf8(text);
  }
}

TEST_F(SettingIniTest, MissingSettingsFileIsCreatedWithOff) {
  EXPECT_EQ(LoadSettingsFile(dir), 0);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(platform::readFile(dir / "sys" / "setting.ini", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), platform::sjis("ムービーの読み飛ばし") + "=OFF\r\n");
}

TEST_F(SettingIniTest, GameConfigOverridesTheBuiltInKeys) {
  GameConfig none;
  EXPECT_EQ(none.Load(dir), 0);
  EXPECT_EQ(none.ArchiveKey(), std::string(kDefaultArchiveKey));
  write(dir / "TSUMUGI.INI", "ArchiveKey = abcd\r\nSaveKey=s1\r\n");
  GameConfig config;
  EXPECT_EQ(config.Load(dir), 1);
  EXPECT_EQ(config.ArchiveKey(), "abcd");
  EXPECT_EQ(config.Get(kSaveKeyName, "default"), "s1");
  EXPECT_EQ(config.Get(kReadFlagKeyName, "default"), "default");
  config.SetOverride(kArchiveKeyName, "WXYZ");
  EXPECT_EQ(config.ArchiveKey(), "WXYZ");
}

// tsumugi.ini is our own file: a line ends at LF, CR LF or CR, in any mix; unknown keys are
// logged. sys/setting.ini keeps its own rule (a lone LF belongs to the line, see ReaderRules).
TEST_F(SettingIniTest, GameConfigLinesEndAtAnyLineEnd) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"lf", "ArchiveKey=abcd\nSaveKey=s1\nReadFlagKey=r2\n"},
      {"crlf", "ArchiveKey=abcd\r\nSaveKey=s1\r\nReadFlagKey=r2\r\n"},
      {"cr", "ArchiveKey=abcd\rSaveKey=s1\rReadFlagKey=r2"},
      {"mixed", "// comment\nArchiveKey = abcd\r\n\n\rSaveKey=s1\rReadFlagKey=r2"},
  };
  for (const Case& c : cases) {
    write(dir / "tsumugi.ini", c.text);
    GameConfig config;
    EXPECT_EQ(config.Load(dir), 1) << c.name;
    EXPECT_EQ(config.ArchiveKey(), "abcd") << c.name;
    EXPECT_EQ(config.Get(kSaveKeyName, "default"), "s1") << c.name;
    EXPECT_EQ(config.Get(kReadFlagKeyName, "default"), "r2") << c.name;
  }
  write(dir / "tsumugi.ini", "ArchivKey=abcd\n");
  GameConfig misspelt;
  EXPECT_EQ(misspelt.Load(dir), 1);
  EXPECT_EQ(misspelt.ArchiveKey(), std::string(kDefaultArchiveKey));
  EXPECT_EQ(errorLog().LastMessage(), "tsumugi.ini: unknown key ArchivKey (ignored)");
}

}  // namespace
