// Noise per pixel format, with the two carried seeds.
#include "graphics/noise.h"

#include <cstring>

#include "app/error_log.h"
#include "graphics/geometric_access.h"
#include "platform/text_codec.h"

namespace {

// Fills a surface with grey pixel pairs from a generator whose state outlives the call, so
// successive calls give different pictures. DIBs and display surfaces advance separate states, so
// drawing one kind never shifts the other's sequence.
uint32_t g_surfaceSeed = 0;
uint32_t g_dibSeed = 0;

// The grey level as a pixel of the format.
uint32_t GreyPixel(int format, uint32_t level) {
  switch (format) {
    case kFormat555: return (level >> 3) << 10 | (level >> 3) << 5 | level >> 3;
    case kFormat565: return (level >> 3) << 11 | (level >> 2) << 5 | level >> 3;
    case kFormat8888: return level * 0x010101u;
    default: return level * 0x010101u;  // 888 and the DIB form: three equal bytes
  }
}

}  // namespace

int Noise(CDirectDrawSurface& dst) {
  const PixelView d = ViewOf(dst);
  if (!d) return 1;
  if (!IsKnownFormat(d.format)) {
    Log(platform::sjis("CDirectDrawSurface::Noiseで謎のピクセルフォーマットが… %d").c_str(), d.format);
    return 0;
  }
  if (d.width < 2) return 0;
  uint32_t& seed = d.format == kFormatDib ? g_dibSeed : g_surfaceSeed;
  uint32_t state = seed;
  // Width 5 gives 2 pairs, leaving the fifth pixel alone.
  const int pairs = d.width / 2;
  for (int y = 0; y < d.height; ++y) {
    uint8_t* p = d.row(y);
    for (int i = 0; i < pairs; ++i, p += 2 * d.bytes) {
      state = state * 1103515245u + 12345u;
      // Takes bits 16 to 23, since the low bits of a power-of-two generator repeat quickly. From
      // seed 0 the first levels are 0, 220 and 4.
      const uint32_t pixel = GreyPixel(d.format, (state >> 16) & 255);
      std::memcpy(p, &pixel, static_cast<size_t>(d.bytes));
      std::memcpy(p + d.bytes, &pixel, static_cast<size_t>(d.bytes));
    }
  }
  seed = state;
  return 0;
}

uint32_t NoiseSeed(bool dib) { return dib ? g_dibSeed : g_surfaceSeed; }
void SetNoiseSeed(bool dib, uint32_t seed) { (dib ? g_dibSeed : g_surfaceSeed) = seed; }
