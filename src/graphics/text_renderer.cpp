// CTextRenderer: its state and clamps, the Shift-JIS walk and the per-character glyph rendering.
#include "graphics/text_renderer.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "graphics/surface.h"
#include "platform/text_codec.h"

namespace {
// "ＭＳ ゴシック" in CP932.
constexpr char kDefaultFace[] = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";
constexpr size_t kFaceBytes = 260;
}  // namespace

void TextWorkImages::Create() {
  glyph.assign(static_cast<size_t>(kWidth) * kHeight, 0);
  mask.assign(static_cast<size_t>(kWidth) * kHeight, 0);
}

void TextWorkImages::Clear(int w, int h) {
  w = std::clamp(w, 0, kWidth);
  h = std::clamp(h, 0, kHeight);
  for (int y = 0; y < h; ++y) std::memset(GlyphRow(y), 0, static_cast<size_t>(w));
}

void TextWorkImages::FindInk(int w, int h) {
  w = std::clamp(w, 0, kWidth);
  h = std::clamp(h, 0, kHeight);
  inkLeft = w, inkTop = h, inkRight = 0, inkBottom = 0;
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = GlyphRow(y);
    // Eight bytes at a time: the lowest and highest nonzero byte of each word (little-endian).
    int first = -1, last = -1, x = 0;
    for (; x + 8 <= w; x += 8) {
      uint64_t v;
      std::memcpy(&v, row + x, 8);
      if (!v) continue;
      if (first < 0) first = x + std::countr_zero(v) / 8;
      last = x + 7 - std::countl_zero(v) / 8;
    }
    for (; x < w; ++x) {
      if (!row[x]) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) continue;
    inkLeft = std::min(inkLeft, first);
    inkRight = std::max(inkRight, last + 1);
    inkTop = std::min(inkTop, y);
    inkBottom = y + 1;
  }
  if (inkRight <= inkLeft) inkLeft = inkTop = inkRight = inkBottom = 0;
}

namespace {
uint64_t Load8(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}
}  // namespace

// Classes eight pixels at a time: the glyph bytes are 0 or 1, so ORs of shifted loads give the
// inked, beside-ink and two-steps-from-ink pixels of a block in one go. The two rows and
// columns at the area's border are never sampled by the writers and are left unclassed.
void TextWorkImages::BuildOutline(int w, int h) {
  w = std::clamp(w, 0, kWidth);
  h = std::clamp(h, 0, kHeight);
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  for (int y = 0; y < h; ++y) {
    uint8_t* out = MaskRow(y);
    if (y < 2 || y >= h - 2) {
      std::memset(out, kNone, static_cast<size_t>(w));
      continue;
    }
    const uint8_t *up2 = GlyphRow(y - 2), *up1 = GlyphRow(y - 1), *row = GlyphRow(y);
    const uint8_t *dn1 = GlyphRow(y + 1), *dn2 = GlyphRow(y + 2);
    out[0] = out[1] = kNone;
    int x = 2;
    for (; x + 8 <= w - 2 && x + 10 <= kWidth; x += 8) {
      const uint64_t ink = Load8(row + x);
      const uint64_t n1 = Load8(row + x - 1) | Load8(row + x + 1) | Load8(up1 + x) | Load8(dn1 + x);
      const uint64_t n2 = Load8(row + x - 2) | Load8(row + x + 2) | Load8(up2 + x) | Load8(dn2 + x);
      const uint64_t grey = n1 & ~ink & kOnes;
      const uint64_t edge = n2 & ~(ink | n1) & kOnes;
      const uint64_t cls = ink | grey << 1 | edge | edge << 1;
      std::memcpy(out + x, &cls, 8);
    }
    for (; x < w - 2; ++x) {
      if (row[x]) {
        out[x] = kInk;
      } else if (row[x - 1] | row[x + 1] | up1[x] | dn1[x]) {
        out[x] = kGrey;
      } else if (row[x - 2] | row[x + 2] | up2[x] | dn2[x]) {
        out[x] = kEdge;
      } else {
        out[x] = kNone;
      }
    }
    for (; x < w; ++x) out[x] = kNone;
  }
}

CTextRenderer::CTextRenderer(platform::FontRasteriser* font)
    : m_font(font ? font : &platform::fontRasteriser()), m_face(kDefaultFace) {}

void CTextRenderer::Initialize() {
  if (!m_work.Created()) m_work.Create();
  m_face = kDefaultFace;
  m_weight = 400;
  m_escapement = 0;
  m_r = m_g = m_b = 255;
  m_x = m_y = 0;
  m_advance = 20;
  m_height = 20;
  m_mode = 0;
}

void CTextRenderer::SetTextColour(int r, int g, int b) {
  m_r = std::clamp(r, 0, 255);
  m_g = std::clamp(g, 0, 255);
  m_b = std::clamp(b, 0, 255);
}

void CTextRenderer::SetTextSize(int advance, int height) {
  m_advance = std::max(advance, 0);
  m_height = std::max(height, 0);
}

void CTextRenderer::SetTextPos(int x, int y) {
  m_x = x;
  m_y = y;
}

void CTextRenderer::SetTextWeight(int level) { m_weight = level < 0 ? 0 : std::min(level, 10) * 100; }

void CTextRenderer::SetTextMode(int mode) { m_mode = std::clamp(mode, 0, 6); }

void CTextRenderer::SetTextFace(const char* name) {
  m_face.assign(name ? name : "", name ? strnlen(name, kFaceBytes - 1) : 0);
}

void CTextRenderer::RenderGlyph(const char* ch, size_t length, bool doubled, int at, int w, int h) {
  if (!m_work.Created()) m_work.Create();
  m_work.Clear(w, h);
  platform::FontRequest request{m_face, doubled ? m_height * 2 : m_height, m_weight, m_escapement};
  platform::GlyphTarget target{m_work.glyph.data(), TextWorkImages::kWidth, std::min(w, TextWorkImages::kWidth),
                               std::min(h, TextWorkImages::kHeight)};
  m_font->drawChar(request, std::string_view(ch, length), target, at, at, 1);
  m_work.FindInk(w, h);
}

void CTextRenderer::DrawChar(CDirectDrawSurface* surface, const char* ch, size_t length, bool dc) {
  if (m_mode == 1 || m_mode > 4) return;
  // Far outside any picture: nothing to draw (and no position sum may wrap).
  constexpr int kFar = 1 << 28;
  if (m_x < -kFar || m_x > kFar || m_y < -kFar || m_y > kFar) return;
  // Sizes beyond what the work images hold draw as the largest they can (no sum overflows).
  const int a = std::min(m_advance, TextWorkImages::kWidth), h = std::min(m_height, TextWorkImages::kHeight);
  TextCell cell{m_x, m_y, a, h, m_r, m_g, m_b};
  if (m_mode == kPlain || (dc && m_mode == kOutlined)) {
    RenderGlyph(ch, length, false, 4, 2 * a + 8, h + 8);
  } else {
    RenderGlyph(ch, length, true, 8, 4 * a + 16, 2 * h + 16);
    if (m_mode != kAntialiased) m_work.BuildOutline(4 * a + 16, 2 * h + 16);
  }
  if (dc) {
    WriteTextCellDC(surface, m_work, cell, m_mode);
  } else {
    WriteTextCell(surface, m_work, cell, m_mode);
  }
}

namespace {
// Walks CP932 text: calls fn(pointer, length, x) for every character, x advancing by the full
// advance for double-byte characters and half of it for single bytes.
template <typename Fn>
void WalkText(const char* text, int startX, int advance, Fn&& fn) {
  int x = startX;
  for (const char* p = text; *p;) {
    size_t n = (platform::isLeadByte(static_cast<unsigned char>(*p)) && p[1] != '\0') ? 2 : 1;
    fn(p, n, x);
    x += n == 2 ? advance : advance >> 1;
    p += n;
  }
}
}  // namespace

int CTextRenderer::DrawString(CDirectDrawSurface* surface, const char* text) {
  if (!surface || !text || !surface->HasPixels()) return 1;
  const int startX = m_x, startY = m_y;
  WalkText(text, startX, m_advance, [&](const char* ch, size_t n, int x) {
    SetTextPos(x, startY);
    DrawChar(surface, ch, n, false);
  });
  SetTextPos(startX, startY);
  SetTextColour(m_r, m_g, m_b);
  return 1;
}

int CTextRenderer::DrawStringDC(CDirectDrawSurface* target, const char* text) {
  if (!target || !text || !target->HasPixels()) return 1;
  const int startX = m_x, startY = m_y;
  WalkText(text, startX, m_advance, [&](const char* ch, size_t n, int x) {
    SetTextPos(x, startY);
    DrawChar(target, ch, n, true);
  });
  SetTextPos(startX, startY);
  SetTextColour(m_r, m_g, m_b);
  return 1;
}
