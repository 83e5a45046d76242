// Fuzz target: an author's picture (PNG, 24- or 32-bit BMP) made into the engine's BMP, then read
// back and written as PNG, as tsumugi-arc build, unpack --to-png and the watch mode do.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "resources/picture_convert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> file(data, data + size), bmp, png;
  std::string error;
  // Pictures are kept small here: a header may claim 16384 × 16384.
  if (size >= 26 && data[0] == 'B') {
    uint32_t w = data[18] | data[19] << 8 | data[20] << 16 | uint32_t(data[21]) << 24;
    uint32_t h = data[22] | data[23] << 8 | data[24] << 16 | uint32_t(data[25]) << 24;
    if (int32_t(h) < 0) h = uint32_t(-int64_t(int32_t(h)));
    if (uint64_t(w) * h > (1u << 22)) return 0;
  }
  if (!ToEngineBmp(file, bmp, &error)) return 0;
  platform::RgbaPicture back;
  if (!DecodeEngineBmp(bmp, back, &error)) __builtin_trap();  // what it writes it reads
  EngineBmpToPng(bmp, png, &error);
  return 0;
}
