// The typing table's set-up and completion.
#include "message/typing_table.h"

#include <algorithm>
#include <cstring>

#include "app/system_data.h"
#include "message/message_draw.h"

uint32_t AutoPageDelay(const SystemData& settings, bool afterVoice) {
  int32_t level = std::max(afterVoice ? settings.autoSpeedVoice : settings.autoSpeed, 0);
  // Level 0 or below waits 500 ms, level 3 waits 2000 ms.
  return 500u + 500u * uint32_t(level);
}

void TypingTable::Reset() { std::memset(this, 0, sizeof *this); }

bool TypingTable::Setup(const WindowText& page, int32_t start, int32_t textSpeed, uint32_t now) {
  Reset();
  count = std::clamp(page.cellCount, 0, kEntries);
  // A start past the end becomes the count, which completes the page at once.
  start = std::clamp(start, 0, count);
  // Speed 4 starts an entry every 20 ms.
  interval = textSpeed * 5;
  lastStart = now;
  for (int32_t i = 0; i < count; ++i) {
    TypingEntry& e = entries[i];
    const CharCell& c = page.cells[i];
    e.x = c.x + kTextOffsetX;
    e.y = c.y + kTextOffsetY;
    // The 2 extra pixels take in the shadow, drawn 2 to the right of the glyph.
    e.width = c.width + 2;
    e.height = c.height;
    if (i < start) {
      // Cells shown at an earlier page wait are entered as finished, so indices in the table still
      // match those of the page.
      e.started = e.done = 1;
      e.progress = 1.0;
    }
  }
  next = start;
  if (textSpeed <= 0 || start >= count) {
    CompleteAll();
    return true;
  }
  return false;
}

void TypingTable::CompleteAll() {
  for (int32_t i = 0; i < count; ++i) {
    entries[i].started = entries[i].done = 1;
    entries[i].progress = 1.0;
  }
  // Complete() needs both this and the last entry's done flag.
  next = count;
}
