// The typing table: which cells of a page have been revealed, one every interval.
#pragma once
#include <cstddef>
#include <cstdint>

#include "state/message_records.h"

struct SystemData;

// The auto-page wait once a page is shown: 500 + 500 × the auto speed level without voice, or
// with voice (started after the voice ends).
uint32_t AutoPageDelay(const SystemData& settings, bool afterVoice);

struct TypingEntry {
  int32_t started;
  int32_t done;
  int32_t x, y, width, height;  // the rectangle revealed in the text picture
  double progress;              // 8.0 when started, 1.0 once done
};
static_assert(sizeof(TypingEntry) == 32);
static_assert(offsetof(TypingEntry, progress) == 24);

struct TypingTable {
  static constexpr int32_t kEntries = WindowText::kCells;
  uint32_t lastStart;  // time the last entry was started
  int32_t interval;    // milliseconds between two entries
  int32_t next;        // index of the next entry to start
  int32_t count;       // entries in use
  TypingEntry entries[kEntries];

  // No entries, none typed.
  void Reset();
  // Enters cells [start, page count) not yet started, with their rectangles at the page offset
  // (+30, +40, width + 2, height); cells before `start` count as typed. The interval is text
  // speed × 5 ms. Returns true when there is nothing to type (speed 0 or no new cells): the
  // page is complete at once.
  bool Setup(const WindowText& page, int32_t start, int32_t textSpeed, uint32_t now);
  // Marks every entry typed.
  void CompleteAll();
  bool Complete() const { return next >= count && (count == 0 || entries[count - 1].done); }
};
