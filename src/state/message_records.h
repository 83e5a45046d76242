// The message-window records kept in the save image: character cells, ruby, text, font and layout records.
#pragma once
#include <cstddef>
#include <cstdint>

// One character of a window page (32 bytes).
struct CharCell {
  int32_t zero0;
  char ch[3];           // 1 or 2 CP932 bytes and NUL ("■" for an icon, "\n" for a line break)
  uint8_t zero7;
  int32_t width;        // font width × byte count ÷ 2 (0 for a line break)
  int32_t height;       // font height
  int32_t x;            // set by layout
  int32_t y;
  uint8_t red;          // the window's font colour when the cell was added
  uint8_t green;
  uint8_t blue;
  uint8_t zero27[2];
  uint8_t icon;         // icon flag
  uint8_t iconNumber;   // index into the icon list
  uint8_t zero31;
};
static_assert(sizeof(CharCell) == 32);
static_assert(offsetof(CharCell, ch) == 4);
static_assert(offsetof(CharCell, width) == 8);
static_assert(offsetof(CharCell, x) == 16);
static_assert(offsetof(CharCell, red) == 24);
static_assert(offsetof(CharCell, icon) == 29);
static_assert(offsetof(CharCell, iconNumber) == 30);

// Ruby over a run of base cells (24 bytes).
struct RubyRecord {
  int32_t firstCell;    // first cell index of the base text
  char text[16];        // ruby text, NUL-terminated
  int32_t baseLength;   // base length in bytes
};
static_assert(sizeof(RubyRecord) == 24);
static_assert(offsetof(RubyRecord, baseLength) == 20);

// One laid-out ruby character (32 bytes).
struct RubyGlyph {
  char ch[4];           // up to 3 bytes and NUL
  int32_t width;        // 12
  int32_t height;       // 12
  int32_t x;
  int32_t y;
  uint8_t zero20[12];
};
static_assert(sizeof(RubyGlyph) == 32);
static_assert(offsetof(RubyGlyph, x) == 12);

// The text of one message window's page (31,548 bytes).
struct WindowText {
  static constexpr int kCells = 900;
  static constexpr int kRubies = 16;
  static constexpr int kRubyGlyphs = 63;
  static constexpr int kVoiceChannels = 8;
  CharCell cells[kCells];
  char voices[kVoiceChannels][32];  // by sound channel; only 5..7 (the voices) are filled
  char speaker[32];                 // from the last name line
  int32_t nameIndex;                // position in the character-name list, -1 none
  int32_t cellCount;
  RubyRecord rubies[kRubies];
  int32_t rubyCount;
  int32_t other29484;
  RubyGlyph rubyGlyphs[kRubyGlyphs];
  uint8_t other31504[28];
  int32_t rubyGlyphCount;
  int32_t right;                    // largest x + width of the laid-out text
  int32_t bottom;                   // largest y + height
  int32_t pageFirstCell;            // cell count at the last page wait
};
static_assert(sizeof(WindowText) == 31548);
static_assert(offsetof(WindowText, voices) == 28800);
static_assert(offsetof(WindowText, speaker) == 29056);
static_assert(offsetof(WindowText, nameIndex) == 29088);
static_assert(offsetof(WindowText, cellCount) == 29092);
static_assert(offsetof(WindowText, rubies) == 29096);
static_assert(offsetof(WindowText, rubyCount) == 29480);
static_assert(offsetof(WindowText, rubyGlyphs) == 29488);
static_assert(offsetof(WindowText, other31504) == 31504);
static_assert(offsetof(WindowText, rubyGlyphCount) == 31532);
static_assert(offsetof(WindowText, right) == 31536);
static_assert(offsetof(WindowText, bottom) == 31540);
static_assert(offsetof(WindowText, pageFirstCell) == 31544);

// A window's font (56 bytes).
struct FontRecord {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  uint8_t unused3;
  int32_t originX;      // text origin, 0 after reset
  int32_t originY;
  int32_t width;        // 20 after reset
  int32_t height;
  char face[32];        // "ＭＳ ゴシック" (CP932) after reset
  uint8_t zero52[3];
  uint8_t unused55;
};
static_assert(sizeof(FontRecord) == 56);
static_assert(offsetof(FontRecord, originX) == 4);
static_assert(offsetof(FontRecord, width) == 12);
static_assert(offsetof(FontRecord, height) == 16);
static_assert(offsetof(FontRecord, face) == 20);
static_assert(offsetof(FontRecord, zero52) == 52);

// A window's frame, place, picture and mode (88 bytes; 22 int32 fields by index).
struct WindowLayout {
  int32_t frame;        // [0] frame shown (WinFrame)
  int32_t width;        // [1]
  int32_t height;       // [2]
  int32_t x;            // [3]
  int32_t y;            // [4]
  int32_t other5[5];    // [5]..[9]
  char picture[32];     // [10]..[17] window picture, "WIN1.BMP" after reset
  uint8_t priority;     // [18] the byte of WinSetPry
  uint8_t other73[3];
  int32_t novel;        // [19] novel mode flag
  int32_t textX;        // [20] MesPos
  int32_t textY;        // [21]
};
static_assert(sizeof(WindowLayout) == 88);
static_assert(offsetof(WindowLayout, x) == 12);
static_assert(offsetof(WindowLayout, picture) == 40);
static_assert(offsetof(WindowLayout, priority) == 72);
static_assert(offsetof(WindowLayout, novel) == 76);
static_assert(offsetof(WindowLayout, textX) == 80);
static_assert(offsetof(WindowLayout, textY) == 84);
