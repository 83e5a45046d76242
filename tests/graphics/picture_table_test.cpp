// PictureTable and layer editing: counts, slot reuse, full table, colours, fast skip, restore, draw orders.
#include "graphics/picture_table.h"

#include <gtest/gtest.h>

#include <cstring>

#include "geometric_test_support.h"
#include "graphics/layer_edit.h"
#include "layer_test_support.h"

using namespace fxtest;

namespace {

// Gives each test a scratch folder with two small pictures, bg.bmp without an alpha plane and
// chara.bmp with one, plus an empty table. The tests follow a picture from its file into a counted
// slot and on to the layers that refer to it.
class PictureTableTest : public ::testing::Test {
 protected:
  PictureTableTest() : folder(kFormat565) {
    WriteBmp(folder.Path("bg.bmp"), 8, 6, false, [](int, int) { return Rgba{10, 20, 30, 0}; });
    WriteBmp(folder.Path("chara.bmp"), 4, 5, true, [](int x, int) { return Rgba{200, 0, 0, static_cast<uint8_t>(x * 80)}; });
  }
  // Declared before the table so that it is destroyed after it: the table's surfaces go while the
  // working directory and pixel format are still the ones they were made under.
  PictureFolder folder;
  PictureTable table;
};

TEST_F(PictureTableTest, SetPictureStoresSizeAndLoads) {
  EXPECT_EQ(table.SetPicture(3, 2, "bg.bmp", nullptr), 1);
  const PictureRecord* r = table.Record(3);
  EXPECT_EQ(r->count, 2);
  EXPECT_STREQ(r->name, "bg.bmp");
  EXPECT_EQ(r->width, 8);
  EXPECT_EQ(r->height, 6);
  ASSERT_NE(table.Surface(3), nullptr);
  EXPECT_EQ(table.Surface(3)->PixelFormatCode(), kFormat565);
  // A missing picture leaves an empty surface of size 0 that yields nothing.
  table.SetPicture(4, 1, "missing.bmp", nullptr);
  EXPECT_EQ(table.Record(4)->width, 0);
  EXPECT_EQ(table.Surface(4), nullptr);
}

TEST_F(PictureTableTest, SlotsOutsideTheTableYieldNothing) {
  // With an explicit slot the result is a success flag, so 0 means the slot was refused.
  EXPECT_EQ(table.SetPicture(100, 1, "bg.bmp", nullptr), 0);
  EXPECT_EQ(table.SetPicture(-1, 1, "bg.bmp", nullptr), 0);
  EXPECT_EQ(table.Record(100), nullptr);
  EXPECT_EQ(table.Record(-1), nullptr);
  EXPECT_EQ(table.Surface(100), nullptr);
  EXPECT_EQ(table.AddRef(100), 0);
  EXPECT_EQ(table.Release(-5), 0);
}

TEST_F(PictureTableTest, ReleaseToZeroFreesAndTheSlotIsReused) {
  // Without a slot number the result is the slot taken, so 0 is a success here and a full table
  // has to answer -1.
  EXPECT_EQ(table.SetPicture("bg.bmp", nullptr), 0);
  EXPECT_EQ(table.SetPicture("chara.bmp", nullptr), 1);
  // AddRef and Release return the new count, which runs 1, 2, 1, 0 here; the name and surface must
  // survive until the last release.
  EXPECT_EQ(table.AddRef(0), 2);
  EXPECT_EQ(table.Release(0), 1);
  EXPECT_STREQ(table.Record(0)->name, "bg.bmp");
  EXPECT_EQ(table.Release(0), 0);
  EXPECT_EQ(table.Record(0)->name[0], 0);
  EXPECT_EQ(table.Surface(0), nullptr);
  EXPECT_EQ(table.SetPicture("chara.bmp", nullptr), 0);  // first free slot again
}

TEST_F(PictureTableTest, FullTableGivesMinusOne) {
  for (int i = 0; i < PictureTable::kSlots; ++i) ASSERT_EQ(table.SetColour(2, 2, 1, 2, 3), i);
  EXPECT_EQ(table.SetColour(2, 2, 1, 2, 3), -1);
  Layer layer;
  ResetLayer(layer);
  // With no slot free the layer must stay unattached, at slot -1 and width 0, so that a later
  // clear has nothing to release.
  EXPECT_EQ(SetLayerPicture(layer, table, "bg.bmp", nullptr), -1);
  EXPECT_EQ(layer.slot, -1);
  EXPECT_EQ(layer.width, 0);
}

TEST_F(PictureTableTest, ColourSlotsAndFastSkip) {
  // The arguments are slot, count, width, height and then the colour. Pixel (3, 2) is the last of
  // the 4 × 3 surface, and red 255 becomes 31 << 11 = 0xF800.
  EXPECT_EQ(table.SetColour(5, 1, 4, 3, 255, 0, 0), 1);
  EXPECT_STREQ(table.Record(5)->name, PictureTable::ColourName());
  EXPECT_EQ(std::strlen(PictureTable::ColourName()), 8u);  // four CP932 characters
  EXPECT_EQ(table.Record(5)->red, 255);
  EXPECT_EQ(Get(*table.Surface(5), 3, 2), 0xF800u);
  // From here on slots are recorded without building their surfaces, so callers must expect a null
  // Surface beside a filled record.
  table.SetFastSkip(true);
  table.SetPicture(6, 1, "bg.bmp", nullptr);
  table.SetColour(7, 1, 4, 3, 0, 0, 255);
  EXPECT_EQ(table.Surface(6), nullptr);
  EXPECT_EQ(table.Surface(7), nullptr);
  EXPECT_EQ(table.Record(7)->width, 4);  // the record still holds what to rebuild
}

TEST_F(PictureTableTest, RestoreRebuildsByNameAndByColour) {
  table.SetPicture(2, 3, "chara.bmp", nullptr);
  table.SetColour(9, 1, 5, 5, 0, 255, 255);
  PictureRecord saved[PictureTable::kSlots];
  table.CopyRecords(saved);
  PictureTable other;
  // Occupies a slot that is empty in the saved records, to show that Restore also frees what the
  // saved state does not hold.
  other.SetPicture(0, 1, "bg.bmp", nullptr);
  other.Restore(saved, nullptr);
  EXPECT_EQ(other.Record(0)->count, 0);
  EXPECT_EQ(other.Surface(0), nullptr);
  EXPECT_EQ(other.Record(2)->count, 3);
  ASSERT_NE(other.Surface(2), nullptr);
  EXPECT_TRUE(other.Surface(2)->HasAlpha());
  ASSERT_NE(other.Surface(9), nullptr);
  EXPECT_EQ(Get(*other.Surface(9), 0, 0), 0x07FFu);
  // Layers take size and mode from the rebuilt slots.
  Layer picture, colour;
  ResetLayer(picture);
  ResetLayer(colour);
  picture.slot = 2;
  colour.slot = 9;
  // A stale mode on purpose: slot 9 has no alpha plane, so the refresh has to set it back to 0,
  // while the picture's plane gives 2.
  colour.blendMode = 2;
  RefreshLayerFromSlot(picture, other);
  RefreshLayerFromSlot(colour, other);
  EXPECT_EQ(picture.width, 4);
  EXPECT_EQ(picture.height, 5);
  EXPECT_EQ(picture.blendMode, 2);
  EXPECT_EQ(colour.width, 5);
  EXPECT_EQ(colour.blendMode, 0);
}

TEST_F(PictureTableTest, LayerPictureColourAndClear) {
  Layer layer;
  ResetLayer(layer);
  // The result is the slot taken. Setting a picture marks the layer in use but does not show it.
  EXPECT_EQ(SetLayerPicture(layer, table, "chara.bmp", nullptr), 0);
  EXPECT_EQ(layer.inUse, 1);
  EXPECT_EQ(layer.shown, 0);
  EXPECT_EQ(layer.rate, 100);
  EXPECT_EQ(layer.blendMode, 2);  // the picture brought its own plane
  EXPECT_EQ(layer.width, 4);
  EXPECT_EQ(layer.height, 5);
  // Setting another picture clears the layer first: slot 0 is freed and taken again.
  EXPECT_EQ(SetLayerPicture(layer, table, "bg.bmp", nullptr), 0);
  EXPECT_EQ(layer.blendMode, 0);
  EXPECT_EQ(table.Record(0)->count, 1);

  Layer colour;
  ResetLayer(colour);
  // Slot 0 is still held by the first layer, so this takes slot 1. The last argument, 77, fills
  // the alpha plane, which is why the blend mode becomes 2.
  EXPECT_EQ(SetLayerColour(colour, table, 6, 2, 1, 2, 3, 77), 1);
  EXPECT_EQ(colour.blendMode, 2);
  EXPECT_EQ(colour.red, 1);
  EXPECT_EQ(Plane(*table.Surface(1), 5, 1), 77);

  ClearLayer(colour, table);
  EXPECT_EQ(colour.slot, -1);
  EXPECT_EQ(colour.red, 255);
  EXPECT_EQ(colour.blue, 255);
  EXPECT_EQ(table.Record(1)->count, 0);
  // A second clear must not release anything, or the count of a slot owned by another layer could
  // drop.
  ClearLayer(colour, table);  // slot -1: nothing happens
  EXPECT_EQ(table.Record(0)->count, 1);
}

TEST(SortLayers, LargerZFirstEqualZInIndexOrder) {
  // Zeroed first, so any layers past the six set below have z 0 and sort after layer 5 by index.
  // The order is 200 (3), both 100s (0, 2), both 50s (1, 4), then 0 (5).
  LayerSet set{};
  const int z[6] = {100, 50, 100, 200, 50, 0};
  for (int i = 0; i < 6; ++i) set.layers[i].z = z[i];
  SortLayers(set);
  const int32_t want[6] = {3, 0, 2, 1, 4, 5};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(set.order[i], want[i]) << i;

  Layer windows[10]{};
  int32_t order[10];
  for (int i = 0; i < 10; ++i) windows[i].z = 100;
  // Only this window moves to the front; the other nine tie at 100 and keep their index order, so
  // 0 comes second and 9 stays last.
  windows[7].z = 300;
  SortWindowLayers(windows, order);
  EXPECT_EQ(order[0], 7);
  EXPECT_EQ(order[1], 0);
  EXPECT_EQ(order[9], 9);
}

}  // namespace
