// CDecodeCache: hits, the use-count and age ordering, eviction, and the cache switched off.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "resources/decode_cache.h"

namespace {

std::vector<std::string> names(const CDecodeCache& c) {
  std::vector<std::string> out;
  for (const auto& it : c.Items()) out.push_back(it.name);
  return out;
}

class DecodeCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::setClock(platform::makeVirtualClock(1000)); }
  void TearDown() override { platform::setClock(platform::makeRealClock()); }
  void offer(CDecodeCache& c, const std::string& name, uint32_t length) {
    std::vector<uint8_t> bytes(length, uint8_t(name[0]));
    c.Offer(name, bytes.data(), length);
    Sleep(10);  // distinct times
  }
};

TEST_F(DecodeCacheTest, HitCopiesAndCountsCaseInsensitively) {
  CDecodeCache c;
  offer(c, "a.bmp", 4);
  uint8_t out[4] = {};
  EXPECT_TRUE(c.Lookup("A.BMP", out, 4));
  EXPECT_EQ(out[0], 'a');
  EXPECT_EQ(c.Items()[0].useCount, 1);
  EXPECT_FALSE(c.Lookup("a.bmp", out, 5));  // a member of another length is not this one
  EXPECT_FALSE(c.Lookup("b.bmp", out, 4));
}

TEST_F(DecodeCacheTest, OrdersByUseThenAgeAndEvictsFromTheEnd) {
  CDecodeCache c;
  c.SetLimit(100);
  offer(c, "a", 30);
  offer(c, "b", 30);
  offer(c, "c", 30);
  uint8_t out[30];
  // Offering c put b before a (newest first) and appended c: b, a, c.
  EXPECT_EQ(names(c), (std::vector<std::string>{"b", "a", "c"}));
  // A hit on a: by age c, b, a; by use the exchange swaps a to the front past c: a, b, c (the
  // exchange sort is not stable, so b and c do not come back in age order).
  ASSERT_TRUE(c.Lookup("a", out, 30));
  EXPECT_EQ(names(c), (std::vector<std::string>{"a", "b", "c"}));
  offer(c, "d", 30);  // total 120 > 100: reordered to a, b, c, the last (c) goes, then d
  EXPECT_EQ(names(c), (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_EQ(c.Total(), 90u);
  offer(c, "a", 30);  // already held: nothing changes
  EXPECT_EQ(c.Total(), 90u);
}

TEST_F(DecodeCacheTest, LimitZeroTurnsTheCacheOff) {
  CDecodeCache c;
  offer(c, "a", 4);
  c.SetLimit(0);
  uint8_t out[4] = {9, 9, 9, 9};
  EXPECT_FALSE(c.Lookup("a", out, 4));  // a miss: the caller decodes again
  EXPECT_EQ(out[0], 9);
  offer(c, "b", 4);
  EXPECT_EQ(names(c), (std::vector<std::string>{"a"}));
}

}  // namespace
