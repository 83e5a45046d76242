// Appending cells to a window page and the line-breaking layout with ruby placement.
#include "message/message_text.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "app/error_log.h"
#include "platform/text_codec.h"
#include "resources/csv_tables.h"
#include "state/save_image.h"

namespace {

constexpr char kIconChar[] = "\x81\xa1";  // ■
// Characters that may not begin a line (CP932 second bytes after 0x81).
constexpr unsigned char kClosing[] = {0x41, 0x42, 0x76, 0x49, 0x48, 0x6a, 0x6c, 0x6e, 0x70, 0x72, 0x74, 0x78, 0x7a, 0xa1};

// Sizes read back from a save file may be anything: the layout computes with them clamped, so
// no sum of 900 cells can overflow.
constexpr int32_t kSaneSize = 4096;
int32_t Sane(int32_t v) { return std::clamp(v, -kSaneSize, kSaneSize); }

size_t CharLength(const char* p) {
  return (platform::isLeadByte(static_cast<unsigned char>(p[0])) && p[1] != '\0') ? 2 : 1;
}

void FillCell(CharCell& cell, const char* ch, size_t bytes, const FontRecord& font) {
  std::memset(&cell, 0, sizeof cell);
  std::memcpy(cell.ch, ch, bytes);
  cell.width = cell.ch[0] == '\n' && bytes == 1 ? 0 : font.width * int32_t(bytes) / 2;
  cell.height = font.height;
  cell.red = font.red;
  cell.green = font.green;
  cell.blue = font.blue;
}

}  // namespace

bool IsLineBreak(const CharCell& cell) { return cell.ch[0] == '\n' && cell.ch[1] == '\0'; }

bool IsClosingCharacter(const char* ch) {
  if (static_cast<unsigned char>(ch[0]) != 0x81) return false;
  return std::find(std::begin(kClosing), std::end(kClosing), static_cast<unsigned char>(ch[1])) != std::end(kClosing);
}

void ClearPage(WindowText& page) {
  std::memset(&page, 0, sizeof page);
  page.nameIndex = -1;
}

int32_t AppendText(WindowText& page, const FontRecord& font, const char* text, const IconTable* icons) {
  if (!text) return 0;
  int32_t added = 0, dropped = 0;
  page.cellCount = std::clamp(page.cellCount, 0, WindowText::kCells);
  for (const char* p = text; *p;) {
    const char* ch = p;
    size_t bytes = CharLength(p);
    bool icon = false;
    int iconIndex = -1;
    if (*p == '{') {
      if (const char* close = std::strchr(p + 1, '}')) {
        std::string_view name(p + 1, size_t(close - p - 1));
        iconIndex = icons ? icons->FindIcon(name) : -1;
        icon = true;
        ch = kIconChar;
        bytes = 2;
        p = close + 1;
      } else {
        p += bytes;
      }
    } else {
      p += bytes;
    }
    if (page.cellCount >= WindowText::kCells) {
      ++dropped;
      continue;
    }
    CharCell& cell = page.cells[page.cellCount++];
    FillCell(cell, ch, bytes, font);
    if (icon) {
      cell.icon = 1;
      cell.iconNumber = static_cast<uint8_t>(iconIndex);
    }
    ++added;
  }
  if (dropped) Log("AppendText : page full, %d characters dropped\n", dropped);
  LayoutPage(page, font);
  return added;
}

int32_t AppendText(SaveImage& image, int32_t window, const char* text, const IconTable* icons) {
  if (window < 0 || window >= SaveImage::kWindows) return 0;
  return AppendText(image.windows[window], image.fonts[window], text, icons);
}

namespace {

// Places the glyphs of a ruby record over its first base cell. `lineY` is the running line
// position before this line's gap is added: the ruby sits in the gap above the line.
void PlaceRuby(WindowText& page, const RubyRecord& ruby, const CharCell& base, int32_t lineY) {
  char text[sizeof ruby.text + 1] = {};
  std::memcpy(text, ruby.text, sizeof ruby.text);
  const int32_t n = int32_t(std::strlen(text)) / 2;
  const int32_t span = (std::clamp(ruby.baseLength, 0, kSaneSize) / 2) * (Sane(base.width) + 1) - 1;
  int32_t extra = 0, gap = 0;
  if (kRubySize * n < span && n > 1) {
    extra = span - kRubySize * n;
    if (extra > kRubySize) extra -= kRubySize;
    gap = extra / (n - 1);
  }
  int32_t j = 0;
  for (const char* p = text; *p; ++j) {
    size_t bytes = CharLength(p);
    if (page.rubyGlyphCount >= WindowText::kRubyGlyphs) {
      Log("LayoutPage : more than %d ruby characters, the rest dropped\n", WindowText::kRubyGlyphs);
      return;
    }
    RubyGlyph& g = page.rubyGlyphs[page.rubyGlyphCount++];
    std::memset(&g, 0, sizeof g);
    std::memcpy(g.ch, p, bytes);
    g.width = kRubySize;
    g.height = kRubySize;
    g.x = (gap + kRubySize) * j - (extra + kRubySize * n) / 2 + span / 2 + base.x;
    g.y = lineY;
    p += bytes;
  }
}

}  // namespace

// The rules, over all cells from the first:
// - each cell sits at the running x; the next x is x + width + 1;
// - a line break ends the line, unless an automatic break is outstanding: then it is swallowed;
// - from the 30th cell of a line the line ends after the cell unless the next one is a closing
//   character or an icon (or there is none); from the 33rd it always ends (automatic breaks);
// - a line also ends when the next character would pass the width, and after the last cell;
// - line k is drawn 13 × (k + 1) below the heights of the lines before it; 29 lines at most.
void LayoutPage(WindowText& page, const FontRecord& font, int32_t width) {
  const int32_t count = std::clamp(page.cellCount, 0, WindowText::kCells);
  const int32_t rubies = std::clamp(page.rubyCount, 0, WindowText::kRubies);
  page.rubyGlyphCount = 0;
  page.right = 0;
  page.bottom = 0;
  const int32_t originX = std::clamp(font.originX, -16 * kSaneSize, 16 * kSaneSize);
  const int32_t originY = std::clamp(font.originY, -16 * kSaneSize, 16 * kSaneSize);
  int32_t x = originX;
  int32_t lineTop = 0, lineOffset = 0, lineHeight = 0;
  int32_t lineStart = 0, onLine = 0, automatic = 0;
  bool full = false;
  for (int32_t i = 0; i < count; ++i) {
    CharCell& cell = page.cells[i];
    if (full) {
      cell.x = originX;
      cell.y = kUnplacedY;
      continue;
    }
    cell.x = x;
    for (int32_t r = 0; r < rubies; ++r) {
      if (page.rubies[r].firstCell == i) PlaceRuby(page, page.rubies[r], cell, originY + lineTop + lineOffset);
    }
    x += Sane(cell.width) + 1;
    ++onLine;
    bool end = false;
    if (IsLineBreak(cell)) {
      if (automatic > 0) {
        --automatic;
        --onLine;
      } else {
        end = true;
      }
    } else {
      const CharCell* next = i + 1 < count ? &page.cells[i + 1] : nullptr;
      if (onLine >= kHardBreakCell) {
        end = true;
      } else if (onLine >= kSoftBreakCell && next && !next->icon && !IsClosingCharacter(next->ch)) {
        end = true;
      }
      if (end) ++automatic;
    }
    if (!end && (x + Sane(cell.width) > width || i + 1 == count)) {
      end = true;
      ++automatic;
    }
    lineHeight = std::max(lineHeight, Sane(cell.height));
    if (!end) continue;
    // The line ends after this cell.
    if (lineOffset + kLineGap > kLastLineOffset) {
      full = true;
      for (int32_t k = lineStart; k <= i; ++k) page.cells[k].y = kUnplacedY;
      Log("LayoutPage : more than %d lines, the rest not placed\n", kLastLineOffset / kLineGap);
      continue;
    }
    lineOffset += kLineGap;
    for (int32_t k = lineStart; k <= i; ++k) {
      CharCell& c = page.cells[k];
      c.y = originY + lineTop + lineOffset;
      page.right = std::max(page.right, c.x + Sane(c.width));
      page.bottom = std::max(page.bottom, c.y + Sane(c.height));
    }
    lineTop += lineHeight;
    lineHeight = 0;
    x = originX;
    lineStart = i + 1;
    onLine = 0;
  }
}
