// The backlog ring: adding pages, the ring order, the voice of a page.
#include "message/backlog.h"

#include <algorithm>
#include <cstring>

#include "message/message_text.h"

namespace {
constexpr int32_t kFirstVoice = 5, kLastVoice = 7;
}  // namespace

// The ring (3 MB) starts as untouched zero pages: a page costs memory once it is stored.
Backlog::Backlog() : m_entries(platform::MakeZeroed<BacklogEntry>(kEntries)) {}

void Backlog::Clear() {
  // Since the last clear the ring was written from slot 0 on: only those slots hold pages.
  if (m_entries) std::memset(m_entries.get(), 0, sizeof(BacklogEntry) * static_cast<size_t>(m_touched));
  m_write = 0;
  m_count = 0;
  m_touched = 0;
}

void Backlog::KeepOldest(int32_t count) {
  count = std::max(count, 0);
  if (count >= m_count) return;
  m_write = ((m_write - (m_count - count)) % kEntries + kEntries) % kEntries;
  m_count = count;
}

void Backlog::Add(const WindowText& text, const FontRecord& font, int32_t window) {
  if (!m_entries) return;
  BacklogEntry& e = m_entries[m_write];
  std::memset(&e, 0, sizeof e);
  e.window = window;
  e.font = font;
  WindowText& page = e.page;
  // The page part: from the first cell of the current page to the cell count. Both come from
  // the save image, so they are kept inside the cell array.
  const int32_t count = std::clamp(text.cellCount, 0, WindowText::kCells);
  const int32_t first = std::clamp(text.pageFirstCell, 0, count);
  page.cellCount = count - first;
  std::memcpy(page.cells, text.cells + first, sizeof(CharCell) * size_t(page.cellCount));
  page.nameIndex = text.nameIndex;
  std::memcpy(page.speaker, text.speaker, sizeof page.speaker);
  // Ruby records name their base by cell index: they follow the cells to the page part's
  // numbering, and those over the earlier part of the window are left out.
  const int32_t rubies = std::clamp(text.rubyCount, 0, WindowText::kRubies);
  for (int32_t r = 0; r < rubies; ++r) {
    RubyRecord ruby = text.rubies[r];
    if (ruby.firstCell < first) continue;
    ruby.firstCell -= first;
    page.rubies[page.rubyCount++] = ruby;
  }
  page.rubyGlyphCount = std::clamp(text.rubyGlyphCount, 0, WindowText::kRubyGlyphs);
  std::memcpy(page.rubyGlyphs, text.rubyGlyphs, sizeof page.rubyGlyphs);
  page.right = text.right;
  page.bottom = text.bottom;
  for (int32_t ch = kFirstVoice; ch <= kLastVoice; ++ch) std::memcpy(page.voices[ch], text.voices[ch], sizeof page.voices[ch]);
  LayoutPage(page, e.font, kPageWidth);

  m_write = (m_write + 1) % kEntries;
  m_count = std::min(m_count + 1, kEntries);
  m_touched = std::max(m_touched, m_write == 0 ? kEntries : m_write);
}

const BacklogEntry& Backlog::At(int32_t position) const {
  static const BacklogEntry kNone{};
  if (!m_entries) return kNone;
  const int32_t index = ((m_write + position - m_count) % kEntries + kEntries) % kEntries;
  return m_entries[index];
}

std::string PageVoice(const WindowText& page) {
  for (int32_t ch = kFirstVoice; ch <= kLastVoice; ++ch) {
    const size_t length = strnlen(page.voices[ch], sizeof page.voices[ch]);
    if (length > 0) return std::string(page.voices[ch], length);
  }
  return {};
}

std::string PageText(const WindowText& page) {
  std::string text;
  const int32_t count = std::clamp(page.cellCount, 0, WindowText::kCells);
  for (int32_t i = 0; i < count; ++i) {
    const CharCell& cell = page.cells[i];
    if (cell.icon) continue;
    text.append(cell.ch, strnlen(cell.ch, sizeof cell.ch));
  }
  return text;
}
