// Choice rectangles, colour lookup and the pointer glide.
#include "script/choice_select.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "message/message_text.h"
#include "platform/clock.h"
#include "state/save_image.h"

namespace {
// Cells sit in the text picture 30 pixels right of and 40 below their layout position.
constexpr int32_t kTextLeft = 30;
constexpr int32_t kTextTop = 40;
}  // namespace

CSelect::CSelect() : CTask("CSelect::EventProc") { BindProc<&CSelect::GlideStep>(0); }

void CSelect::ClearRects() { m_rects.fill(ChoiceRect{}); }

// Each choice is appended and laid out on its own, so the cells from the old cell count onward
// belong to it and their bounding box becomes its rectangle.
int32_t CSelect::LayoutTextChoices(SaveImage& image, int32_t window, const IconTable* icons) {
  ClearRects();
  if (window < 0 || window >= SaveImage::kWindows) return 0;
  WindowText& page = image.windows[window];
  const FontRecord& font = image.fonts[window];
  int32_t shown = 0;
  for (int slot = 0; slot < kTextChoices; ++slot) {
    const ChoiceRecord& c = image.textChoices[slot];
    if (c.text[0] == '\0') continue;
    int32_t first = page.cellCount;
    // The record's field may lack its NUL when a save was damaged: never read past it.
    char text[sizeof c.text + 2];
    size_t n = strnlen(c.text, sizeof c.text);
    std::memcpy(text, c.text, n);
    text[n] = '\0';
    AppendText(page, font, text, icons);
    AppendText(page, font, "\n", icons);
    // The layout must run before the loop below, which reads the cell positions it sets.
    LayoutPage(page, font);
    int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    // The second bound keeps the loop inside the cell array whatever the count says.
    for (int32_t i = first; i < page.cellCount && i < WindowText::kCells; ++i) {
      const CharCell& cell = page.cells[i];
      if (IsLineBreak(cell)) continue;
      // Example: a single 24 by 24 cell at (0, 0) gives left 30, top 40, right 54 and bottom 64;
      // the right edge is then widened to 758.
      left = std::min(left, cell.x + kTextLeft);
      top = std::min(top, cell.y + kTextTop);
      right = std::max(right, cell.x + kTextLeft + cell.width);
      bottom = std::max(bottom, cell.y + kTextTop + cell.height);
    }
    // The slot keeps the unused state that ClearRects gave it and is not counted.
    if (left == INT32_MAX) continue;  // nothing of it fitted on the page
    right = std::max(right, kMinRight);
    m_rects[slot].rect = Rect{left, top, right, bottom};
    // A choice without a label is displayed, but HitTest and Step pass over it.
    m_rects[slot].state = c.label[0] != '\0' ? kSelectable : kShown;
    ++shown;
  }
  return shown;
}

int32_t CSelect::HitTest(int32_t x, int32_t y) const {
  for (int slot = 0; slot < kTextChoices; ++slot) {
    const ChoiceRect& c = m_rects[slot];
    if (c.state != kSelectable) continue;
    // All four edges count as inside, so on an edge shared by two choices the lower slot wins.
    if (x >= c.rect.left && x <= c.rect.right && y >= c.rect.top && y <= c.rect.bottom) return slot;
  }
  return -1;
}

int32_t CSelect::FirstSelectable() const {
  for (int slot = 0; slot < kTextChoices; ++slot)
    if (m_rects[slot].state == kSelectable) return slot;
  return -1;
}

int32_t CSelect::Step(int32_t hovered, bool down) const {
  if (hovered < 0 || hovered >= kTextChoices) return FirstSelectable();
  for (int i = 1; i <= kTextChoices; ++i) {
    // Adding kTextChoices - i steps backwards without a negative remainder: up from slot 1 tries
    // (1+4)%5=0, then (1+3)%5=4. The last round comes back to the hovered slot, so a lone
    // selectable choice keeps the pointer.
    int32_t slot = (hovered + (down ? i : kTextChoices - i)) % kTextChoices;
    if (m_rects[slot].state == kSelectable) return slot;
  }
  return -1;
}

int32_t CSelect::BuildColourTable(const SaveImage& image) {
  m_colours.fill(ColourEntry{});
  int32_t count = 0;
  for (const ChoiceRecord& c : image.pictureChoices) {
    if (c.kind != 1) continue;
    if (c.slot < kPictureChoices) {
      // Entries are indexed by slot, so of two records with the same slot the later one stays.
      ColourEntry& e = m_colours[c.slot];
      e.r = c.red;
      e.g = c.green;
      e.b = c.blue;
      e.slot = c.slot;
    }
    ++count;
  }
  return count;
}

int32_t CSelect::SlotOfColour(uint8_t r, uint8_t g, uint8_t b) const {
  // Unused entries are black with no slot: a black click finds them first and picks nothing.
  for (const ColourEntry& e : m_colours)
    if (e.r == r && e.g == g && e.b == b) return e.slot;
  return -1;
}

int32_t CSelect::LoadMask(const char* name, CArchive* archive) {
  // The old mask goes first, so a failed read does not leave the previous picture's colours to be
  // hit.
  m_mask.Free();
  return m_mask.Read(name, archive) == 0 ? 1 : 0;
}

bool CSelect::MaskColourAt(int32_t x, int32_t y, uint8_t& r, uint8_t& g, uint8_t& b) const {
  if (!m_mask.IsCreated() || x < 0 || y < 0 || x >= m_mask.DibWidth() || y >= m_mask.DibHeight()) return false;
  const uint8_t* row = const_cast<CDIB&>(m_mask).DibRow(y);
  if (!row) return false;
  // Three bytes per pixel: x = 10 starts at byte 30 of the row.
  const uint8_t* p = row + x * 3;  // bytes B, G, R
  b = p[0];
  g = p[1];
  r = p[2];
  return true;
}

int32_t CSelect::PictureChoiceAt(int32_t x, int32_t y) const {
  uint8_t r, g, b;
  if (!MaskColourAt(x, y, r, g, b)) return -1;
  return SlotOfColour(r, g, b);
}

void CSelect::StartGlide(Point from, Point to, uint32_t now, uint32_t ms, std::function<void(Point)> place) {
  m_from = from;
  m_to = to;
  m_glideStart = now;
  // GlideAt divides by the duration, so zero becomes 1 ms.
  m_glideMs = ms ? ms : 1;
  m_place = std::move(place);
  m_gliding = true;
}

Point CSelect::GlideAt(uint32_t now) const {
  // The unsigned difference stays right when the millisecond counter wraps, and the cap holds the
  // pointer at the target once the time is up.
  uint32_t t = std::min(now - m_glideStart, m_glideMs);
  auto lerp = [&](int32_t a, int32_t b) {
    // The product is taken in 64 bits so that long distances and durations do not overflow.
    // Example: from 100 to 300 after 50 of 200 ms gives 100 + 200*50/200 = 150.
    return static_cast<int32_t>(a + static_cast<int64_t>(b - a) * static_cast<int64_t>(t) / m_glideMs);
  };
  return Point{lerp(m_from.x, m_to.x), lerp(m_from.y, m_to.y)};
}

uint8_t CSelect::GlideStep() {
  if (!m_gliding) return 0;
  uint32_t now = timeGetTime();
  bool done = now - m_glideStart >= m_glideMs;
  // The last step places the target itself rather than an interpolated point.
  Point p = done ? m_to : GlideAt(now);
  if (m_place) m_place(p);
  if (done) {
    m_gliding = false;
    killed = 1;  // the glide is over: the task leaves the list
  }
  return 0;
}
