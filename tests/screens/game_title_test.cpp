// The title's buttons: hit areas and the keyboard's order.
#include <gtest/gtest.h>

#include "screens/game_title.h"

// Checks the title's two ways of choosing a button: a static hit test on pointer coordinates, and
// arrow keys sent to a title object that remembers its selection. The coordinate tables probe both
// sides of the button edges, so a shift of one pixel shows up. The hit test's third argument
// decides whether the extra buttons take part.
TEST(GameTitle, HitAreasLieOnePixelInsideTheButtons) {
  struct Case {
    uint32_t x, y;
    int32_t id;
  } cases[] = {
      {316, 391, CGameTitle::kStart}, {484, 419, CGameTitle::kStart}, {315, 400, CGameTitle::kNone},
      {485, 400, CGameTitle::kNone},  {400, 420, CGameTitle::kNone},  {400, 425, CGameTitle::kNone},
      {400, 426, CGameTitle::kLoad},  {400, 454, CGameTitle::kLoad},  {400, 461, CGameTitle::kQuit},
      {400, 489, CGameTitle::kQuit},  {400, 490, CGameTitle::kNone},
      {65535, 400, CGameTitle::kNone},  // left of the picture: a large unsigned position
  };
  for (const Case& c : cases) EXPECT_EQ(CGameTitle::HitTest(c.x, c.y), c.id) << c.x << "," << c.y;
}

TEST(GameTitle, TheExtraScreensButtonsAnswerOnlyWhenShown) {
  struct Case {
    uint32_t x, y;
    int32_t id;
  } cases[] = {
      {36, 531, CGameTitle::kCg},      {204, 559, CGameTitle::kCg},     {205, 545, CGameTitle::kNone},
      {226, 545, CGameTitle::kScene},  {416, 545, CGameTitle::kMusic},  {774, 559, CGameTitle::kProfile},
      {700, 530, CGameTitle::kNone},   {700, 560, CGameTitle::kNone},   {400, 405, CGameTitle::kStart},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CGameTitle::HitTest(c.x, c.y, true), c.id) << c.x << "," << c.y;
    // This range test needs the ids of the four extra buttons to lie together from kCg to
    // kProfile, with kStart outside.
    const bool extra = c.id >= CGameTitle::kCg && c.id <= CGameTitle::kProfile;
    EXPECT_EQ(CGameTitle::HitTest(c.x, c.y, false), extra ? CGameTitle::kNone : c.id) << c.x << "," << c.y;
  }
}

TEST(GameTitle, UpAndDownStepThroughTheButtonsInTheirOrder) {
  CGameTitle title;  // no services: the pointer does not move, the selection does
  // The title is shared by all calls, so each expected button depends on the keys before it.
  auto key = [&](WParam k) {
    title.WndProc(nullptr, WM_KEYDOWN, k, 0);
    return title.Selected();
  };
  EXPECT_EQ(key(VK_UP), CGameTitle::kStart);  // from no selection
  EXPECT_EQ(key(VK_UP), CGameTitle::kQuit);
  EXPECT_EQ(key(VK_UP), CGameTitle::kLoad);
  EXPECT_EQ(key(VK_UP), CGameTitle::kStart);
  // Down moves on from the kStart that the last Up reached; the third Down wraps from kQuit.
  EXPECT_EQ(key(VK_DOWN), CGameTitle::kLoad);
  EXPECT_EQ(key(VK_DOWN), CGameTitle::kQuit);
  EXPECT_EQ(key(VK_DOWN), CGameTitle::kStart);
}
