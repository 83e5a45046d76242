// LZSS encoding for the archive builder: longest matches over hash chains, with one step of lazy
// matching. The ring's initial zeros are matched too (as zero bytes before the data).
#include <algorithm>
#include <cstring>
#include <memory>

#include "resources/lzss.h"

namespace {

// Turns bytes into the flag-grouped stream that LzssDecode reads. The data sits in m_buf behind
// 4095 zeros; insert files each position under a hash of its three bytes, and longest walks such a
// chain from the newest candidate to older ones. run compares the match at the current position
// with the one at the next, then emits a literal or a reference. Positions must be inserted once
// each and in ascending order.
constexpr size_t kWindow = kLzssRingSize - 1;  // farthest distance a reference may reach
constexpr int kHashBits = 15;
constexpr int kMaxChain = 256;

inline uint32_t hash3(const uint8_t* p) {
  uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
  return (v * 2654435761u) >> (32 - kHashBits);
}

class Encoder {
 public:
  Encoder(const uint8_t* data, size_t size) : m_buf(kWindow + size, 0), m_end(kWindow + size) {
    if (size) std::memcpy(m_buf.data() + kWindow, data, size);
    std::fill(std::begin(m_head), std::end(m_head), -1);
    // The zeros just before the data stand for the ring's untouched zero bytes.
    for (size_t p = kWindow - kLzssMaxMatch; p < kWindow; ++p) insert(p);
  }

  std::vector<uint8_t> run() {
    size_t pos = kWindow;
    size_t bestDist = 0;
    uint32_t bestLen = longest(pos, &bestDist);
    while (pos < m_end) {
      if (bestLen >= kLzssMinMatch && bestLen < kLzssMaxMatch && pos + 1 < m_end) {
        // Inserted before the look ahead so that pos + 1 can match at distance 1, as in a run of
        // equal bytes. The loop after the reference therefore starts at pos + 1; a second insert
        // would link the position to itself.
        insert(pos);
        size_t nextDist = 0;
        uint32_t nextLen = longest(pos + 1, &nextDist);
        if (nextLen > bestLen) {  // a literal now buys a longer match next
          literal(m_buf[pos]);
          ++pos;
          bestLen = nextLen;
          bestDist = nextDist;
          continue;
        }
        reference(pos, bestDist, bestLen);
        for (size_t p = pos + 1; p < pos + bestLen; ++p) insert(p);
        pos += bestLen;
      } else if (bestLen >= kLzssMinMatch) {
        reference(pos, bestDist, bestLen);
        // No look ahead happened on this path, so pos itself still has to be inserted.
        for (size_t p = pos; p < pos + bestLen; ++p) insert(p);
        pos += bestLen;
      } else {
        literal(m_buf[pos]);
        insert(pos);
        ++pos;
      }
      bestLen = pos < m_end ? longest(pos, &bestDist) : 0;
    }
    return std::move(m_out);
  }

 private:
  void insert(size_t p) {
    // The hash needs three bytes, so the last two positions are never entered.
    if (p + kLzssMinMatch > m_end) return;
    uint32_t h = hash3(&m_buf[p]);
    m_prev[p & (kLzssRingSize - 1)] = m_head[h];
    m_head[h] = int64_t(p);
  }

  uint32_t longest(size_t pos, size_t* dist) {
    if (pos + kLzssMinMatch > m_end) return 0;
    uint32_t maxLen = uint32_t(std::min<size_t>(kLzssMaxMatch, m_end - pos));
    uint32_t best = 0;
    int chain = kMaxChain;
    const uint8_t* cur = &m_buf[pos];
    for (int64_t c = m_head[hash3(cur)]; c >= 0 && chain-- > 0; c = m_prev[size_t(c) & (kLzssRingSize - 1)]) {
      size_t cand = size_t(c);
      // Candidates only get older, so the first one out of reach ends the walk, before a link is
      // followed whose slot a position 4096 later has reused.
      if (cand >= pos || pos - cand > kWindow) break;
      const uint8_t* p = &m_buf[cand];
      // A longer match must also agree at offset best, so one comparison can reject a candidate
      // early.
      if (p[best] != cur[best] && best) continue;
      uint32_t len = 0;
      while (len < maxLen && p[len] == cur[len]) ++len;
      if (len > best) {
        best = len;
        *dist = pos - cand;
        if (len == maxLen) break;
      }
    }
    return best;
  }

  void beginItem() {
    if (m_bit == 8) {
      m_flagAt = m_out.size();
      m_out.push_back(0);
      m_bit = 0;
    }
  }
  void literal(uint8_t c) {
    beginItem();
    m_out[m_flagAt] |= uint8_t(1u << m_bit++);
    m_out.push_back(c);
  }
  void reference(size_t pos, size_t dist, uint32_t len) {
    beginItem();
    // The bit stays 0 in the fresh flag byte, which marks a reference.
    ++m_bit;
    size_t from = pos - dist;  // buffer index of the first byte copied
    // The first data byte, from = 4095, maps to ring position 4078; with length 3 the two bytes
    // are EE and F0 in hexadecimal.
    uint32_t ringPos = uint32_t(kLzssRingStart + kLzssRingSize + from - kWindow) & (kLzssRingSize - 1);
    m_out.push_back(uint8_t(ringPos & 0xFF));
    m_out.push_back(uint8_t(((ringPos >> 4) & 0xF0) | (len - kLzssMinMatch)));
  }

  std::vector<uint8_t> m_buf;
  size_t m_end;
  int64_t m_head[1 << kHashBits];
  int64_t m_prev[kLzssRingSize] = {};
  std::vector<uint8_t> m_out;
  size_t m_flagAt = 0;
  int m_bit = 8;
};

}  // namespace

std::vector<uint8_t> LzssEncode(const uint8_t* data, size_t size) {
  // The two position tables alone take 294,912 bytes, hence the heap.
  auto encoder = std::make_unique<Encoder>(data, size);
  return encoder->run();
}
