// Fuzz target: the Ogg Vorbis decoder alone over damaged streams: open, decode with and without
// looping, seek and decode again.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "audio/ogg_vorbis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  COggVorbis ogg;
  if (ogg.Open(data, static_cast<uint32_t>(size)) != 0) return 0;
  if (!ogg.GetFormat()) std::abort();
  std::vector<uint8_t> pcm(COggVorbis::kRequestBytes * 3 + 2);
  // Bounded: a looping stream never ends by itself.
  for (int i = 0; i < 64; ++i) {
    int32_t r = ogg.CopyPcm(pcm.data(), uint32_t(pcm.size()), i % 2);
    if (r != 0 && r != 1 && r != 99) std::abort();
    if (ogg.CarryBytes() > COggVorbis::kRequestBytes) std::abort();
    if (r == 99) break;
  }
  ogg.SeekTime(size % 5000);
  ogg.ClearCarry();
  ogg.CopyPcm(pcm.data(), uint32_t(pcm.size()), 0);
  return 0;
}
