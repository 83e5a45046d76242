// The backlog: the last 100 pages shown in a message window, kept by the game scene (not saved).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/zeroed_memory.h"
#include "state/message_records.h"

// One stored page: the window's text holding only the page part shown at its page wait, laid
// out again from its first cell, with the window's font and the window's number.
struct BacklogEntry {
  WindowText page;
  FontRecord font;
  int32_t window;
};
static_assert(sizeof(BacklogEntry) == 31608);
static_assert(std::is_trivially_copyable_v<BacklogEntry>);  // kept in zero pages, cleared by memset
static_assert(offsetof(BacklogEntry, font) == 31548);
static_assert(offsetof(BacklogEntry, window) == 31604);

class Backlog {
 public:
  static constexpr int32_t kEntries = 100;

  Backlog();
  // No pages stored.
  void Clear();
  // Stores the page part of the window's text from its first cell of the current page (with the
  // speaker, ruby, text extents and the voices of channels 5–7), lays it out again at the page
  // width and advances the ring; after 100 pages the oldest is overwritten.
  void Add(const WindowText& text, const FontRecord& font, int32_t window);

  // Keeps the oldest `count` pages and drops the newer ones (going back to an earlier page).
  void KeepOldest(int32_t count);

  int32_t Count() const { return m_count; }
  int32_t WriteIndex() const { return m_write; }
  // The page at a position from 0 (the oldest stored) to Count() − 1 (the newest); positions
  // outside wrap like the ring.
  const BacklogEntry& At(int32_t position) const;

 private:
  platform::ZeroedBlock<BacklogEntry> m_entries;
  int32_t m_write = 0;
  int32_t m_count = 0;
  int32_t m_touched = 0;  // slots written since the last clear, from slot 0
};

// The first voice file name of a stored page (channels 5–7), empty when it has none.
std::string PageVoice(const WindowText& page);
// A stored page's text as it reads (CP932): its cells in order, a line break as "\n", icons
// left out; the ruby is not in the cells.
std::string PageText(const WindowText& page);
