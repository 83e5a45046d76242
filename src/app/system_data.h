// SystemData: the 26,860-byte settings record (stored unchanged as sys/system.dat) and its defaults.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int kCharacterCount = 40;        // rows of name.csv kept in the record
constexpr int kCharacterNameSize = 260;
constexpr int kGlobalVariableCount = 2000;
constexpr int kPictureSeenCount = 2024;

struct SystemData {
  int32_t fullScreen;              // 1 full screen, 0 window
  int32_t unusedDefaults[8];       // written with defaults, never read
  uint8_t characterColoursOff;     // 1: per-character dialogue colours switched off
  char fontName[35];               // CP932, NUL-terminated
  int32_t antialias;
  int32_t bold;
  int32_t shadow;
  int32_t outline;
  uint8_t unusedBytes[3];          // 255, 255, 255, never read
  uint8_t zero91;
  int32_t textSpeed;               // level 0–10
  int32_t autoPage;                // automatic page advance
  int32_t autoSpeed;               // level 0–10, pages without voice
  int32_t autoSpeedVoice;          // level 0–10, pages with voice
  int32_t readColourUsed;
  uint8_t readColour[3];           // red, green, blue
  uint8_t zero115;
  uint32_t characterColours[kCharacterCount];  // COLORREF: R low byte, then G, then B
  char characterNames[kCharacterCount][kCharacterNameSize];
  int32_t windowShown;
  int32_t windowRed;
  int32_t windowGreen;
  int32_t windowBlue;
  int32_t windowAlpha;
  int32_t seVolume;                // level 0–100, 0 loudest (attenuation level × 70 cB)
  int32_t bgmVolume;
  int32_t voiceVolume;
  int32_t unused10708;
  int32_t seMute;
  int32_t bgmMute;
  int32_t voiceMute;
  int32_t unused10724;
  int32_t allMute;
  int32_t lowerBgmForVoice;
  int32_t cursorFollow;
  int32_t effectSkip;
  int32_t skipUnread;
  int32_t saveSortKey;             // 0 number, 1 date, 2 importance, 3 colour
  int32_t saveSortDirection;
  int32_t lastSaveSlot;
  int32_t unused10760;
  int32_t globalValues[kGlobalVariableCount];
  int32_t pictureSeen[kPictureSeenCount];  // by position in the Pict archive's table
};

static_assert(sizeof(SystemData) == 26860);
static_assert(offsetof(SystemData, unusedDefaults) == 4);
static_assert(offsetof(SystemData, characterColoursOff) == 36);
static_assert(offsetof(SystemData, fontName) == 37);
static_assert(offsetof(SystemData, antialias) == 72);
static_assert(offsetof(SystemData, unusedBytes) == 88);
static_assert(offsetof(SystemData, textSpeed) == 92);
static_assert(offsetof(SystemData, readColourUsed) == 108);
static_assert(offsetof(SystemData, readColour) == 112);
static_assert(offsetof(SystemData, characterColours) == 116);
static_assert(offsetof(SystemData, characterNames) == 276);
static_assert(offsetof(SystemData, windowShown) == 10676);
static_assert(offsetof(SystemData, windowAlpha) == 10692);
static_assert(offsetof(SystemData, seVolume) == 10696);
static_assert(offsetof(SystemData, seMute) == 10712);
static_assert(offsetof(SystemData, allMute) == 10728);
static_assert(offsetof(SystemData, cursorFollow) == 10736);
static_assert(offsetof(SystemData, saveSortKey) == 10748);
static_assert(offsetof(SystemData, lastSaveSlot) == 10756);
static_assert(offsetof(SystemData, unused10760) == 10760);
static_assert(offsetof(SystemData, globalValues) == 10764);
static_assert(offsetof(SystemData, pictureSeen) == 18764);

// Fills the record with the defaults. keep = 0 zeroes all of it first; keep = 1 zeroes nothing,
// so the save-list sort key and direction, the word at 10,760, the global values and the
// picture-seen flags keep their values. Both clear the 40 character colours and names; the full
// SetDefaults (resources/character_table.h) then reads them again from name.csv.
void SetDefaultValues(SystemData& record, int keep);

// The speaker's colour: RGB(r, g, b) as a COLORREF.
constexpr uint32_t MakeColourRef(uint32_t r, uint32_t g, uint32_t b) {
  return (r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16;
}
