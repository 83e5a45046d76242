// The extra screens end to end: opened from the title's buttons on small built games, checked
// through screenshots and dumped variables — the title's extra buttons, unlocking and viewing in
// the CG gallery, a scene replay, paging, leaving with the right button, clicks during fades.
#include <gtest/gtest.h>

#include "extra_screens_fixture.h"

using namespace extras;
using testsupport::Near;

namespace {

TEST(ExtraScreens, TheTitleShowsTheFourButtonsOnlyWhenItsSheetHoldsTheirRows) {
  struct Case {
    int sheetHeight;
    bool shown;
  } cases[] = {{210, true}, {90, false}};
  for (const Case& c : cases) {
    TestGame g;
    GameSetup s;
    s.titleSheetHeight = c.sheetHeight;
    Build(g, s);
    // A click on the gallery's button: the gallery opens only where the button is shown.
    Outcome r = Play(g, Line(kTitleReady, "click", kCgButton[0], kCgButton[1]), {kTitleReady - 5, kTitleReady + 40},
                 kTitleReady + 41, false);
    ASSERT_EQ(r.shots.size(), 2u);
    const Colour button = r.shots[0].At(kCgButton[0], kCgButton[1]);
    EXPECT_EQ(Near(button, kButtonNormal), c.shown) << c.sheetHeight << ": " << Describe(button);
    EXPECT_TRUE(Near(r.shots[0].At(400, 405), kButtonNormal)) << "the start button stays where it is";
    const Colour after = r.shots[1].At(400, 20);
    EXPECT_TRUE(Near(after, c.shown ? kCgBack : kTitle)) << c.sheetHeight << ": " << Describe(after);
  }
}

}  // namespace
