// The state of a new game in SaveImage, and the development configuration file.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/file_system.h"
#include "script_fixture.h"
#include "state/debug_settings.h"

using script_test::cp932;
using script_test::Engine;
using script_test::TempFolder;

namespace {

// The script dirties the fields checked below: a variable, the scene name, the call stack, a
// choice, a sound channel and the system lock. Many of the expected values are not zero (-1, 100,
// 255), so clearing the image to zero bytes would not be enough to start a new game.
TEST(ResetScriptState, NewGameState) {
  Engine e({{"a", 3, 0, 9}});
  e.Script("<Mov a, 9><SceneSet x><JumpR l>[l]<SltAdd 0, t><SndPlay bgm01, m.ogg, loop><SysLock on>");
  e.Run(7);
  // The script leaves the prepared layers alone, so one is marked as used by hand.
  e.data->saveImage.prepared.layers[2].inUse = 1;
  ResetScriptState(*e.data);
  const SaveImage& s = e.data->saveImage;
  EXPECT_EQ(s.scriptName[0], '\0');
  EXPECT_EQ(s.pc, 0);
  EXPECT_EQ(s.scriptBuffer, 0u);
  EXPECT_EQ(e.data->scriptText.Count(), 0);
  EXPECT_TRUE(e.data->scriptBuffer.empty());
  EXPECT_EQ(s.sceneName[0], '\0');
  EXPECT_EQ(s.callStack.depth, 0);
  EXPECT_EQ(s.textChoices[0].text[0], '\0');
  EXPECT_EQ(s.channels[0].name[0], '\0');
  EXPECT_EQ(s.sysLock, 0);
  // The reset returns a from 9 to its defined initial value 3, not to its minimum 0.
  EXPECT_EQ(e.Var("a"), 3);
  for (int w = 0; w < SaveImage::kWindows; ++w) {
    EXPECT_EQ(s.windows[w].nameIndex, -1);
    EXPECT_EQ(s.fonts[w].red, 255);
    EXPECT_EQ(s.fonts[w].width, 20);
    EXPECT_EQ(s.fonts[w].height, 20);
    EXPECT_EQ(s.fonts[w].face, cp932("ＭＳ ゴシック"));
    EXPECT_STREQ(s.layouts[w].picture, "WIN1.BMP");
    EXPECT_EQ(s.layouts[w].textX, 14);
    EXPECT_EQ(s.layouts[w].textY, 386);
    EXPECT_EQ(s.layouts[w].frame, 0);
  }
  for (const LayerSet* set : {&s.displayed, &s.prepared}) {
    for (int i = 0; i < LayerSet::kLayers; ++i) {
      EXPECT_EQ(set->layers[i].inUse, 0);
      EXPECT_EQ(set->layers[i].slot, -1);
      EXPECT_EQ(set->layers[i].z, 100);
      EXPECT_EQ(set->layers[i].rate, 0);
      // The drawing order starts as the identity: entry i names layer i.
      EXPECT_EQ(set->order[i], i);
    }
  }
  for (int i = 0; i < SaveImage::kWindowLayers; ++i) {
    EXPECT_EQ(s.windowLayers[i].slot, -1);
    EXPECT_EQ(s.windowOrder[i], i);
  }
  for (const WeatherRecord& w : s.weather) {
    EXPECT_EQ(w.power, 100);
    EXPECT_EQ(w.speed, 100);
    EXPECT_EQ(w.on, 0);
  }
  const uint8_t* zero = s.zero129416;
  // ASSERT stops at the first byte that is not zero instead of reporting each one.
  for (size_t i = 0; i < sizeof(s.zero129416); ++i) ASSERT_EQ(zero[i], 0);
}

// The folder is the bare second line, between the labelled ones. A setting's text must match
// exactly: in the second case a space after the first value leaves scriptsFromFiles at 0. Lines
// may end in LF alone, the last may lack its end, and settings whose lines are missing come out as
// 0.
TEST(DebugIni, Lines) {
  struct {
    std::string text;
    int32_t files, window, keyWait;
    std::string folder;
  } cases[] = {
      {cp932("スクリプト読込み：ファイル\r\nC:\\dev\\\r\nデバッグウィンドウ：表示\r\n命令単位KW：オン\r\n"), 1, 1, 1, "C:\\dev\\"},
      {cp932("スクリプト読込み：ファイル \r\nx\r\nデバッグウィンドウ：非表示\r\n命令単位KW：オフ"), 0, 0, 0, "x"},
      {cp932("スクリプト読込み：ファイル\nd\n"), 1, 0, 0, "d"},
      {"", 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    DebugSettings s;
    ParseDebugIni(c.text, s);
    EXPECT_EQ(s.scriptsFromFiles, c.files) << c.folder;
    EXPECT_EQ(s.debugWindow, c.window) << c.folder;
    EXPECT_EQ(s.keyWaitEachCommand, c.keyWait) << c.folder;
    EXPECT_EQ(s.folder, c.folder);
  }
}

// The new folder has no debugdata directory either, so the call must create both it and the file.
// The settings then hold the same values as the text written, including the debug window switched
// on, whereas parsing an empty text leaves it off.
TEST(DebugIni, MissingFileIsWrittenWithTheDefaults) {
  TempFolder dir;
  DebugSettings s;
  ReadOrCreateDebugIni(dir.path(), s);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(platform::readFile(dir.path() / "debugdata" / "debug.ini", bytes));
  std::string text(bytes.begin(), bytes.end());
  // The folder as a path of this system, ending in its separator.
  std::string folder = dir.path().string() + "/" + cp932("開発環境/");
  // The comparison is byte for byte, so it also fixes the CP932 encoding and the CR LF after the
  // last line.
  EXPECT_EQ(text, cp932("スクリプト読込み：アーカイブ") + "\r\n" + folder + "\r\n" + cp932("デバッグウィンドウ：表示") +
                      "\r\n" + cp932("命令単位KW：オフ") + "\r\n");
  EXPECT_EQ(s.scriptsFromFiles, 0);
  EXPECT_EQ(s.debugWindow, 1);
  EXPECT_EQ(s.keyWaitEachCommand, 0);
  // Joining an empty name adds the trailing separator, which counts when paths are compared.
  EXPECT_EQ(s.FolderPath(), dir.path() / "開発環境" / "");
}

// The folder line read as a path of this system; backslashes (a folder an earlier version
// wrote, or a trailing one) count as separators too.
TEST(DebugIni, TheFolderIsAPathOfThisSystem) {
  struct {
    std::string line;
    std::filesystem::path path;
  } cases[] = {
      {"/games/a/" + cp932("開発環境/"), std::filesystem::path("/games/a/開発環境/")},
      {"/games/a/dev\\", std::filesystem::path("/games/a/dev/")},
      {"\\games\\a\\" + cp932("開発環境\\"), std::filesystem::path("/games/a/開発環境/")},
  };
  for (const auto& c : cases) {
    DebugSettings s;
    // The folder is set directly as CP932 bytes, so only the conversion in FolderPath is tested.
    // The paths need not exist, since nothing is opened.
    s.folder = c.line;
    EXPECT_EQ(s.FolderPath(), c.path) << c.line;
  }
}

// The engines' two start-ups: the release one ignores the file (and clears what was there),
// the development one reads it.
TEST(DebugIni, ReadOnlyWithTheDevelopmentSwitch) {
  TempFolder dir;
  std::filesystem::create_directories(dir.path() / "debugdata");
  std::string text = cp932("スクリプト読込み：ファイル\r\nx\\\r\nデバッグウィンドウ：非表示\r\n命令単位KW：オン\r\n");
  platform::writeFile(dir.path() / "debugdata" / "debug.ini", text.data(), text.size());
  struct {
    bool development;
    int32_t files, window, keyWait;
    std::string folder;
  } cases[] = {{false, 0, 0, 0, ""}, {true, 1, 0, 1, "x\\"}};
  for (const auto& c : cases) {
    DebugSettings s;
    // The window starts switched on so that the release case can show it being cleared. The file
    // turns on script files and the key wait, so their zeros in that case show that its contents
    // were not applied.
    s.debugWindow = 1;
    LoadDebugSettings(dir.path(), c.development, s);
    EXPECT_EQ(s.scriptsFromFiles, c.files) << c.development;
    EXPECT_EQ(s.debugWindow, c.window) << c.development;
    EXPECT_EQ(s.keyWaitEachCommand, c.keyWait) << c.development;
    // The folder keeps its backslash as read; separators are converted only in FolderPath.
    EXPECT_EQ(s.folder, c.folder) << c.development;
  }
}

}  // namespace
