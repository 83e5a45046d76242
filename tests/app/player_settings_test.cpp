// sys/tsumugi.ini: the player's settings read over their defaults, bad lines ignored, written back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/player_settings.h"
#include "support/run_process.h"

namespace {

namespace fs = std::filesystem;

// Runs PlayerSettings through load, save and load again. A missing file must make Load fail and
// leave the defaults; after that, each text in the table is written to the same path, loaded,
// compared field by field, saved and reloaded.
TEST(PlayerSettings, ReadOverTheDefaultsWithBadValuesIgnoredAndWrittenBack) {
  testsupport::TempDir dir;
  const fs::path file = dir.file("sys/tsumugi.ini");
  PlayerSettings none;
  EXPECT_FALSE(none.Load(file));
  EXPECT_EQ(none.autoSaveMinutes, 5);
  EXPECT_FALSE(none.speech);
  EXPECT_TRUE(none.smoothScaling);

  struct Case {
    const char* text;
    int minutes;
    bool speech, clipboard, smooth;
    int width, height, x;
  } cases[] = {
      {"AutoSaveMinutes=0\r\nSpeech=1\r\n", 0, true, false, true, 0, 0, PlayerSettings::kUnplaced},
      {"AutoSaveMinutes = 12\nClipboard=1\rSmoothScaling=0\n", 12, false, true, false, 0, 0, PlayerSettings::kUnplaced},
      // Out of range, not numbers, half a pair, unknown keys: the defaults stay.
      {"AutoSaveMinutes=-3\nSpeech=yes\nWindowWidth=1200\nNoSuchKey=1\n", 5, false, false, true, 0, 0,
       PlayerSettings::kUnplaced},
      {"WindowWidth=1200\nWindowHeight=920\nWindowX=-40\nWindowY=30\n", 5, false, false, true, 1200, 920, -40},
      {"WindowWidth=99999999999999999999\nWindowHeight=920\n", 5, false, false, true, 0, 0, PlayerSettings::kUnplaced},
  };
  for (const Case& c : cases) {
    fs::create_directories(file.parent_path());
    // Binary mode keeps the CR, LF and CR LF endings exactly as the table gives them. The
    // temporary stream closes at the end of the statement, so Load sees the whole text, and
    // opening it truncates what the previous case saved.
    std::ofstream(file, std::ios::binary) << c.text;
    // A new object for each case, so a value left from the case before cannot pass for a default.
    PlayerSettings s;
    ASSERT_TRUE(s.Load(file)) << c.text;
    // A rejected value falls back to the default instead of the nearest bound: -3 gives 5, not 0.
    EXPECT_EQ(s.autoSaveMinutes, c.minutes) << c.text;
    EXPECT_EQ(s.speech, c.speech) << c.text;
    EXPECT_EQ(s.clipboard, c.clipboard) << c.text;
    EXPECT_EQ(s.smoothScaling, c.smooth) << c.text;
    // Width and height count only as a pair: 1200 without a height gives 0 and 0.
    EXPECT_EQ(s.windowWidth, c.width) << c.text;
    EXPECT_EQ(s.windowHeight, c.height) << c.text;
    EXPECT_EQ(s.windowX, c.x) << c.text;
    // What is written reads back the same.
    ASSERT_TRUE(s.Save(file));
    PlayerSettings again;
    ASSERT_TRUE(again.Load(file));
    EXPECT_EQ(again.autoSaveMinutes, s.autoSaveMinutes);
    EXPECT_EQ(again.speech, s.speech);
    EXPECT_EQ(again.windowWidth, s.windowWidth);
    EXPECT_EQ(again.windowX, s.windowX);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
  }
}

}  // namespace
