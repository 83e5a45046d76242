// Row kernels of the blends, one table per instruction level. The vector tables give exactly
// the results of the scalar table (the reference), which is the engine's "MMX form" on any CPU.
#pragma once
#include <cstdint>

// Pointers may alias where a kernel reads and writes the same row (out == first).
struct BlendRowKernels {
  // 16-bit formats, per-pixel weight w = m + (m > 0): out = (first × (256 − w) + second × w) >> 8
  // per channel. InnerAlphaBlt (first = out = destination) and MaskBlend.
  void (*lerp16_555)(uint8_t* out, const uint8_t* first, const uint8_t* second, const uint8_t* m, int pixels);
  void (*lerp16_565)(uint8_t* out, const uint8_t* first, const uint8_t* second, const uint8_t* m, int pixels);
  // 16-bit formats, constant weight g (CrossFade).
  void (*cross16_555)(uint8_t* out, const uint8_t* first, const uint8_t* second, int g, int pixels);
  void (*cross16_565)(uint8_t* out, const uint8_t* first, const uint8_t* second, int g, int pixels);
  // 24/32-bit InnerAlphaBlt, MMX form: 8-byte groups from the row start; a group whose alpha
  // bytes are all 0 is kept, all 255 copied, else (a × s + (255 − a) × d) >> 8; bytes after
  // the last whole group by the tables.
  void (*alphaBytes3)(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int pixels);
  void (*alphaBytes4)(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int pixels);
  // 24/32-bit MaskBlend, MMX form: every byte of whole groups (m × second + (255 − m) × first)
  // >> 8 without shortcuts; bytes after the last whole group by the tables.
  void (*lerpBytes3)(uint8_t* out, const uint8_t* first, const uint8_t* second, const uint8_t* m, int pixels);
  void (*lerpBytes4)(uint8_t* out, const uint8_t* first, const uint8_t* second, const uint8_t* m, int pixels);
  // 24/32-bit CrossFade, MMX form over a run of bytes with constant g; tail by the tables.
  void (*crossBytes)(uint8_t* out, const uint8_t* first, const uint8_t* second, int g, int bytes);
  // DIB alpha blend: (a × s + (255 − a) × d + 255) >> 8 per byte (both forms agree).
  void (*dibAlpha)(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int pixels);
  // Colour-key copies: every source pixel that is not the key is copied. 16-bit formats with
  // the format's key value; 8888 with the key in the low 24 bits (0x00FF00).
  void (*key16)(uint8_t* dst, const uint8_t* src, uint16_t key, int pixels);
  void (*key32)(uint8_t* dst, const uint8_t* src, int pixels);
  // 888 and the DIB form: the key is the bytes 0, 255, 0.
  void (*key24)(uint8_t* dst, const uint8_t* src, int pixels);
};

const BlendRowKernels& ScalarBlendKernels();
const BlendRowKernels& Sse2BlendKernels();
const BlendRowKernels& Avx2BlendKernels();
// The table of the active instruction level (cpu_features.h).
const BlendRowKernels& ActiveBlendKernels();

// The table forms (no MMX), scalar only.
void TableAlphaRow(uint8_t* dst, const uint8_t* src, const uint8_t* alpha, int pixels, int bpp);
void TableLerpRow(uint8_t* out, const uint8_t* first, const uint8_t* second, const uint8_t* m, int pixels, int bpp);
void TableCrossRow(uint8_t* out, const uint8_t* first, const uint8_t* second, int g, int bytes);
