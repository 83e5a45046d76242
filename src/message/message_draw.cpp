// DrawWindowText, DrawNamePlate and the speaker-name picture, with icons scaled from pictures.
#include "message/message_draw.h"

#include <algorithm>
#include <cstring>

#include "graphics/surface.h"
#include "graphics/text_renderer.h"
#include "message/message_text.h"
#include "resources/csv_tables.h"
#include "state/game_data.h"

namespace {

// Whether a cell ends inside the picture. Positions and sizes may come from a save file, so
// the sums are taken wide and cells far outside are refused.
bool Fits(int32_t ox, int32_t oy, int32_t x, int32_t y, int32_t w, int32_t h, int32_t pw, int32_t ph) {
  // A cell may begin up to one picture size left of or above the picture, but must end inside it.
  // With a picture 800 wide, a left edge of -10 passes, while 790 with width 20 ends at 810 and is
  // refused. What passes here can therefore still need clipping at the left and top.
  const int64_t left = int64_t(ox) + x, top = int64_t(oy) + y;
  if (w < 0 || h < 0 || left < -pw || top < -ph) return false;
  return left + w <= pw && top + h <= ph;
}


void SetFont(CTextRenderer& renderer, const SystemData& s) {
  // The stored name may fill its whole array, so the extra zero byte guarantees an end.
  char face[sizeof s.fontName + 1] = {};
  std::memcpy(face, s.fontName, sizeof s.fontName);
  renderer.SetTextFace(face);
  renderer.SetTextWeight(s.bold * 10);
}

// One string with the optional black shadow at (+2, +2), then in its colour.
void DrawWithLooks(CTextRenderer& renderer, const SystemData& s, CDirectDrawSurface* picture, const char* text, int x,
                   int y, int advance, int height, int r, int g, int b) {
  // One size serves both passes. The shadow goes first so that the text covers it where they
  // overlap, and look, colour and position are then set anew for the text.
  renderer.SetTextSize(advance, height);
  if (s.shadow) {
    renderer.SetTextMode(ShadowLook(s));
    renderer.SetTextColour(0, 0, 0);
    renderer.SetTextPos(x + 2, y + 2);
    renderer.DrawString(picture, text);
  }
  renderer.SetTextMode(TextLook(s));
  renderer.SetTextColour(r, g, b);
  renderer.SetTextPos(x, y);
  renderer.DrawString(picture, text);
}

// Draws the icon picture over the target with its alpha, scaled by scale/1024 (nearest pixel),
// and lays its coverage into the target's plane.
template <typename F>
void ScaledAlphaRows(CDirectDrawSurface* dst, CDirectDrawSurface* src, int dx, int dy, int scale) {
  const int sw = src->GetWidth(), sh = src->GetHeight();
  // A scale of 1024 is full size, and fractions are cut: a 25-pixel picture at scale 819 comes out
  // 25 * 819 / 1024 = 19 pixels wide.
  const int w = sw * scale / 1024, h = sh * scale / 1024;
  uint8_t* dbits = dst->Lock();
  const uint8_t* sbits = src->Lock();
  if (!dbits || !sbits || w <= 0 || h <= 0) return;
  // Both loops start past the rows and columns that lie above or left of the target and stop at
  // its far edges, so a negative position draws just the visible part.
  for (int y = std::max(0, -dy); y < h && dy + y < dst->GetHeight(); ++y) {
    // Dividing back by the scale finds the source row: at 2048, target rows 0 and 1 both read
    // source row 0.
    const int syy = std::min(sh - 1, y * 1024 / scale);
    const uint8_t* srow = sbits + ptrdiff_t(syy) * src->GetPitch();
    const uint8_t* sa = src->RowTable(syy);
    uint8_t* drow = dbits + ptrdiff_t(dy + y) * dst->GetPitch();
    uint8_t* da = dst->RowTable(dy + y);
    for (int x = std::max(0, -dx); x < w && dx + x < dst->GetWidth(); ++x) {
      const int sxx = std::min(sw - 1, x * 1024 / scale);
      // A plane smaller than the picture gives no opacity outside it: those pixels stay.
      const int a = !src->Alpha().IsAllocated() ? 255 : sa && sxx < src->Alpha().Width() ? sa[sxx] : 0;
      if (a == 0) continue;
      Rgb8 s = UnpackColour(F::kCode, srow + ptrdiff_t(sxx) * F::kBytes);
      uint8_t* dp = drow + ptrdiff_t(dx + x) * F::kBytes;
      Rgb8 d = UnpackColour(F::kCode, dp);
      auto mix = [a](int o, int n) { return uint32_t((o * (255 - a) + n * a) / 255); };
      F::Store(dp, F::Pack(mix(d.r, s.r), mix(d.g, s.g), mix(d.b, s.b)));
      // Coverage accumulates and cannot pass 255: 128 laid over 128 gives 128 + 128 * 127 / 255 =
      // 191. Without this, an icon on a cleared picture would have colour but still alpha 0.
      if (da) da[dx + x] = uint8_t(a + da[dx + x] * (255 - a) / 255);
    }
  }
  dst->AddDirtyRect(dx, dy, dx + w, dy + h);
}

void DrawIcon(MessageWindowContext& ctx, CDirectDrawSurface* picture, const CharCell& cell, int x, int y) {
  if (!ctx.icons) return;
  const char* file = ctx.icons->GetIconFile(cell.iconNumber);
  if (!file) return;
  CDirectDrawSurface* icon = ctx.IconPicture(file);
  // One set of format traits both reads the icon and writes the target, so differing pixel formats
  // are not drawn.
  if (!icon || !icon->HasPixels() || icon->PixelFormatCode() != picture->PixelFormatCode()) return;
  // A cell 25 wide shows the icon at full size (1024); one 20 wide gives 20 * 1024 / 25 = 819.
  // Height follows the same scale, not the cell's height.
  const int scale = cell.width * 1024 / 25;
  if (scale <= 0) return;
  WithFormat(picture->PixelFormatCode(),
             [&](auto traits) { ScaledAlphaRows<decltype(traits)>(picture, icon, x, y, scale); });
}

}  // namespace

int TextLook(const SystemData& s) {
  // Both settings must be tested together first, since either single test below would also match.
  if (s.antialias && s.outline) return CTextRenderer::kOutlinedAntialiased;
  if (s.antialias) return CTextRenderer::kAntialiased;
  if (s.outline) return CTextRenderer::kOutlined;
  return CTextRenderer::kPlain;
}
int ShadowLook(const SystemData& s) { return s.antialias ? CTextRenderer::kAntialiased : CTextRenderer::kPlain; }

CDirectDrawSurface* MessageWindowContext::IconPicture(const char* name) {
  auto it = iconCache.find(name);
  if (it != iconCache.end()) return it->second.get();
  // The surface is cached whether or not loading succeeds, so a bad name is not tried again on
  // every draw; callers must check HasPixels. The cache owns it, and the returned pointer lasts as
  // long as its entry.
  auto surface = std::make_unique<CDirectDrawSurface>();
  surface->LoadSurface(name, pictArchive);
  CDirectDrawSurface* raw = surface.get();
  iconCache.emplace(name, std::move(surface));
  return raw;
}

// For example, 0x00204060 gives red 96, green 64 and blue 32.
void CharacterColour(uint32_t colorref, int* r, int* g, int* b) {
  *r = int(colorref & 0xFF);
  *g = int((colorref >> 8) & 0xFF);
  *b = int((colorref >> 16) & 0xFF);
}

void ClearPicture(CDirectDrawSurface* picture) {
  if (!picture || !picture->HasPixels()) return;
  picture->FillRect(0, 0, picture->GetWidth(), picture->GetHeight(), 0, 0, 0);
  picture->Alpha().FillAll(0);
}

void DrawWindowText(MessageWindowContext& ctx, CDirectDrawSurface* picture, int32_t window, int32_t offsetX,
                    int32_t offsetY, bool readColour) {
  if (!picture || !picture->HasPixels() || !ctx.data || window < 0 || window >= SaveImage::kWindows) return;
  // Clearing happens before DrawPageText checks for a renderer, so without one the picture ends up
  // empty rather than keeping the old page.
  ClearPicture(picture);
  DrawPageText(ctx, picture, ctx.data->saveImage.windows[window], offsetX, offsetY, readColour);
}

void DrawPageText(MessageWindowContext& ctx, CDirectDrawSurface* picture, const WindowText& page, int32_t offsetX,
                  int32_t offsetY, bool readColour) {
  if (!picture || !picture->HasPixels() || !ctx.data || !ctx.renderer) return;
  const SystemData& s = ctx.data->systemData;
  CTextRenderer& renderer = *ctx.renderer;
  SetFont(renderer, s);
  const int pw = picture->GetWidth(), ph = picture->GetHeight();
  // ClearPage sets the name index to -1, which leaves the cells in their own font colours.
  const bool ownColours = s.characterColoursOff == 0 && page.nameIndex >= 0 && page.nameIndex < kCharacterCount;
  const bool read = readColour && ctx.data->pageRead && s.readColourUsed;
  const int32_t count = std::clamp(page.cellCount, 0, WindowText::kCells);
  for (int32_t i = 0; i < count; ++i) {
    const CharCell& cell = page.cells[i];
    // This also drops the cells LayoutPage could not place: their y of 1 << 20 is far below the
    // picture.
    if (!Fits(offsetX, offsetY, cell.x, cell.y, cell.width, cell.height, pw, ph)) continue;
    const int x = offsetX + cell.x, y = offsetY + cell.y;
    // Icon cells also hold a "■" character, so they must leave the loop before the text drawing or
    // it would be printed too.
    if (cell.icon) {
      DrawIcon(ctx, picture, cell, x, y);
      continue;
    }
    if (IsLineBreak(cell)) continue;
    int r = cell.red, g = cell.green, b = cell.blue;
    if (ownColours) CharacterColour(s.characterColours[page.nameIndex], &r, &g, &b);
    // Assigned last, the read colour wins over both the character's colour and the cell's own.
    if (read) r = s.readColour[0], g = s.readColour[1], b = s.readColour[2];
    char ch[4] = {};
    std::memcpy(ch, cell.ch, sizeof cell.ch);
    DrawWithLooks(renderer, s, picture, ch, x, y, cell.width, cell.height, r, g, b);
  }
  const int32_t glyphs = std::clamp(page.rubyGlyphCount, 0, WindowText::kRubyGlyphs);
  for (int32_t i = 0; i < glyphs; ++i) {
    const RubyGlyph& g = page.rubyGlyphs[i];
    if (!Fits(offsetX, offsetY, g.x, g.y, g.width, g.height, pw, ph)) continue;
    const int x = offsetX + g.x, y = offsetY + g.y;
    char ch[5] = {};
    std::memcpy(ch, g.ch, sizeof g.ch);
    // Ruby stays white whatever the character or read colour is.
    DrawWithLooks(renderer, s, picture, ch, x, y, g.width, g.height, 255, 255, 255);
  }
}

int DrawNamePlate(MessageWindowContext& ctx, CDirectDrawSurface* picture, int32_t window, int32_t x, int32_t y) {
  if (!ctx.data || window < 0 || window >= SaveImage::kWindows) return 0;
  return DrawNamePlate(ctx, picture, ctx.data->saveImage.windows[window], x, y);
}

int DrawNamePlate(MessageWindowContext& ctx, CDirectDrawSurface* picture, const WindowText& page, int32_t x, int32_t y) {
  if (!picture || !ctx.namePlates || !ctx.syswin) return 0;
  // The speaker field may be full with no terminator, so the length is bounded by its size.
  std::string_view name(page.speaker, strnlen(page.speaker, sizeof page.speaker));
  if (name.empty()) return 0;
  int32_t sx = 0, sy = 0;
  if (!ctx.namePlates->FindNamePlate(name, &sx, &sy)) return 0;
  picture->Blt(x, y, kPlateWidth, kPlateHeight, ctx.syswin, sx, sy, 0);
  // Alpha is copied as well as colour, because DrawWindowText leaves the plate's area at alpha 0.
  // For the same reason the plate must be drawn after the text, as RedrawWindows does.
  picture->Alpha().Blit(x, y, kPlateWidth, kPlateHeight, ctx.syswin->Alpha(), sx, sy, 0);
  return 1;
}

void DrawSpeakerName(MessageWindowContext& ctx, CDirectDrawSurface* picture, int32_t window) {
  if (!picture || !ctx.data || window < 0 || window >= SaveImage::kWindows) return;
  // Cleared before the name is looked at, so a window without a speaker does not keep the previous
  // name.
  ClearPicture(picture);
  const WindowText& page = ctx.data->saveImage.windows[window];
  char name[sizeof page.speaker + 1] = {};
  std::memcpy(name, page.speaker, sizeof page.speaker);
  if (!name[0] || !ctx.renderer) return;
  const SystemData& s = ctx.data->systemData;
  const FontRecord& font = ctx.data->saveImage.fonts[window];
  int r = 255, g = 255, b = 255;
  // Names take the character's colour even when characterColoursOff is set, unlike the page text;
  // an index outside the list leaves white.
  if (page.nameIndex >= 0 && page.nameIndex < kCharacterCount) CharacterColour(s.characterColours[page.nameIndex], &r, &g, &b);
  SetFont(*ctx.renderer, s);
  DrawWithLooks(*ctx.renderer, s, picture, name, 2, 2, font.width, font.height, r, g, b);
}
