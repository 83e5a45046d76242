// Choices on screen: text-choice rectangles, keyboard steps, picture-choice colours, the glide.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/text_codec.h"
#include "script/choice_select.h"
#include "state/save_image.h"

namespace {

// Exercises the choice selector on a save image built by hand, with no script running. Tests zero
// an image, give its fonts a 20 by 20 size, fill choice records at chosen slots, and let the
// selector derive rectangles or a colour table from them. Layout or table building has to come
// first, because hit tests, keyboard steps and colour lookups answer from its result. Slots may
// have gaps, and the answers are slot numbers, with -1 for no choice.
std::unique_ptr<SaveImage> FreshImage() {
  auto image = std::make_unique<SaveImage>();
  std::memset(image.get(), 0, sizeof(SaveImage));
  for (FontRecord& f : image->fonts) {
    f.width = 20;
    f.height = 20;
  }
  return image;
}

void AddText(SaveImage& image, int slot, const char* label, const std::string& text) {
  ChoiceRecord& c = image.textChoices[slot];
  c.kind = 0;
  c.slot = static_cast<uint8_t>(slot);
  // Copying at most one byte less than the field leaves its last byte at the zero set by
  // FreshImage, so a long text is cut but still terminated.
  std::strncpy(c.label, label, sizeof c.label - 1);
  std::strncpy(c.text, text.c_str(), sizeof c.text - 1);
}

TEST(Select, TextChoicesGetRectanglesAtLeast758WideAndOnlyLabelledOnesAreSelectable) {
  auto image = FreshImage();
  AddText(*image, 0, "", platform::sjis("どうしよう"));
  AddText(*image, 2, "go", platform::sjis("行く"));
  CSelect select;
  // The result counts the filled records, so slots 0 and 2 give 2 although slot 1 between them is
  // empty.
  EXPECT_EQ(select.LayoutTextChoices(*image, 0, nullptr), 2);
  const auto& first = select.RectOf(0);
  const auto& third = select.RectOf(2);
  EXPECT_EQ(first.state, CSelect::kShown);
  EXPECT_EQ(select.RectOf(1).state, CSelect::kUnused);
  EXPECT_EQ(third.state, CSelect::kSelectable);
  EXPECT_EQ(first.rect.left, 30);
  EXPECT_EQ(first.rect.top, 40 + 13);  // the first line sits one 13-pixel line offset down
  EXPECT_EQ(first.rect.right, 758);
  EXPECT_GT(third.rect.top, first.rect.bottom - 1);  // the next line down
  // The unlabelled line is never hovered; the labelled one is, anywhere across the window.
  EXPECT_EQ(select.HitTest(40, first.rect.top + 2), -1);
  EXPECT_EQ(select.HitTest(700, third.rect.top + 2), 2);
}

TEST(Select, AWrappedChoiceCoversBothLines) {
  auto image = FreshImage();
  std::string longText;
  for (int i = 0; i < 40; ++i) longText += platform::sjis("あ");
  // Forty characters of two bytes each in this encoding make exactly 80 bytes, so the cut falls on
  // a character boundary.
  AddText(*image, 0, "x", longText.substr(0, 80));
  CSelect select;
  ASSERT_EQ(select.LayoutTextChoices(*image, 0, nullptr), 1);
  // Two lines of the 20-pixel font need a height of at least 40.
  EXPECT_GE(select.RectOf(0).rect.bottom - select.RectOf(0).rect.top, 40);
}

TEST(Select, KeyboardStepsWrapOverSelectableChoices) {
  auto image = FreshImage();
  AddText(*image, 0, "", "a");
  AddText(*image, 1, "b", "b");
  AddText(*image, 3, "d", "d");
  CSelect select;
  select.LayoutTextChoices(*image, 0, nullptr);
  // Slot 0 has no label and slot 2 is empty, which leaves 1 and 3; starting from -1, a forward
  // step finds the first of them.
  EXPECT_EQ(select.Step(-1, true), 1);
  EXPECT_EQ(select.Step(1, true), 3);
  EXPECT_EQ(select.Step(3, true), 1);
  EXPECT_EQ(select.Step(1, false), 3);
  CSelect none;
  EXPECT_EQ(none.Step(-1, true), -1);  // nothing selectable: no target, no endless search
}

TEST(Select, PictureChoiceColours) {
  auto image = FreshImage();
  auto add = [&](int slot, uint8_t r, uint8_t g, uint8_t b) {
    ChoiceRecord& c = image->pictureChoices[slot];
    c.kind = 1;
    c.slot = static_cast<uint8_t>(slot);
    c.red = r;
    c.green = g;
    c.blue = b;
  };
  add(12, 255, 0, 0);
  add(3, 0, 0, 255);
  add(5, 0, 0, 255);  // the same colour as slot 3: the lower slot wins
  CSelect select;
  // The count includes the duplicate colour, even though slot 5 can never be returned for it.
  EXPECT_EQ(select.BuildColourTable(*image), 3);
  EXPECT_EQ(select.SlotOfColour(255, 0, 0), 12);
  EXPECT_EQ(select.SlotOfColour(0, 0, 255), 3);
  EXPECT_EQ(select.SlotOfColour(0, 0, 0), -1);  // unused entries are black with no slot
  EXPECT_EQ(select.SlotOfColour(1, 2, 3), -1);
}

TEST(Select, GlideMovesLinearlyAndEndsExactlyOnTarget) {
  CSelect select;
  Point last{-1, -1};
  select.StartGlide({0, 0}, {200, 100}, 1000, 200, [&](Point p) { last = p; });
  // 100 of the 200 ms have passed, which is half the way; the next time lies 100 ms beyond the end
  // and must not overshoot.
  EXPECT_EQ(select.GlideAt(1100), (Point{100, 50}));
  EXPECT_EQ(select.GlideAt(1300), (Point{200, 100}));
}

}  // namespace
