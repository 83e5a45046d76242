// FreeType text for the demo pictures: glyph coverage into a mask, then shadow, outline, fill.
#include "text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <vector>

namespace demo {
namespace {

// Tried in this order by `Fonts`; the first file that opens is used and the rest are skipped.
const char* const kGothic[] = {"/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
                               "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                               "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"};
const char* const kMincho[] = {"/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf",
                               "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
                               "/usr/share/fonts/truetype/fonts-japanese-mincho.ttf"};

// Owns the library and the faces. After construction both faces are set or both are null, and they
// may be the same face.
struct Fonts {
  FT_Library library = nullptr;
  FT_Face gothic = nullptr, mincho = nullptr;
  Fonts() {
    if (FT_Init_FreeType(&library)) return;
    for (const char* p : kGothic)
      if (!gothic && FT_New_Face(library, p, 0, &gothic)) gothic = nullptr;
    for (const char* p : kMincho)
      if (!mincho && FT_New_Face(library, p, 0, &mincho)) mincho = nullptr;
    // A missing family borrows the other one, so a single installed font is enough for both
    // styles.
    if (!mincho) mincho = gothic;
    if (!gothic) gothic = mincho;
    if (!gothic) std::fprintf(stderr, "demo-assets: no Japanese font found; pictures carry no text\n");
  }
  ~Fonts() {
    // A borrowed face is shared by both pointers and must be closed once only. The faces go before
    // the library that made them.
    if (mincho && mincho != gothic) FT_Done_Face(mincho);
    if (gothic) FT_Done_Face(gothic);
    if (library) FT_Done_FreeType(library);
  }
  FT_Face face(Face f) const { return f == Face::Mincho ? mincho : gothic; }
};

Fonts& fonts() {
  static Fonts f;
  return f;
}

// The lead byte gives the sequence length and the top bits; each following byte adds six. 紬 is E7
// B4 AC: 7, 0x34 and 0x2C combine to 0x7D2C. A sequence cut off by the end of the string stops
// there.
std::vector<uint32_t> decode(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

// Coverage of a text run: a float mask with its origin relative to the pen start.
struct Mask {
  int x0 = 0, y0 = 0, w = 0, h = 0;  // y0 relative to the baseline
  std::vector<float> v;
  int advance = 0;
};

// Returns a mask with an empty `v` when there is no font. An empty text still yields a small blank
// mask with advance 0.
Mask render(const std::string& utf8, const TextStyle& style) {
  // One FreeType face is shared by the painting threads.
  static std::mutex lock;
  std::lock_guard<std::mutex> hold(lock);
  Mask m;
  FT_Face face = fonts().face(style.face);
  if (!face) return m;
  FT_Set_Pixel_Sizes(face, 0, style.size);
  struct Glyph {
    int x, y, w, h;
    std::vector<uint8_t> bits;
  };
  std::vector<Glyph> glyphs;
  float pen = 0;
  int minX = 0, minY = 0, maxX = 1, maxY = 1;
  for (uint32_t cp : decode(utf8)) {
    if (FT_Load_Char(face, cp, FT_LOAD_RENDER)) continue;
    FT_GlyphSlot g = face->glyph;
    // FreeType measures `bitmap_top` upwards from the baseline while the canvas counts downwards,
    // hence the minus. The bitmap is copied because the next load reuses the glyph slot.
    Glyph out{int(std::lround(pen)) + g->bitmap_left, -g->bitmap_top, int(g->bitmap.width), int(g->bitmap.rows), {}};
    out.bits.resize(size_t(out.w) * out.h);
    for (int y = 0; y < out.h; ++y)
      for (int x = 0; x < out.w; ++x) out.bits[size_t(y) * out.w + x] = g->bitmap.buffer[y * g->bitmap.pitch + x];
    minX = std::min(minX, out.x), minY = std::min(minY, out.y);
    maxX = std::max(maxX, out.x + out.w), maxY = std::max(maxY, out.y + out.h);
    glyphs.push_back(std::move(out));
    // Advances come in 1/64 pixel. The pen keeps its fraction, so rounding errors do not add up
    // along the line.
    pen += g->advance.x / 64.0f + style.spacing;
  }
  // Leaves room for `dilate` to grow the glyphs without being cut off: an outline of 1.5 gives a
  // margin of 4.
  int pad = int(std::ceil(style.outline)) + 2;
  m.x0 = minX - pad, m.y0 = minY - pad, m.w = maxX - minX + 2 * pad, m.h = maxY - minY + 2 * pad;
  m.v.assign(size_t(m.w) * m.h, 0.0f);
  for (const Glyph& g : glyphs)
    for (int y = 0; y < g.h; ++y)
      for (int x = 0; x < g.w; ++x) {
        float& d = m.v[size_t(g.y + y - m.y0) * m.w + (g.x + x - m.x0)];
        // Taking the maximum keeps overlapping glyphs from exceeding full coverage.
        d = std::max(d, g.bits[size_t(y) * g.w + x] / 255.0f);
      }
  m.advance = int(std::lround(pen));
  return m;
}

// Each pixel takes the strongest nearby coverage, weighted by distance. With r 1.5 a neighbour at
// distance 1 counts fully, a diagonal one about 0.59 and one at distance 2 not at all.
Mask dilate(const Mask& m, float r) {
  Mask o = m;
  int ri = int(std::ceil(r));
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      float best = 0;
      for (int dy = -ri; dy <= ri; ++dy)
        for (int dx = -ri; dx <= ri; ++dx) {
          int sx = x + dx, sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= m.w || sy >= m.h) continue;
          float fall = std::clamp(r + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
          best = std::max(best, m.v[size_t(sy) * m.w + sx] * fall);
        }
      o.v[size_t(y) * m.w + x] = best;
    }
  return o;
}

void paintMask(Canvas& c, const Mask& m, float x, float y, Color col) {
  // Rounded to whole pixels, so mask and canvas pixels match one to one.
  int ox = int(std::lround(x)) + m.x0, oy = int(std::lround(y)) + m.y0;
  for (int j = 0; j < m.h; ++j)
    for (int i = 0; i < m.w; ++i) {
      float k = m.v[size_t(j) * m.w + i];
      if (k > 0) c.blend(ox + i, oy + j, col, k);
    }
}

}  // namespace

bool fontsAvailable() { return fonts().gothic != nullptr; }

int textWidth(const std::string& utf8, const TextStyle& style) { return render(utf8, style).advance; }

int drawText(Canvas& canvas, const std::string& utf8, float x, float y, const TextStyle& style) {
  Mask m = render(utf8, style);
  if (m.v.empty()) return 0;
  // The shadow uses the widened mask too, so it matches the outlined silhouette. Shadow, outline
  // and fill are painted in that order, each over the last.
  Mask edge = style.outline > 0 ? dilate(m, style.outline) : m;
  if (style.shadow > 0) paintMask(canvas, edge, x + style.shadow, y + style.shadow, style.shadowColor);
  if (style.outline > 0) paintMask(canvas, edge, x, y, style.outlineColor);
  paintMask(canvas, m, x, y, style.color);
  return m.advance;
}

void drawTextCentred(Canvas& canvas, const std::string& utf8, float cx, float y, const TextStyle& style) {
  // Renders the text twice, once to measure it and once to draw it. `render` releases its lock in
  // between.
  drawText(canvas, utf8, cx - textWidth(utf8, style) / 2.0f, y, style);
}

}  // namespace demo
