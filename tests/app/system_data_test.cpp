// SystemData defaults, the keep mode, and the install paths of working-directory mode.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/install_paths.h"
#include "app/system_data.h"
#include "platform/text_codec.h"

namespace {

TEST(SystemData, DefaultsOfTheTable) {
  auto r = std::make_unique<SystemData>();
  // The record starts full of 0x5A, so a field found to be 0 below was really written by
  // SetDefaultValues and not just left alone.
  std::memset(r.get(), 0x5A, sizeof(SystemData));
  SetDefaultValues(*r, 0);
  EXPECT_EQ(r->fullScreen, 0);
  const int32_t unused[8] = {446, 324, 24, 18, 50, 300, 600, 200};
  // Compares all eight integers at once, so their order counts too.
  EXPECT_EQ(std::memcmp(r->unusedDefaults, unused, sizeof unused), 0);
  EXPECT_STREQ(r->fontName, platform::sjis("ＭＳ ゴシック").c_str());
  EXPECT_EQ(r->antialias, 1);
  EXPECT_EQ(r->unusedBytes[0], 255);
  EXPECT_EQ(r->unusedBytes[2], 255);
  EXPECT_EQ(r->textSpeed, 3);
  EXPECT_EQ(r->autoSpeed, 7);
  EXPECT_EQ(r->autoSpeedVoice, 7);
  EXPECT_EQ(r->readColourUsed, 1);
  EXPECT_EQ(r->readColour[0], 0);
  EXPECT_EQ(r->readColour[1], 255);
  EXPECT_EQ(r->readColour[2], 255);
  EXPECT_EQ(r->windowShown, 1);
  EXPECT_EQ(r->windowBlue, 140);
  EXPECT_EQ(r->windowAlpha, 110);
  EXPECT_EQ(r->bgmVolume, 20);
  EXPECT_EQ(r->seVolume, 0);
  EXPECT_EQ(r->cursorFollow, 1);
  EXPECT_EQ(r->effectSkip, 0);
  EXPECT_EQ(r->saveSortKey, 0);
  // The last element of each array is checked, to show that the clearing reaches the end.
  EXPECT_EQ(r->globalValues[1999], 0);
  EXPECT_EQ(r->pictureSeen[2023], 0);
  EXPECT_EQ(r->characterNames[39][259], 0);
  // Bytes of the record as they go to disk.
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(r.get());
  // These offsets pin the layout: a field added or resized ahead of them would shift the bytes,
  // though the checks by name above would still pass.
  EXPECT_EQ(bytes[10688], 140);
  EXPECT_EQ(bytes[10700], 20);
}

TEST(SystemData, KeepModeKeepsSortGlobalsAndPictureFlags) {
  auto r = std::make_unique<SystemData>();
  std::memset(r.get(), 0, sizeof(SystemData));
  // The values to be kept differ from their defaults (3 against 0 for the sort key), so a reset
  // would show.
  r->saveSortKey = 3;
  r->saveSortDirection = 1;
  r->unused10760 = 77;
  r->globalValues[0] = -4;
  r->pictureSeen[2023] = 1;
  r->fullScreen = 1;
  r->textSpeed = 10;
  r->lastSaveSlot = 12;
  std::strcpy(r->characterNames[0], "Aoi");
  r->characterColours[0] = 0xFF;
  // Mode 1 keeps the sort fields, the globals and the picture flags; the display and text settings
  // still go back to their defaults, such as text speed from 10 to 3.
  SetDefaultValues(*r, 1);
  EXPECT_EQ(r->saveSortKey, 3);
  EXPECT_EQ(r->saveSortDirection, 1);
  EXPECT_EQ(r->unused10760, 77);
  EXPECT_EQ(r->globalValues[0], -4);
  EXPECT_EQ(r->pictureSeen[2023], 1);
  EXPECT_EQ(r->fullScreen, 0);  // "初期値" returns to a window
  EXPECT_EQ(r->textSpeed, 3);
  EXPECT_EQ(r->lastSaveSlot, 0);
  EXPECT_EQ(r->characterNames[0][0], 0);  // names and colours are always read again
  EXPECT_EQ(r->characterColours[0], 0u);
}

TEST(InstallPaths, WorkingDirectoryMode) {
  InstallValues v;
  SetUpPathsIn(v, "/games/kaze");
  // A missing final slash is added, because the archive paths are the folder with the file name
  // put straight after it.
  EXPECT_EQ(v.installPath, "/games/kaze/");
  EXPECT_EQ(v.archivePaths[kPictArchive], "/games/kaze/Pict.arc");
  EXPECT_EQ(v.archivePaths[kScriptArchive], "/games/kaze/Script.arc");
  EXPECT_EQ(v.archivePaths[kVoice1Archive], "/games/kaze/Voice1.arc");
  EXPECT_EQ(v.archivePaths[kSeArchive], "/games/kaze/Se.arc");
  // A slash already there is not doubled, and a second call replaces the earlier path.
  SetUpPathsIn(v, "/games/kaze/");
  EXPECT_EQ(v.installPath, "/games/kaze/");
  InstallValues cwd;
  EXPECT_TRUE(SetUpPaths(cwd));
  // Only the last character is checked, as the folder depends on where the test runs.
  EXPECT_EQ(cwd.installPath.back(), '/');
  EXPECT_FALSE(SetUpPaths(cwd, 1));  // installer mode is not offered
}

}  // namespace
