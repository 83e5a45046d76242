// The backlog's page states: each kept as its difference from the one before, the oldest giving
// way after a hundred, and the newer ones dropped when the game goes back to a page.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "state/page_snapshots.h"

namespace {

constexpr size_t kSize = 143036;

// A state that differs from the one of the page before in a few places, as pages do.
std::vector<uint8_t> StateOfPage(int page) {
  std::vector<uint8_t> s(kSize, 0);
  std::mt19937 random(7);
  for (size_t i = 0; i < 3000; ++i) s[random() % kSize] = static_cast<uint8_t>(random());
  for (int p = 1; p <= page; ++p) {
    s[static_cast<size_t>(p * 977) % kSize] = static_cast<uint8_t>(p);
    for (size_t i = 0; i < 200; ++i) s[40000 + static_cast<size_t>(p % 50) * 200 + i] = static_cast<uint8_t>(p + i);
  }
  s[kSize - 1] = static_cast<uint8_t>(page);
  return s;
}

TEST(PageSnapshots, CodingGivesEveryStateBackAndDamagedCodeIsRefused) {
  const std::vector<uint8_t> zeros(kSize, 0);
  for (int page : {0, 1, 57}) {
    const std::vector<uint8_t> base = page ? StateOfPage(page - 1) : zeros;
    const std::vector<uint8_t> state = StateOfPage(page);
    const std::vector<uint8_t> code = PageSnapshots::Encode(base.data(), state.data(), kSize);
    std::vector<uint8_t> out = base;
    ASSERT_TRUE(PageSnapshots::Apply(code, out)) << page;
    EXPECT_EQ(out, state) << page;
    if (page > 0) EXPECT_LT(code.size(), 1000u) << page;  // a difference is small
    std::vector<uint8_t> cut(code.begin(), code.end() - 1), damaged = base;
    EXPECT_FALSE(PageSnapshots::Apply(cut, damaged)) << page;
  }
  // Runs past the end are refused instead of written.
  std::vector<uint8_t> small(4, 0);
  EXPECT_FALSE(PageSnapshots::Apply({0x02, 0x05, 1, 2, 3, 4, 5}, small));
}

TEST(PageSnapshots, AHundredAreKeptTheNewestFirstToGoWhenGoingBack) {
  PageSnapshots pages;
  for (int p = 1; p <= 150; ++p) pages.Add(static_cast<uint64_t>(p), StateOfPage(p).data(), kSize);
  EXPECT_EQ(pages.Count(), 100u);
  std::vector<uint8_t> out;
  EXPECT_FALSE(pages.Get(50, out));
  for (int p : {51, 52, 120, 150}) {
    ASSERT_TRUE(pages.Get(static_cast<uint64_t>(p), out)) << p;
    EXPECT_EQ(out, StateOfPage(p)) << p;
  }
  EXPECT_LT(pages.CodedBytes() / pages.Count(), 64u * 1024);

  // Back to page 80: the later ones go, the next page follows it.
  pages.KeepUpTo(80);
  EXPECT_EQ(pages.Count(), 30u);
  EXPECT_FALSE(pages.Get(81, out));
  pages.Add(81, StateOfPage(3).data(), kSize);
  ASSERT_TRUE(pages.Get(81, out));
  EXPECT_EQ(out, StateOfPage(3));
  ASSERT_TRUE(pages.Get(80, out));
  EXPECT_EQ(out, StateOfPage(80));
  pages.Clear();
  EXPECT_EQ(pages.Count(), 0u);
  EXPECT_FALSE(pages.Get(80, out));
}

}  // namespace
