// A message window's page: appending characters (with icons in braces) and laying them out.
#pragma once
#include <cstdint>

#include "state/message_records.h"

struct IconTable;
struct SaveImage;

// The width a page is laid out in, and the vertical rules of the layout.
inline constexpr int32_t kPageWidth = 768;
inline constexpr int32_t kLineGap = 13;         // each line sits this much lower than the last
inline constexpr int32_t kLastLineOffset = 389; // layout stops past this line offset (29 lines)
inline constexpr int32_t kSoftBreakCell = 30;   // from this cell of a line a break is wanted
inline constexpr int32_t kHardBreakCell = 33;   // from this cell a line always ends
inline constexpr int32_t kRubySize = 12;
// Where cells that the layout could not place (past the 29th line) are put: never drawn.
inline constexpr int32_t kUnplacedY = 1 << 20;

// Appends the CP932 text to the window's page as cells in the window's font, then lays the
// page out again. "{name}" makes an icon cell ("■", two bytes) with the icon's index in the
// list (255 when the name is unknown, or with no list). Cells past the 900th are dropped and
// logged. Returns the number of cells added.
int32_t AppendText(WindowText& page, const FontRecord& font, const char* text, const IconTable* icons);
// The same on window 0–2 of the save image; 0 for another window number.
int32_t AppendText(SaveImage& image, int32_t window, const char* text, const IconTable* icons);

// Recomputes every cell's and ruby glyph's position from the first cell (see message_text.cpp
// for the rules), and the page's right and bottom edges.
void LayoutPage(WindowText& page, const FontRecord& font, int32_t width = kPageWidth);

// Empties the page (the parser side of WinClear): no cells, no ruby, name index −1.
void ClearPage(WindowText& page);

bool IsLineBreak(const CharCell& cell);
// Whether a character (1 or 2 CP932 bytes) may not begin a line: 、。」！？）〕］｝〉》』】 and "■".
bool IsClosingCharacter(const char* ch);
