// Fuzz target: RIFF chunk walking and WAVE splitting over arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "audio/riff_reader.h"

// Gives the same bytes to the one-call WAVE splitter and to the chunk walker, and aborts when a
// reported range leaves its container: the input for the splitter and the outer chunk, the outer
// chunk for its children.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WaveImage wave;
  if (ParseWaveImage(data, size, wave) == 0) {
    // Everything found lies inside the input.
    if (wave.format < data || wave.format + wave.formatBytes > data + size) std::abort();
    if (wave.data < data || wave.data + wave.dataBytes > data + size) std::abort();
  }
  CRiffReader riff;
  riff.Open(data, size);
  MmioChunk parent;
  if (riff.Descend(parent, nullptr, 0) == 0) {
    // The sum is made in 64 bits, since a 32-bit one could wrap to a small number and pass.
    if (uint64_t{parent.dataOffset} + parent.cksize > size) std::abort();
    MmioChunk child;
    for (int i = 0; i < 64 && riff.Descend(child, &parent, 0) == 0; ++i) {
      if (child.dataOffset + uint64_t{child.cksize} > parent.dataOffset + uint64_t{parent.cksize}) std::abort();
      riff.Ascend(child);
    }
  }
  return 0;
}
