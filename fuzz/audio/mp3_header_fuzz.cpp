// Fuzz target: the raw MP3 image rules (ID3v2 skip, first frame header, ID3v1 tail).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "audio/mp3_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 0xFFFFFFFFu) return 0;
  Mp3Image image;
  if (ParseMp3Image(data, static_cast<uint32_t>(size), image) == 0) {
    if (image.frame < data || image.frame + image.size > data + size || image.size <= 4) std::abort();
    if (image.record.wfx.formatTag != 0x55) std::abort();
  }
  return 0;
}
