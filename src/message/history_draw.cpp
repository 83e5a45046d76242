// CHistory's picture: the visible pages laid out with their plates and voice buttons, the
// frozen screen in the window colour, the scroll bar, and the hit test of the bar and buttons.
#include "message/history.h"

#include <algorithm>
#include <cmath>

#include "message/message_context.h"
#include "message/message_draw.h"
#include "state/game_data.h"

namespace {

// Pages sit this far apart; a page with a speaker has its text under the plate.
constexpr int32_t kPageGap = 20, kPageMargin = 10;
constexpr int32_t kSpeakerTextTop = 40;

// The voice button of a page: drawn at (page x + 130, page y + 4), hit inside it.
constexpr int32_t kButtonX = 130, kButtonY = 4, kButtonSize = 20;
constexpr int32_t kButtonSourceX = 40, kButtonSourceY = 65, kButtonPlayingSourceY = 85;
// The "return here" button: beside the voice button, drawn by the engine (no picture of the
// game holds it): a framed square with an arrow turning back.
constexpr int32_t kReturnX = kButtonX + kButtonSize + 4;

void DrawReturnButton(CDirectDrawSurface& back, int32_t x, int32_t y, bool pressed) {
  const int shade = pressed ? 90 : 230;
  back.FillRect(x, y, kButtonSize, kButtonSize, 40, 40, 40);
  back.FillRect(x + 1, y + 1, kButtonSize - 2, kButtonSize - 2, shade, shade, shade);
  // The arrow: a stem along the top that turns down at the right, its head pointing left.
  const int ink = pressed ? 255 : 30;
  back.FillRect(x + 6, y + 6, 9, 2, ink, ink, ink);
  back.FillRect(x + 13, y + 6, 2, 8, ink, ink, ink);
  back.FillRect(x + 8, y + 12, 7, 2, ink, ink, ink);
  for (int d = 0; d < 4; ++d) back.FillRect(x + 4 + d, y + 7 - d, 1, 2 + 2 * d, ink, ink, ink);
}

// The bar: the hit column, the four arrows (place, source row, area) and the thumb's pieces.
constexpr int32_t kBarHitLeft = 781, kBarHitRight = 799;
constexpr int32_t kArrowSize = 20, kArrowPressedSourceX = 20;
struct Arrow {
  int32_t y, sourceY, area;
};
constexpr Arrow kArrows[] = {
    {0, 65, CHistory::kUpFive},
    {20, 85, CHistory::kUpOne},
    {560, 105, CHistory::kDownOne},
    {580, 125, CHistory::kDownFive},
};
constexpr int32_t kTrackTop = 40, kTrackHitTop = 41, kTrackHitBottom = 559;
constexpr int32_t kCapHeight = 2, kTopCapSourceY = 145, kBottomCapSourceY = 148;
constexpr int32_t kBodySourceY = 147, kBodySourceHeight = 20;

bool Inside(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

}  // namespace

int32_t CHistory::ThumbTop() const { return static_cast<int32_t>(m_position * m_step + kTrackTop); }

int32_t CHistory::HitTest(int32_t x, int32_t y) const {
  if (Inside(x, kBarHitLeft, kBarHitRight)) {
    for (const Arrow& a : kArrows) {
      if (Inside(y, a.y + 1, a.y + kArrowSize - 1)) return a.area;
    }
    const int32_t top = ThumbTop();
    if (y >= top && y <= top + m_step + 4) return kThumb;
    if (Inside(y, kTrackHitTop, kTrackHitBottom)) return y < top ? kTrackAbove : kTrackBelow;
    return kNone;
  }
  if (ReturnPageUnder(x, y) >= 0) return kReturnButton;
  return PageUnder(x, y) >= 0 ? kVoiceButton : kNone;
}

int32_t CHistory::ReturnPageUnder(int32_t x, int32_t y) const {
  if (!ReturnShown()) return -1;
  for (const PlacedPage& p : m_placed) {
    if (Inside(x, p.x + kReturnX + 1, p.x + kReturnX + kButtonSize - 1) &&
        Inside(y, p.y + kButtonY + 1, p.y + kButtonY + kButtonSize - 1)) {
      return p.page;
    }
  }
  return -1;
}

int32_t CHistory::PageUnder(int32_t x, int32_t y) const {
  for (const PlacedPage& p : m_placed) {
    if (!p.hasVoice) continue;
    if (Inside(x, p.x + kButtonX + 1, p.x + kButtonX + kButtonSize - 1) &&
        Inside(y, p.y + kButtonY + 1, p.y + kButtonY + kButtonSize - 1)) {
      return p.page;
    }
  }
  return -1;
}

uint8_t CHistory::DrawProc() {
  if (!m_open || !m_dirty) return 0;
  m_dirty = 0;
  Layout();
  Draw();
  return 0;
}

void CHistory::Layout() {
  ClearPicture(&m_text);
  m_placed.clear();
  if (!m_backlog || !m_services.message) return;
  MessageWindowContext& ctx = *m_services.message;
  int32_t y = 0;
  for (int32_t page = m_position; page < m_count && static_cast<int32_t>(m_placed.size()) < kMaxPages; ++page) {
    const WindowText& text = m_backlog->At(page).page;
    PlacedPage p;
    p.page = page;
    p.y = y;
    p.width = kTextWidth;
    p.voice = PageVoice(text);
    p.hasVoice = !p.voice.empty();
    if (text.speaker[0] != '\0') {
      DrawPageText(ctx, &m_text, text, kTextOffsetX, y + kSpeakerTextTop, false);
      DrawNamePlate(ctx, &m_text, text, kPlateX, y);
      p.height = text.bottom + kSpeakerTextTop + kPageMargin;
    } else {
      DrawPageText(ctx, &m_text, text, kTextOffsetX, y, false);
      p.height = text.bottom + kPageMargin;
    }
    m_placed.push_back(p);
    y += p.height + kPageGap;
    if (y > kTextHeight) break;
  }
}

void CHistory::Draw() {
  CDirectDrawSurface* back = m_services.backBuffer;
  if (!back) return;
  // 1. The frozen scene under the window colour at the window transparency.
  int alpha = 0;
  if (m_services.message && m_services.message->data) {
    const SystemData& s = m_services.message->data->systemData;
    m_tint.FillRect(0, 0, 800, 600, s.windowRed, s.windowGreen, s.windowBlue);
    alpha = std::clamp(s.windowAlpha, 0, 255);
  }
  if (alpha > 0) {
    back->CrossFade(0, 0, 800, 600, &m_backdrop, &m_tint, 0, 0, alpha);
  } else {
    back->Blt(0, 0, 800, 600, &m_backdrop, 0, 0, 0);
  }
  back->AddDirtyRect(0, 0, 800, 600);
  // 2. The pages: the voice button under the text, then the text with its alpha.
  CDirectDrawSurface* sheet = m_services.systemPicture;
  for (const PlacedPage& p : m_placed) {
    if (p.hasVoice && sheet) {
      const int32_t sy = p.page == m_playingPage ? kButtonPlayingSourceY : kButtonSourceY;
      back->Blt(p.x + kButtonX, p.y + kButtonY, kButtonSize, kButtonSize, sheet, kButtonSourceX, sy, 2);
    }
    back->Blt(p.x, p.y, p.width, std::min(p.height, kTextHeight - p.y), &m_text, p.x, p.y, 2);
    // Over the text, so that it stays visible on any page.
    if (ReturnShown()) DrawReturnButton(*back, p.x + kReturnX, p.y + kButtonY, m_pressed == kReturnButton && m_returnPage == p.page);
  }
  // 3. The scroll bar.
  if (sheet && m_position < m_count) DrawScrollBar(*back);
}

void CHistory::DrawScrollBar(CDirectDrawSurface& back) {
  CDirectDrawSurface* sheet = m_services.systemPicture;
  for (const Arrow& a : kArrows) {
    const int32_t sx = m_pressed == a.area ? kArrowPressedSourceX : 0;
    back.Blt(kBarX, a.y, kBarWidth, kArrowSize, sheet, sx, a.sourceY, 2);
  }
  // The thumb: a cap, a body stretched (nearest row) to step + 1 rows, and a cap below.
  const int32_t top = ThumbTop();
  const int32_t step = static_cast<int32_t>(m_step);
  back.Blt(kBarX, top, kBarWidth, kCapHeight, sheet, 0, kTopCapSourceY, 2);
  const int32_t body = step + 1;
  for (int32_t row = 0; row < body; ++row) {
    back.Blt(kBarX, top + kCapHeight + row, kBarWidth, 1, sheet, 0, kBodySourceY + row * kBodySourceHeight / body, 2);
  }
  back.Blt(kBarX, top + step + kCapHeight, kBarWidth, kCapHeight, sheet, 0, kBottomCapSourceY, 2);
}
