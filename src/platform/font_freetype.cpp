// The FreeType rasteriser: monochrome glyphs sized and placed like GDI's, with a glyph cache.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <numbers>
#include <map>
#include <mutex>
#include <unordered_map>

#include "platform/font.h"
#include "platform/font_face_map.h"
#include "platform/text_codec.h"

namespace platform {
namespace {

// Turns one CP932 character at a time into one-bit ink, and reports its advance and the ascent of
// its face. A request resolves to a font file and the character to a code point; glyph() looks
// both up in a cache, and on a miss render() sizes the face, loads the outline and unpacks the
// bitmap. An open face is shared by requests of different sizes and keeps the size and transform
// last set on it, so the public calls hold one mutex throughout and render() sizes the face anew.
// When the glyph cache reaches this limit it is emptied whole.
constexpr size_t kMaxCachedGlyphs = 8192;

// The first code point of a UTF-8 string, or 0.
uint32_t firstCodePoint(const std::string& s) {
  if (s.empty()) return 0;
  auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  uint32_t c = b(0);
  if (c < 0x80) return c;
  // The lead byte tells how many continuation bytes follow. A stray continuation byte or a string
  // cut short gives 0.
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  if (extra == 0 || s.size() < size_t(extra) + 1) return 0;
  // Keeps the lead byte's payload: five, four or three bits for one, two or three extra bytes. E3
  // 81 82 starts as 3, becomes 3 << 6 | 1 = 0xC1, then 0xC1 << 6 | 2 = 0x3042.
  c &= 0x3F >> extra;
  for (int i = 1; i <= extra; ++i) c = (c << 6) | (b(i) & 0x3F);
  return c;
}

// One rendered glyph: ink bits (one byte per pixel) relative to the cell's top-left.
struct Glyph {
  int32_t left = 0, top = 0, width = 0, height = 0;
  int32_t advance = 0;
  std::vector<uint8_t> ink;
};

// Whatever render() takes from the request must be part of this key, or one request would be
// handed a glyph made for another.
struct GlyphKey {
  std::string path;
  int index;
  int32_t height, weight, escapement;
  uint32_t code;
  bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
  size_t operator()(const GlyphKey& k) const {
    size_t h = std::hash<std::string>()(k.path);
    for (uint32_t v : {uint32_t(k.index), uint32_t(k.height), uint32_t(k.weight), uint32_t(k.escapement), k.code})
      h = h * 1000003u ^ v;
    return h;
  }
};

class FreeTypeRasteriser final : public FontRasteriser {
 public:
  FreeTypeRasteriser() {
    if (FT_Init_FreeType(&m_library) != 0) m_library = nullptr;
  }
  ~FreeTypeRasteriser() override {
    // Faces go before the library, because FT_Done_FreeType also releases the faces still open and
    // would leave these pointers dangling. Null entries stand for files that failed to open.
    for (auto& [key, face] : m_faces)
      if (face) FT_Done_Face(face);
    if (m_library) FT_Done_FreeType(m_library);
  }

  // False means that `ch` is empty or no face could be opened; a glyph without ink still counts as
  // drawn.
  bool drawChar(const FontRequest& request, std::string_view ch, const GlyphTarget& target, int32_t x, int32_t y,
                uint8_t ink) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Glyph* g = glyph(request, ch);
    if (!g) return false;
    for (int32_t r = 0; r < g->height; ++r) {
      int32_t ty = y + g->top + r;
      if (ty < 0 || ty >= target.height) continue;
      uint8_t* row = target.pixels + ptrdiff_t(ty) * target.pitch;
      const uint8_t* src = g->ink.data() + size_t(r) * g->width;
      for (int32_t c = 0; c < g->width; ++c) {
        int32_t tx = x + g->left + c;
        // Only ink pixels are written, so the background stays, and pixels outside the target are
        // clipped one by one.
        if (src[c] && tx >= 0 && tx < target.width) row[tx] = ink;
      }
    }
    return true;
  }

  int32_t advance(const FontRequest& request, std::string_view ch) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Glyph* g = glyph(request, ch);
    return g ? g->advance : 0;
  }

  int32_t ascent(const FontRequest& request) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    FontFile file = resolveFace(request.face);
    FT_Face face = openFace(file);
    if (!face) return 0;
    return sizeFace(face, request);
  }

 private:
  // A failed open is stored as null, so the same file is not tried again. The index is in the key
  // because one font collection file holds several faces.
  FT_Face openFace(const FontFile& file) {
    if (!m_library || file.path.empty()) return nullptr;
    std::string key = file.path + "#" + std::to_string(file.index);
    auto it = m_faces.find(key);
    if (it != m_faces.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(m_library, file.path.c_str(), file.index, &face) != 0) face = nullptr;
    m_faces.emplace(key, face);
    return face;
  }

  // Sets the face to the GDI cell height `request` asks for and returns the ascent in pixels. GDI's cell
  // is the Windows ascent plus descent of the OS/2 table, scaled to the requested height.
  int32_t sizeFace(FT_Face face, const FontRequest& request) {
    int32_t height = std::max<int32_t>(request.height, 1);
    // FreeType gives the descender as a negative number below the baseline, hence the sign change.
    double ascUnits = face->ascender, descUnits = -face->descender;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
      if (os2->usWinAscent + os2->usWinDescent > 0) {
        ascUnits = os2->usWinAscent;
        descUnits = os2->usWinDescent;
      }
    }
    double cell = ascUnits + descUnits;
    if (cell <= 0) cell = face->units_per_EM;
    // Finds the em size whose cell is `height` pixels, in 26.6 fixed point. With height 24, ascent
    // 1000, descent 200 and 1000 units per em this is 24 * 1000 * 64 / 1200 = 1280, a 20 pixel em,
    // and the ascent returned below is 24 * 1000 / 1200 = 20.
    FT_F26Dot6 size = FT_F26Dot6(std::lround(height * double(face->units_per_EM) * 64.0 / cell));
    if (size < 64) size = 64;
    // At 72 dpi one point is one pixel, so the size above is in pixels.
    FT_Set_Char_Size(face, 0, size, 72, 72);
    if (request.escapement != 0) {
      // The escapement is in tenths of a degree, counterclockwise: 900 gives a quarter turn.
      double a = request.escapement * std::numbers::pi / 1800.0;
      FT_Matrix m{FT_Fixed(std::lround(std::cos(a) * 65536)), FT_Fixed(std::lround(-std::sin(a) * 65536)),
                  FT_Fixed(std::lround(std::sin(a) * 65536)), FT_Fixed(std::lround(std::cos(a) * 65536))};
      FT_Set_Transform(face, &m, nullptr);
    } else {
      // The face remembers its transform, so upright text must clear what a rotated request left
      // behind.
      FT_Set_Transform(face, nullptr, nullptr);
    }
    return int32_t(std::lround(height * ascUnits / cell));
  }

  const Glyph* glyph(const FontRequest& request, std::string_view ch) {
    if (ch.empty()) return nullptr;
    FontFile file = resolveFace(request.face);
    std::string utf8 = cp932ToUtf8(ch);
    uint32_t code = firstCodePoint(utf8);
    GlyphKey key{file.path, file.index, request.height, request.weight, request.escapement, code};
    auto it = m_glyphs.find(key);
    if (it != m_glyphs.end()) return &it->second;
    FT_Face face = openFace(file);
    if (!face) return nullptr;
    // Emptied before the insertion, so the new reference stays valid. Glyph pointers returned
    // earlier die here, which is why callers finish with theirs before releasing the mutex.
    if (m_glyphs.size() >= kMaxCachedGlyphs) m_glyphs.clear();
    Glyph& g = m_glyphs[key];
    render(face, request, code, g);
    return &g;
  }

  void render(FT_Face face, const FontRequest& request, uint32_t code, Glyph& g) {
    int32_t ascent = sizeFace(face, request);
    // An undecodable character leaves the glyph blank with advance 0, and that blank is cached
    // like the rest.
    if (code == 0 || code == 0xFFFD) return;
    FT_UInt index = FT_Get_Char_Index(face, code);
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0) return;
    FT_GlyphSlot slot = face->glyph;
    int32_t extra = 0;
    if (request.weight >= 600 && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      // GDI's simulated bold thickens strokes sideways and widens the advance to match.
      FT_Pos strength = std::max<FT_Pos>(64, FT_Pos(face->size->metrics.x_ppem) * 64 / 24);
      // The strength is in 1/64 pixel: 48 pixels per em give 128, two pixels, while 20 would give
      // 53 and is raised to 64, one pixel. The outline has to be thickened before it is rendered.
      FT_Outline_EmboldenXY(&slot->outline, strength, 0);
      extra = int32_t((strength + 32) >> 6);
    }
    g.advance = int32_t((slot->advance.x + 32) >> 6) + extra;
    // The advance is already set, so a glyph that fails to render still moves the pen.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return;
    const FT_Bitmap& bm = slot->bitmap;
    g.left = slot->bitmap_left;
    // bitmap_top counts upwards from the baseline, the cell downwards from its top: ascent 20 and
    // bitmap_top 18 put the first row at 2.
    g.top = ascent - slot->bitmap_top;
    g.width = int32_t(bm.width);
    g.height = int32_t(bm.rows);
    g.ink.assign(size_t(g.width) * g.height, 0);
    for (int32_t r = 0; r < g.height; ++r) {
      const unsigned char* row = bm.buffer + ptrdiff_t(r) * bm.pitch;
      for (int32_t c = 0; c < g.width; ++c) {
        // Mono rows pack eight pixels a byte, leftmost in the high bit: column 10 is bit 5 of byte
        // 1.
        bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[c >> 3] >> (7 - (c & 7))) & 1 : row[c] >= 128;
        g.ink[size_t(r) * g.width + c] = on ? 1 : 0;
      }
    }
  }

  std::mutex m_mutex;
  FT_Library m_library = nullptr;
  std::map<std::string, FT_Face> m_faces;
  std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> m_glyphs;
};

// Draws nothing and measures 0, with the same results the FreeType one gives when no face opens.
class NullRasteriser final : public FontRasteriser {
 public:
  bool drawChar(const FontRequest&, std::string_view, const GlyphTarget&, int32_t, int32_t, uint8_t) override {
    return false;
  }
  int32_t advance(const FontRequest&, std::string_view) override { return 0; }
  int32_t ascent(const FontRequest&) override { return 0; }
};

}  // namespace

std::unique_ptr<FontRasteriser> makeFreeTypeRasteriser() { return std::make_unique<FreeTypeRasteriser>(); }
std::unique_ptr<FontRasteriser> makeNullRasteriser() { return std::make_unique<NullRasteriser>(); }

// Built on the first call and shared by all callers afterwards.
FontRasteriser& fontRasteriser() {
  static std::unique_ptr<FontRasteriser> instance = makeFreeTypeRasteriser();
  return *instance;
}

}  // namespace platform
