// CMesWinDraw: typing at the text speed, the window buttons and the page-wait icon.
#include "message/mes_win_draw.h"

#include "graphics/surface.h"
#include "message/message_draw.h"

namespace {
constexpr int32_t kWaitIconX = 752, kWaitIconY = 553, kWaitIconSize = 26;
constexpr int32_t kWaitIconSourceX = 690;
constexpr int32_t kWaitIconPeriod = 20;  // draws per phase of the icon
}  // namespace

int32_t WindowButtonAt(int32_t x, int32_t y) {
  // Both edges belong to the button, and the first match wins; 0 means no button.
  for (const WindowButton& b : kWindowButtons) {
    if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) return b.action;
  }
  return 0;
}

CMesWinDraw::CMesWinDraw() : CTask("CMesWinDraw::EventProc"), m_table(std::make_unique<TypingTable>()) {
  m_table->Reset();
  BindProc<&CMesWinDraw::EventProc>(0);
}

CMesWinDraw::~CMesWinDraw() = default;

int32_t CMesWinDraw::EventProc() {
  if (!enabled || !backBuffer || !syswin) return 0;
  if (buttonsShown) {
    for (const WindowButton& b : kWindowButtons) {
      // Each frame over the screen as it is under the button (as the wait icon is), so that its
      // soft edge is blended once, not once more every frame until it turns solid.
      if (screen) backBuffer->Blt(b.drawX, b.drawY, b.size, b.size, screen, b.drawX, b.drawY, 0);
      int32_t sx = hoveredButton == b.action ? b.hoveredX : b.normalX;
      backBuffer->Blt(b.drawX, b.drawY, b.size, b.size, syswin, sx, b.sourceY, 2);
    }
  }
  if (waitIconShown) {
    if (screen) backBuffer->Blt(kWaitIconX, kWaitIconY, kWaitIconSize, kWaitIconSize, screen, kWaitIconX, kWaitIconY, 0);
    int32_t sy = (m_iconDraws / kWaitIconPeriod) % 2 ? kWaitIconSize : 0;
    backBuffer->Blt(kWaitIconX, kWaitIconY, kWaitIconSize, kWaitIconSize, syswin, kWaitIconSourceX, sy, 2);
    ++m_iconDraws;
  }
  return 0;
}

void CMesWinDraw::SetTarget(CDirectDrawSurface* textPicture) {
  // The same picture object may have been made again at another size (a slot reused).
  if (textPicture == m_target && m_typing) {
    // The address alone proves nothing, so size and format must match too before the typing
    // picture and its contents are kept.
    if (!textPicture) return;
    if (m_typing->HasPixels() && m_typing->GetWidth() == textPicture->GetWidth() &&
        m_typing->GetHeight() == textPicture->GetHeight() &&
        m_typing->PixelFormatCode() == textPicture->PixelFormatCode()) {
      return;
    }
  }
  m_target = textPicture;
  // Without a usable target this stays a surface without pixels, which TypeStep and CompleteTyping
  // test for.
  m_typing = std::make_unique<CDirectDrawSurface>();
  if (textPicture && textPicture->HasPixels()) {
    m_typing->CreateSurfaceWithFormat(textPicture->PixelFormatCode(), textPicture->GetWidth(),
                                      textPicture->GetHeight());
    ClearPicture(m_typing.get());
  }
}

bool CMesWinDraw::StartTyping(const WindowText& page, int32_t start, int32_t textSpeed, uint32_t now) {
  bool complete = m_table->Setup(page, start, textSpeed, now);
  if (complete) CompleteTyping();
  return complete;
}

bool CMesWinDraw::TypeStep(CDirectDrawSurface* back, int32_t layerX, int32_t layerY, uint32_t now) {
  TypingTable& t = *m_table;
  CDirectDrawSurface* typing = m_typing.get();
  // Without pictures the cells are still timed and finished, so typing ends even when nothing can
  // be drawn.
  const bool canDraw = typing && typing->HasPixels() && m_target && m_target->HasPixels();
  for (int32_t i = 0; i < t.count; ++i) {
    TypingEntry& e = t.entries[i];
    if (!e.started || e.done) continue;
    // A cell starts below with progress 8.0, so the next call caps it at 1.0, draws it and marks
    // it done.
    if (e.progress > 1.0) {
      e.progress = 1.0;
      e.done = 1;
    }
    if (!canDraw) continue;
    m_target->Blt(e.x, e.y, e.width, e.height, typing, e.x, e.y, 0);
    // The alpha goes over only with the finished cell. The copy to the back buffer makes the cell
    // visible in this same frame.
    if (e.done) m_target->Alpha().Blit(e.x, e.y, e.width, e.height, typing->Alpha(), e.x, e.y, 0);
    if (back) back->Blt(layerX + e.x, layerY + e.y, e.width, e.height, typing, e.x, e.y, 2);
  }
  // At most one cell starts per call, after the loop, so it is first drawn on the next call. With
  // an interval of 30, an elapsed 30 still waits and 31 starts. The unsigned difference stays
  // right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32.
  if (t.next < t.count && now - t.lastStart > uint32_t(t.interval)) {
    TypingEntry& e = t.entries[t.next++];
    e.started = 1;
    e.progress = 8.0;
    t.lastStart = now;
  }
  return t.Complete();
}

void CMesWinDraw::CompleteTyping() {
  // The table is completed before the picture tests, so the page counts as typed even if the
  // copying below is skipped.
  m_table->CompleteAll();
  CDirectDrawSurface* typing = m_typing.get();
  if (!typing || !typing->HasPixels() || !m_target || !m_target->HasPixels()) return;
  // Only the page's cells come from the typing picture: the name plate lives in the target.
  for (int32_t i = 0; i < m_table->count; ++i) {
    const TypingEntry& e = m_table->entries[i];
    m_target->Blt(e.x, e.y, e.width, e.height, typing, e.x, e.y, 0);
    m_target->Alpha().Blit(e.x, e.y, e.width, e.height, typing->Alpha(), e.x, e.y, 0);
  }
}
