// Compose, the window layers and the UpDate step on small scenes built from loose pictures.
#include "graphics/compose.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "geometric_test_support.h"
#include "graphics/colour_effects.h"
#include "graphics/layer_edit.h"
#include "layer_test_support.h"

using namespace fxtest;

namespace {

LayerSet EmptySet() {
  LayerSet set{};
  for (Layer& l : set.layers) ResetLayer(l);
  SortLayers(set);
  return set;
}

class ComposeTest : public ::testing::TestWithParam<int> {
 protected:
  ComposeTest() : folder(GetParam()) {
    WriteBmp(folder.Path("bg.bmp"), 16, 12, false, [](int, int) { return Rgba{200, 0, 0, 0}; });
    WriteBmp(folder.Path("blue.bmp"), 4, 4, false, [](int, int) { return Rgba{0, 0, 248, 0}; });
    WriteBmp(folder.Path("soft.bmp"), 4, 4, true, [](int, int) { return Rgba{0, 248, 248, 255}; });
    WriteBmp(folder.Path("grey.bmp"), 16, 12, false, [](int, int) { return Rgba{128, 128, 128, 0}; });
    target = Make(GetParam(), 16, 12);
  }
  uint32_t At(int x, int y) { return Get(*target, x, y); }
  uint32_t C(int r, int g, int b) { return Colour(*target, r, g, b); }

  PictureFolder folder;
  PictureTable table;
  std::unique_ptr<CDirectDrawSurface> target;
};
INSTANTIATE_TEST_SUITE_P(AllFormats, ComposeTest, ::testing::ValuesIn(kAllFormats));

TEST_P(ComposeTest, EqualZDrawsInIndexOrderAndLargerZGoesBehind) {
  LayerSet set = EmptySet();
  SetLayerPicture(set.layers[0], table, "bg.bmp", nullptr);
  SetLayerPicture(set.layers[1], table, "blue.bmp", nullptr);
  set.layers[1].x = 2;
  set.layers[1].y = 3;
  SortLayers(set);
  int32_t changed = 0;
  EXPECT_EQ(Compose(*target, set, table, nullptr, &changed), 1);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(At(2, 3), C(0, 0, 248));
  EXPECT_EQ(At(1, 3), C(200, 0, 0));
  // The character behind the background (larger Z) is hidden by it.
  set.layers[1].z = 150;
  SortLayers(set);
  Compose(*target, set, table, nullptr);
  EXPECT_EQ(At(2, 3), C(200, 0, 0));
}

TEST_P(ComposeTest, ScrollBadOrderAndBadSlotsAreSafe) {
  LayerSet set = EmptySet();
  SetLayerPicture(set.layers[1], table, "blue.bmp", nullptr);
  set.layers[1].x = 5;
  set.scrollX = 3;
  set.layers[2] = set.layers[1];
  set.layers[2].slot = 250;  // outside the table: skipped
  set.layers[3] = set.layers[1];
  set.layers[3].slot = -7;
  set.order[4] = 99;  // an order entry outside 0..5: skipped
  set.order[5] = -2;
  Compose(*target, set, table, nullptr);
  EXPECT_EQ(At(2, 0), C(0, 0, 248));
  EXPECT_EQ(At(1, 0), C(0, 0, 0));  // filled black
  EXPECT_EQ(At(6, 0), C(0, 0, 0));
}

// Script numbers at the ends of the 32-bit range: positions wrap, rates too large for a scale
// draw nothing, and nothing overflows (the sanitizer build checks the arithmetic).
TEST_P(ComposeTest, ExtremeScriptNumbersWrapOrDrawNothing) {
  struct Case {
    const char* picture;
    int32_t x, scrollX, rate;
    bool drawn;  // the 4 × 4 picture at (0, 0)
  };
  const Case cases[] = {
      {"soft.bmp", 0, 0, INT32_MAX, false},          // alpha layer, scale past 32 bits
      {"soft.bmp", 0, 0, INT32_MIN, false},
      {"blue.bmp", 0, 0, INT32_MIN, false},          // copy layer: no negative zoom
      {"blue.bmp", INT32_MAX, -1, 100, false},       // wraps to the far left
      {"blue.bmp", INT32_MIN, INT32_MIN, 100, true},  // the difference is 0
      {"blue.bmp", INT32_MAX, 0, 50, false},          // pivot from a position near the end
  };
  for (const Case& c : cases) {
    LayerSet set = EmptySet();
    SetLayerPicture(set.layers[1], table, c.picture, nullptr);
    set.layers[1].x = c.x;
    set.scrollX = c.scrollX;
    set.layers[1].rate = c.rate;
    Compose(*target, set, table, nullptr);
    EXPECT_EQ(At(0, 0) != C(0, 0, 0), c.drawn) << c.picture << " x " << c.x << " scroll " << c.scrollX << " rate " << c.rate;
    EXPECT_EQ(At(15, 11), C(0, 0, 0));
    ClearLayer(set.layers[1], table);
  }
}

TEST_P(ComposeTest, Rate200AlphaLayerIsTwiceTheSizeWithoutAPlaneNothing) {
  LayerSet set = EmptySet();
  SetLayerPicture(set.layers[1], table, "soft.bmp", nullptr);
  set.layers[1].rate = 200;
  Compose(*target, set, table, nullptr);
  EXPECT_NE(At(6, 6), C(0, 0, 0));
  EXPECT_EQ(At(6, 6), At(0, 0));
  EXPECT_EQ(At(8, 0), C(0, 0, 0));
  EXPECT_EQ(At(0, 8), C(0, 0, 0));
  // The same rate on an alpha-mode layer whose picture has no plane of its own draws nothing.
  LayerSet plain = EmptySet();
  SetLayerPicture(plain.layers[1], table, "blue.bmp", nullptr);
  plain.layers[1].blendMode = 2;
  plain.layers[1].rate = 200;
  Compose(*target, plain, table, nullptr);
  EXPECT_EQ(At(0, 0), C(0, 0, 0));
}

TEST_P(ComposeTest, RateOnACopyLayerScalesWithRotate) {
  LayerSet set = EmptySet();
  SetLayerPicture(set.layers[1], table, "blue.bmp", nullptr);
  set.layers[1].rate = 200;  // pivot (4, 4) placed at (4, 4): the picture grows to (-4..4)
  Compose(*target, set, table, nullptr);
  EXPECT_EQ(At(0, 0), C(0, 0, 248));
  EXPECT_EQ(At(3, 3), C(0, 0, 248));
  EXPECT_EQ(At(4, 4), C(0, 0, 0));
}

TEST_P(ComposeTest, ReversalGivesTheNegativeAndOverlayScreens) {
  LayerSet set = EmptySet();
  SetLayerPicture(set.layers[0], table, "bg.bmp", nullptr);
  set.reversal = 1;
  Compose(*target, set, table, nullptr);
  auto normal = Make(GetParam(), 16, 12);
  set.reversal = 0;
  Compose(*normal, set, table, nullptr);
  Invert(*normal);
  EXPECT_EQ(At(7, 7), Get(*normal, 7, 7));

  set.overlay = 1;
  std::snprintf(set.overlayName, sizeof(set.overlayName), "grey.bmp");
  Compose(*target, set, table, nullptr);
  const Rgb8 c = UnpackColour(GetParam(), ViewOf(*target).at(3, 3));
  EXPECT_GT(c.g, 0);     // green lifted from 0 by the screen blend
  EXPECT_GE(c.r, 200);
}

TEST_P(ComposeTest, WindowLayersFollowShownStateAndTheFixedLayer8) {
  Layer windows[10];
  int32_t order[10];
  for (Layer& l : windows) ResetLayer(l);
  SetLayerPicture(windows[1], table, "blue.bmp", nullptr);
  SetLayerPicture(windows[8], table, "bg.bmp", nullptr);
  SetLayerPicture(windows[5], table, "blue.bmp", nullptr);
  windows[1].shown = windows[8].shown = 1;
  windows[5].shown = 0;  // in use but not shown
  windows[5].x = 10;
  windows[8].y = 6;
  SortWindowLayers(windows, order);
  WindowLayers w{windows, order, 1, -1};
  Fill(*target, 0);
  DrawWindowLayers(*target, w, table);
  EXPECT_EQ(At(0, 0), C(0, 0, 248));
  EXPECT_EQ(At(10, 0), C(0, 0, 0));
  EXPECT_EQ(At(0, 6), C(0, 0, 0));  // layer 8 waits for a state index
  w.stateIndex = 2;
  w.windowShown = 0;  // frames 0..2 off
  Fill(*target, 0);
  DrawWindowLayers(*target, w, table);
  EXPECT_EQ(At(0, 0), C(0, 0, 0));
  EXPECT_EQ(At(15, 11), C(200, 0, 0));  // 600 x 24 clipped to the picture and the target

  // Redraw: the window rectangles come back from the composed scene first.
  auto scene = Make(GetParam(), 16, 12);
  Fill(*scene, C(0, 0, 0));
  w.windowShown = 1;
  Fill(*target, C(248, 248, 248));
  RedrawWindowLayers(*target, w, table, *scene);
  EXPECT_EQ(At(0, 0), C(0, 0, 248));
  EXPECT_EQ(At(0, 5), C(248, 248, 248));
}

TEST_P(ComposeTest, UpdateSceneSwapsSetsCountsSlotsAndFillsTheSurfaces) {
  std::unique_ptr<CDirectDrawSurface> s[7];
  for (auto& p : s) p = Make(GetParam(), 16, 12);
  SceneSurfaces scene{s[0].get(), s[1].get(), s[3].get(), s[4].get(), s[6].get()};
  LayerSet displayed = EmptySet(), prepared = EmptySet();
  SetLayerPicture(displayed.layers[0], table, "bg.bmp", nullptr);  // slot 0
  table.AddRef(0);  // the displayed set holds its own count
  prepared.layers[0] = displayed.layers[0];
  SetLayerPicture(prepared.layers[1], table, "blue.bmp", nullptr);  // slot 1
  Fill(*s[3], C(8, 8, 8));
  UpdateScene(scene, displayed, prepared, table, nullptr, false);
  EXPECT_EQ(Get(*s[6], 0, 0), C(8, 8, 8));      // shown <- the previous new image
  EXPECT_EQ(Get(*s[3], 0, 0), C(0, 0, 248));    // new image: the prepared set
  EXPECT_EQ(Get(*s[4], 0, 0), C(200, 0, 0));    // old image: the displayed set
  EXPECT_EQ(std::memcmp(&displayed, &prepared, sizeof(LayerSet)), 0);
  EXPECT_EQ(table.Record(0)->count, 2);  // + prepared, - displayed
  EXPECT_EQ(table.Record(1)->count, 2);

  // A later change that drops the character frees its slot once both sets let go of it.
  LayerSet next = prepared;
  ClearLayer(next.layers[1], table);
  UpdateScene(scene, displayed, next, table, nullptr, true);
  EXPECT_EQ(table.Record(1)->count, 0);
  EXPECT_EQ(table.Surface(1), nullptr);
}

}  // namespace
