// LZSS: the fast decoder against the ring-buffer reference, ring edge cases, encoder round trips.
#include <gtest/gtest.h>

#include <memory>

#include "resource_fixture.h"
#include "resources/lzss.h"

namespace {

std::vector<uint8_t> decode(const std::vector<uint8_t>& src, size_t outSize, LzssResult* result = nullptr) {
  std::vector<uint8_t> out(outSize, 0xCC);
  LzssResult r = LzssDecode(src.data(), src.size(), out.data(), out.size());
  if (result) *result = r;
  return out;
}

// One reference item: ring position and length 3–18.
void pushRef(std::vector<uint8_t>& v, uint32_t pos, uint32_t len) {
  v.push_back(uint8_t(pos & 0xFF));
  v.push_back(uint8_t(((pos >> 4) & 0xF0) | (len - 3)));
}

TEST(Lzss, OverlappingReferenceRepeatsTheLastBytes) {
  // Literals "ab", then a reference to the position just below the write position (4078 + 2 - 2).
  std::vector<uint8_t> src = {0x03, 'a', 'b'};
  pushRef(src, 4078, 10);
  auto out = decode(src, 12);
  EXPECT_EQ(std::string(out.begin(), out.end()), "abababababab");
}

TEST(Lzss, NeverWrittenRingPositionsReadAsZero) {
  // First item a reference to position 0 (never written): zeros; then one literal.
  std::vector<uint8_t> src = {0x02};
  pushRef(src, 0, 18);
  src.push_back('x');
  auto out = decode(src, 19);
  EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 18), std::vector<uint8_t>(18, 0));
  EXPECT_EQ(out[18], 'x');
}

TEST(Lzss, ReferenceCrossingFromUnwrittenIntoWrittenRing) {
  // "xy" is written at 4078, 4079; a reference from 4076 reads two zeros then "xy" then repeats.
  std::vector<uint8_t> src = {0x03, 'x', 'y'};
  pushRef(src, 4076, 6);
  auto out = decode(src, 8);
  EXPECT_EQ(out, (std::vector<uint8_t>{'x', 'y', 0, 0, 'x', 'y', 0, 0}));
}

TEST(Lzss, ReferencePastTheUnpackedSizeIsCut) {
  std::vector<uint8_t> src = {0x01, 'z'};
  pushRef(src, 4078, 18);
  LzssResult r;
  auto out = decode(src, 5, &r);
  EXPECT_EQ(std::string(out.begin(), out.end()), "zzzzz");
  EXPECT_FALSE(r.truncated);
}

TEST(Lzss, SourceRunningOutZeroesTheRest) {
  std::vector<uint8_t> src = {0xFF, 'a', 'b', 'c'};  // promises eight literals, holds three
  LzssResult r;
  auto out = decode(src, 10, &r);
  EXPECT_TRUE(r.truncated);
  EXPECT_EQ(r.produced, 3u);
  EXPECT_EQ(out, (std::vector<uint8_t>{'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0}));
  // A reference missing its second byte stops there as well.
  std::vector<uint8_t> half = {0x00, 0x10};
  auto out2 = decode(half, 4, &r);
  EXPECT_TRUE(r.truncated);
  EXPECT_EQ(out2, std::vector<uint8_t>(4, 0));
}

TEST(Lzss, FastDecoderMatchesReferenceOnRandomStreams) {
  // Arbitrary token streams exercise every distance (also wrapping past 4096 bytes of output).
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    std::vector<uint8_t> bytes = randomData(2000 + seed * 397, seed, false);
    // Exactly sized heap blocks, so that the sanitizers see any read or write past either end.
    std::unique_ptr<uint8_t[]> src(new uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), src.get());
    size_t outSize = 3000 + seed * 1777;
    std::unique_ptr<uint8_t[]> out(new uint8_t[outSize]);
    std::vector<uint8_t> b(outSize);
    LzssResult ra = LzssDecode(src.get(), bytes.size(), out.get(), outSize);
    LzssResult rb = LzssDecodeReference(src.get(), bytes.size(), b.data(), b.size());
    std::vector<uint8_t> a(out.get(), out.get() + outSize);
    ASSERT_EQ(a, b) << "seed " << seed;
    EXPECT_EQ(ra.produced, rb.produced);
    EXPECT_EQ(ra.consumed, rb.consumed);
    EXPECT_EQ(ra.truncated, rb.truncated);
  }
}

TEST(Lzss, RoundTripsManySizes) {
  const size_t sizes[] = {0, 1, 2, 3, 4, 17, 18, 19, 100, 4077, 4078, 4095, 4096, 4097, 8191, 65536, 300001};
  for (size_t size : sizes) {
    for (bool structured : {false, true}) {
      auto data = randomData(size, uint32_t(size * 7 + structured), structured);
      auto packed = LzssEncode(data.data(), data.size());
      std::vector<uint8_t> out(size), ref(size);
      LzssResult r = LzssDecode(packed.data(), packed.size(), out.data(), out.size());
      LzssDecodeReference(packed.data(), packed.size(), ref.data(), ref.size());
      ASSERT_EQ(out, data) << "size " << size << " structured " << structured;
      ASSERT_EQ(ref, data) << "reference, size " << size;
      EXPECT_FALSE(r.truncated);
      EXPECT_EQ(r.consumed, packed.size());
    }
  }
}

TEST(Lzss, EncoderCompressesRunsAndZeros) {
  std::vector<uint8_t> zeros(100000, 0);
  auto packed = LzssEncode(zeros.data(), zeros.size());
  // 18 bytes per 2-byte reference plus a flag byte per 8 items.
  EXPECT_LT(packed.size(), zeros.size() / 8);
  std::vector<uint8_t> out(zeros.size(), 1);
  LzssDecode(packed.data(), packed.size(), out.data(), out.size());
  EXPECT_EQ(out, zeros);
  // The very first item may already refer to the ring's initial zeros.
  EXPECT_EQ(packed[0] & 1, 0);
}

}  // namespace
