// The archives' LZSS: 4096-byte zero ring starting at 4078, flag bytes least significant bit
// first (1 = literal), references of ring position and length 3–18.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr uint32_t kLzssRingSize = 4096;
constexpr uint32_t kLzssRingStart = 4078;
constexpr uint32_t kLzssMinMatch = 3;
constexpr uint32_t kLzssMaxMatch = 18;

struct LzssResult {
  size_t produced = 0;  // bytes written to the output (the rest, if any, is zeroed)
  size_t consumed = 0;  // source bytes used
  bool truncated = false;  // the source ran out before the output was full
};

// Decodes into out[0 .. outSize). Never reads past source + sourceSize nor writes past out +
// outSize; when the source runs out early the rest of the output is set to zero.
LzssResult LzssDecode(const uint8_t* source, size_t sourceSize, uint8_t* out, size_t outSize);
// The plain byte-at-a-time form over a real ring (the reference the fast form is checked against).
LzssResult LzssDecodeReference(const uint8_t* source, size_t sourceSize, uint8_t* out, size_t outSize);

// Encodes with the longest match in the window (hash chains), lazily deferring by one byte when
// the next position matches longer. The result decodes with LzssDecode to exactly the input.
std::vector<uint8_t> LzssEncode(const uint8_t* data, size_t size);
