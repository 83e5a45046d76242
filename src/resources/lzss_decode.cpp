// LZSS decoding: the fast form that copies references straight from the output, and the plain
// ring-buffer form it is checked against.
#include <cstring>

#include "resources/lzss.h"

namespace {

// A reference to ring position `pos` made when `o` bytes have been written reads the byte
// written `distance` bytes ago; distance 0 is the byte about to be replaced, 4096 bytes ago.
inline size_t distanceOf(size_t o, uint32_t pos) {
  return ((o + kLzssRingStart - pos - 1) & (kLzssRingSize - 1)) + 1;  // 1 … 4096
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

inline void store8(uint8_t* dst, uint64_t v) { std::memcpy(dst, &v, 8); }

// For a period d < 8: the multiplier that repeats a d-byte pattern through 8 bytes, and the
// pattern's phase at output bytes 8 and 16.
struct ShortPeriod {
  uint64_t repeat;
  uint32_t phase8, phase16;
};
constexpr ShortPeriod shortPeriod(uint32_t d) {
  uint64_t r = 0;
  for (uint32_t s = 0; s < 64; s += 8 * d) r |= uint64_t(1) << s;
  return {r, 8 % d, 16 % d};
}
constexpr ShortPeriod kShortPeriods[8] = {{0, 0, 0},        shortPeriod(1), shortPeriod(2), shortPeriod(3),
                                          shortPeriod(4), shortPeriod(5), shortPeriod(6), shortPeriod(7)};

// The d-byte pattern starting at its byte r.
inline uint64_t rotate(uint64_t pattern, uint32_t r, size_t d) {
  if (r == 0) return pattern;
  uint64_t mask = (uint64_t(1) << (8 * d)) - 1;
  return ((pattern >> (8 * r)) | (pattern << (8 * (d - r)))) & mask;
}

// One group of eight items with room to spare in both buffers: runs of literals are copied 8
// bytes at a time (they are contiguous in the source), references with 8-byte over-copies.
// Past the first 4096 output bytes no reference can reach before the start (kNearStart false).
template <bool kNearStart>
inline void decodeGroup(uint32_t flags, const uint8_t* src, size_t& s, uint8_t* out, size_t& o, size_t outSize) {
  int left = 8;
  while (left > 0) {
    if (flags & 1) {
      int run = __builtin_ctz(~flags);  // consecutive literal bits (bits above `left` are 0)
      copy8(out + o, src + s);
      o += size_t(run);
      s += size_t(run);
      flags >>= run;
      left -= run;
      continue;
    }
    uint32_t b0 = src[s], b1 = src[s + 1];
    s += 2;
    flags >>= 1;
    --left;
    uint32_t pos = b0 | ((b1 & 0xF0) << 4);
    uint32_t len = (b1 & 0x0F) + kLzssMinMatch;
    size_t d = distanceOf(o, pos);
    uint8_t* dst = out + o;
    if (kNearStart && (d > o || o < 8)) {
      o = copySlow(out, o, outSize, d, len);
      continue;
    }
    if (d >= 8) {
      copy8(dst, dst - d);
      copy8(dst + 8, dst + 8 - d);
      copy8(dst + 16, dst + 16 - d);
    } else {
      // A period shorter than 8 bytes: the output is that pattern repeated, built in registers.
      uint64_t last;
      std::memcpy(&last, dst - 8, 8);
      uint64_t pattern = last >> (8 * (8 - d));
      const ShortPeriod& sp = kShortPeriods[d];
      store8(dst, pattern * sp.repeat);
      store8(dst + 8, rotate(pattern, sp.phase8, d) * sp.repeat);
      store8(dst + 16, rotate(pattern, sp.phase16, d) * sp.repeat);
      // The last 8 bytes once more as one store: the next reference of a run loads exactly
      // them, and a load inside one earlier store is forwarded without a stall.
      if (len >= 8) {
        store8(dst + len - 8, rotate(pattern, (len - 8) % uint32_t(d), d) * sp.repeat);
      }
    }
    o += len;
  }
}

// The end of a decode: what was produced and read, and the rest of the output zeroed when the
// stored bytes ran out first.
LzssResult Finish(uint8_t* out, size_t outSize, size_t produced, size_t consumed) {
  LzssResult r;
  r.produced = produced;
  r.consumed = consumed;
  r.truncated = produced < outSize;
  if (produced < outSize) std::memset(out + produced, 0, outSize - produced);
  return r;
}

}  // namespace

LzssResult LzssDecode(const uint8_t* src, size_t n, uint8_t* out, size_t outSize) {
  size_t s = 0, o = 0;
  // Room for a whole group of eight items with the 8-byte over-copies of the fast path.
  constexpr size_t kGroupOut = 8 * kLzssMaxMatch + 8;  // the last item may write 24 bytes
  while (o < outSize && s < n) {
    uint32_t flags = src[s++];
    // Eight items read at most 16 bytes; a literal run may read 8 more than it uses.
    if (s + 24 <= n && o + kGroupOut <= outSize) {
      if (o >= kLzssRingSize)
        decodeGroup<false>(flags, src, s, out, o, outSize);
      else
        decodeGroup<true>(flags, src, s, out, o, outSize);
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
  return Finish(out, outSize, o, s);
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
  return Finish(out, outSize, o, s);
}
