// The extra screens' small rules: page counts, the recollection's tabs, the music room's time.
#include <gtest/gtest.h>

#include "screens/mode_bgm.h"
#include "screens/mode_scene.h"

// Checks three static rules of the extra screens against tables of expected values, without
// creating a screen: entry counts round up to pages, tabs and pages map both ways, and
// milliseconds become a clock text.
TEST(ExtraModes, PagesAreTheOnesTheTableFillsAndAtLeastOne) {
  struct Case {
    int32_t entries, perPage, pages;
  } cases[] = {{0, 9, 1}, {1, 9, 1}, {9, 9, 1}, {10, 9, 2}, {19, 9, 3}, {36, 6, 6}, {37, 6, 7}, {22, 22, 1}, {-3, 6, 1}};
  for (const Case& c : cases) EXPECT_EQ(PagesFor(c.entries, c.perPage), c.pages) << c.entries << "/" << c.perPage;
}

TEST(ExtraModes, TheFourthTabShowsTheFifthPageAndTheFourthPageLightsTheThird) {
  const int32_t tabPages[] = {0, 1, 2, 4, 5};
  for (int32_t t = 0; t < CModeScene::kTabs; ++t)
    EXPECT_EQ(CModeScene::PageOfTab(CModeScene::kFirstTab + t), tabPages[t]) << "tab " << t;
  EXPECT_EQ(CModeScene::PageOfTab(CModeScene::kFirstTab - 1), -1);
  EXPECT_EQ(CModeScene::PageOfTab(CModeScene::kFirstTab + CModeScene::kTabs), -1);
  // Page 3 has no tab of its own, so pages 2 and 3 both give 16, and the two mappings are not
  // exact inverses.
  const int32_t pageTabs[] = {14, 15, 16, 16, 17, 18};
  for (int32_t p = 0; p < 6; ++p) EXPECT_EQ(CModeScene::TabOfPage(p), pageTabs[p]) << "page " << p;
}

TEST(ExtraModes, TheMusicRoomsTimeIsMinutesAndSeconds) {
  struct Case {
    uint32_t ms;
    // Part seconds are dropped: 59999 ms stays at 00:59, while 754000 ms is 12 * 60 + 34 seconds.
    const char* text;
  } cases[] = {{0, "00:00"}, {999, "00:00"}, {1000, "00:01"}, {59999, "00:59"}, {60000, "01:00"}, {754000, "12:34"}};
  for (const Case& c : cases) EXPECT_EQ(CModeBgm::TimeText(c.ms), c.text) << c.ms;
}
