// InnerAlphaBlt: the per-pixel alpha copy in every format, MMX forms and table forms.
#include <algorithm>

#include "app/error_log.h"
#include "graphics/blend_rows.h"
#include "graphics/blend_tables.h"
#include "graphics/clip.h"
#include "graphics/surface.h"
#include "platform/text_codec.h"

int CDirectDrawSurface::InnerAlphaBlt(int dx, int dy, int w, int h, CDirectDrawSurface* source, int sx, int sy) {
  if (!source) return 1;
  if (source == this) return 4;
  uint8_t* dst = Lock();
  uint8_t* src = source->Lock();
  if (!dst || !src || source->m_format != m_format) return 1;
  // Callers pass a rectangle clipped already; clipping again keeps every read in bounds. The
  // source's plane may be smaller than its pixels (a mask picture loaded into it): the part
  // outside the plane has no opacity and is not drawn.
  int sw = source->GetWidth(), sh = source->GetHeight();
  if (source->Alpha().IsAllocated()) {
    sw = std::min(sw, source->Alpha().Width());
    sh = std::min(sh, source->Alpha().Height());
  }
  if (!ClipTwo(dx, dy, w, h, sx, sy, GetWidth(), GetHeight(), sw, sh)) return 1;
  const int mmx = MmxFlag();
  const BlendRowKernels& k = ActiveBlendKernels();
  const int bpp = BytesPerPixel(m_format);
  if (m_format != kFormat555 && m_format != kFormat565 && m_format != kFormat888 && m_format != kFormat8888 &&
      m_format != kFormatDib) {
    Log("%s", platform::sjis(mmx ? "CDirectDrawSurface::InnerAlphaBlt(MMX on)で謎のピクセルフォーマットが…"
                                 : "CDirectDrawSurface::InnerAlphaBlt(MMX off)で謎のピクセルフォーマットが…")
                  .c_str());
    return 0;
  }
  if (m_format != 0) AddDirtyRect(dx, dy, dx + w, dy + h);
  const int dp = GetPitch(), sp = source->GetPitch();
  for (int row = 0; row < h; ++row) {
    const uint8_t* a = source->RowTable(sy + row);
    if (!a) continue;
    a += sx;
    uint8_t* d = dst + static_cast<size_t>(dy + row) * dp + static_cast<size_t>(dx) * bpp;
    const uint8_t* s = src + static_cast<size_t>(sy + row) * sp + static_cast<size_t>(sx) * bpp;
    switch (m_format) {
      case kFormat555: k.lerp16_555(d, d, s, a, w); break;
      case kFormat565: k.lerp16_565(d, d, s, a, w); break;
      case kFormat888:
        if (mmx) k.alphaBytes3(d, s, a, w);
        else TableAlphaRow(d, s, a, w, 3);
        break;
      case kFormat8888:
        if (mmx) k.alphaBytes4(d, s, a, w);
        else TableAlphaRow(d, s, a, w, 4);
        break;
      default: k.dibAlpha(d, s, a, w); break;
    }
  }
  return 0;
}
