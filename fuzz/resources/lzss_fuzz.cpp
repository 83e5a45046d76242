// Fuzz target: the fast LZSS decoder against the ring-buffer reference, and encode round trips.
#include <cstdint>
#include <cstring>
#include <vector>

#include "resources/lzss.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first two bytes choose the unpacked size (up to 256 KiB, so references wrap the ring).
  size_t outSize = (size_t(data[0]) | size_t(data[1]) << 8) * 4;
  const uint8_t* src = data + 2;
  size_t n = size - 2;
  std::vector<uint8_t> fast(outSize), ref(outSize);
  LzssResult a = LzssDecode(src, n, fast.data(), fast.size());
  LzssResult b = LzssDecodeReference(src, n, ref.data(), ref.size());
  if (fast != ref || a.produced != b.produced || a.consumed != b.consumed || a.truncated != b.truncated)
    __builtin_trap();

  std::vector<uint8_t> packed = LzssEncode(src, n);
  std::vector<uint8_t> back(n);
  LzssResult r = LzssDecode(packed.data(), packed.size(), back.data(), back.size());
  if (r.truncated || (n && std::memcmp(back.data(), src, n) != 0)) __builtin_trap();
  return 0;
}
