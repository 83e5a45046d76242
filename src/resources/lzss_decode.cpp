// LZSS decoding: the fast form that copies references straight from the output, and the plain
// ring-buffer form it is checked against.
#include <cstring>

#include "resources/lzss.h"

namespace {

// A reference to ring position `pos` made when `o` bytes have been written reads the byte
// written `distance` bytes ago; distance 0 is the byte about to be replaced, 4096 bytes ago.
inline size_t distanceOf(size_t o, uint32_t pos) {
  size_t d = (o + kLzssRingStart - pos) & (kLzssRingSize - 1);
  return d == 0 ? kLzssRingSize : d;
}

// Exact copy of a reference whose bytes may lie before the first output byte (ring positions
// never written, which hold zero) and which may be cut at the end of the output.
inline size_t copySlow(uint8_t* out, size_t o, size_t outSize, size_t d, uint32_t len) {
  for (uint32_t k = 0; k < len && o < outSize; ++k, ++o) out[o] = o >= d ? out[o - d] : 0;
  return o;
}

inline void copy8(uint8_t* dst, const uint8_t* src) {
  uint64_t v;
  std::memcpy(&v, src, 8);
  std::memcpy(dst, &v, 8);
}

}  // namespace

LzssResult LzssDecode(const uint8_t* src, size_t n, uint8_t* out, size_t outSize) {
  size_t s = 0, o = 0;
  // Room for a whole group of eight items with the 8-byte over-copies of the fast path.
  constexpr size_t kGroupOut = 8 * kLzssMaxMatch + 8;
  while (o < outSize && s < n) {
    uint32_t flags = src[s++];
    if (s + 16 <= n && o + kGroupOut <= outSize) {
      if (flags == 0xFF) {  // eight literals
        copy8(out + o, src + s);
        o += 8;
        s += 8;
        continue;
      }
      for (int bit = 0; bit < 8; ++bit, flags >>= 1) {
        if (flags & 1) {
          out[o++] = src[s++];
          continue;
        }
        uint32_t b0 = src[s], b1 = src[s + 1];
        s += 2;
        uint32_t pos = b0 | ((b1 & 0xF0) << 4);
        uint32_t len = (b1 & 0x0F) + kLzssMinMatch;
        size_t d = distanceOf(o, pos);
        if (d > o) {
          o = copySlow(out, o, outSize, d, len);
        } else if (d >= 8) {
          uint8_t* dst = out + o;
          const uint8_t* from = dst - d;
          copy8(dst, from);
          copy8(dst + 8, from + 8);
          if (len > 16) copy8(dst + 16, from + 16);
          o += len;
        } else if (d == 1) {
          std::memset(out + o, out[o - 1], len);
          o += len;
        } else {
          uint8_t* dst = out + o;
          for (uint32_t k = 0; k < len; ++k) dst[k] = dst[k - d];
          o += len;
        }
      }
      continue;
    }
    // Near the end of either buffer: item by item with every bound checked.
    for (int bit = 0; bit < 8 && o < outSize; ++bit, flags >>= 1) {
      if (flags & 1) {
        if (s >= n) goto done;
        out[o++] = src[s++];
      } else {
        if (s + 2 > n) goto done;
        uint32_t b0 = src[s], b1 = src[s + 1];
        s += 2;
        uint32_t pos = b0 | ((b1 & 0xF0) << 4);
        o = copySlow(out, o, outSize, distanceOf(o, pos), (b1 & 0x0F) + kLzssMinMatch);
      }
    }
  }
done:
  LzssResult r;
  r.produced = o;
  r.consumed = s;
  r.truncated = o < outSize;
  if (o < outSize) std::memset(out + o, 0, outSize - o);
  return r;
}

LzssResult LzssDecodeReference(const uint8_t* src, size_t n, uint8_t* out, size_t outSize) {
  uint8_t ring[kLzssRingSize] = {};
  uint32_t w = kLzssRingStart;
  uint32_t flags = 0;
  size_t s = 0, o = 0;
  while (o < outSize) {
    flags >>= 1;
    if (!(flags & 0x100)) {
      if (s >= n) break;
      flags = src[s++] | 0xFF00u;
    }
    if (flags & 1) {
      if (s >= n) break;
      uint8_t c = src[s++];
      out[o++] = c;
      ring[w] = c;
      w = (w + 1) & (kLzssRingSize - 1);
    } else {
      if (s + 2 > n) break;
      uint32_t b0 = src[s], b1 = src[s + 1];
      s += 2;
      uint32_t pos = b0 | ((b1 & 0xF0) << 4);
      uint32_t len = (b1 & 0x0F) + kLzssMinMatch;
      for (uint32_t k = 0; k < len && o < outSize; ++k) {
        uint8_t c = ring[pos];
        pos = (pos + 1) & (kLzssRingSize - 1);
        out[o++] = c;
        ring[w] = c;
        w = (w + 1) & (kLzssRingSize - 1);
      }
    }
  }
  LzssResult r;
  r.produced = o;
  r.consumed = s;
  r.truncated = o < outSize;
  if (o < outSize) std::memset(out + o, 0, outSize - o);
  return r;
}
