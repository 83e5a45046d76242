// The save file's layout: SaveHeader (360 bytes), the 128 × 96 thumbnail and the scrambled
// state block (the SaveImage and the 2,000 variable values), 180,260 bytes in all.
#pragma once
#include <cstddef>
#include <cstdint>

#include "state/save_image.h"
#include "state/variable_table.h"

struct SaveHeader {
  int32_t year;          // four digits
  int32_t month;         // 1–12
  int32_t day;
  int32_t hour;          // 0–23
  int32_t minute;
  char dateText[18];     // "%d/%02d/%02d/%02d:%02d", NUL-terminated
  char title[52];        // the SaveImage's scenario title
  char comment[260];     // CP932, NUL-terminated
  uint8_t zero350[2];
  uint32_t colour;       // COLORREF 0x00BBGGRR of the slot in the list
  int32_t protect;       // 1: the slot may not be overwritten or deleted
};
static_assert(sizeof(SaveHeader) == 360);
static_assert(offsetof(SaveHeader, dateText) == 20);
static_assert(offsetof(SaveHeader, title) == 38);
static_assert(offsetof(SaveHeader, comment) == 90);
static_assert(offsetof(SaveHeader, zero350) == 350);
static_assert(offsetof(SaveHeader, colour) == 352);
static_assert(offsetof(SaveHeader, protect) == 356);

constexpr int kThumbnailWidth = 128;
constexpr int kThumbnailHeight = 96;
constexpr int kThumbnailPitch = kThumbnailWidth * 3;

// What a file's head holds and the dialog reads for its list: header and thumbnail (rows top
// first, each pixel blue, green, red).
struct SaveHeaderBlock {
  SaveHeader header;
  uint8_t thumbnail[kThumbnailHeight][kThumbnailPitch];
};
static_assert(sizeof(SaveHeaderBlock) == 37224);
static_assert(offsetof(SaveHeaderBlock, thumbnail) == 360);

// The scrambled part: the game state and every variable's value in table order.
struct SaveDataBlock {
  SaveImage image;
  int32_t values[VariableTable::kEntries];
};
static_assert(sizeof(SaveDataBlock) == 143036);
static_assert(offsetof(SaveDataBlock, values) == 135036);

struct SaveFileLayout {
  SaveHeaderBlock head;
  SaveDataBlock data;
};
static_assert(sizeof(SaveFileLayout) == 180260);
static_assert(offsetof(SaveFileLayout, data) == 37224);

// The slots a save file may carry (File<n>.sav, n from 1).
constexpr int kSaveSlots = 1024;
constexpr int kFirstSaveSlot = 1;
constexpr int kLastSaveSlot = kSaveSlots - 1;
