// Page layout: the line-breaking rules, swallowed breaks, caps, icons and ruby placement.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "message/message_text.h"
#include "platform/text_codec.h"
#include "resources/csv_tables.h"

namespace {

using platform::sjis;

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

struct Page : ::testing::Test {
  Page() {
    ClearPage(page);
    std::memset(&font, 0, sizeof font);
    font.width = font.height = 20;
    font.red = font.green = font.blue = 255;
  }
  int Append(const std::string& text, const IconTable* icons = nullptr) {
    return AppendText(page, font, text.c_str(), icons);
  }
  // The line of each cell, numbered from the first distinct y.
  std::vector<int> Lines() {
    std::vector<int> lines;
    int line = -1, lastY = -1;
    for (int i = 0; i < page.cellCount; ++i) {
      if (page.cells[i].y != lastY) ++line, lastY = page.cells[i].y;
      lines.push_back(line);
    }
    return lines;
  }
  int CellsOnLine(int line) {
    auto l = Lines();
    return int(std::count(l.begin(), l.end(), line));
  }
  WindowText page;
  FontRecord font;
};

TEST_F(Page, CellsTakeTheFontAndStepOnePixelApart) {
  font.red = 10, font.green = 20, font.blue = 30;
  EXPECT_EQ(Append(sjis("あ") + "A"), 2);
  EXPECT_EQ(page.cells[0].width, 20);
  EXPECT_EQ(page.cells[1].width, 10);
  EXPECT_EQ(page.cells[0].height, 20);
  EXPECT_EQ(page.cells[1].x, 21);
  EXPECT_EQ(page.cells[0].y, 13);  // the first line sits one gap below the origin
  EXPECT_EQ(page.cells[1].red, 10);
  EXPECT_EQ(page.cells[1].blue, 30);
  EXPECT_EQ(page.right, 21 + 10);
  EXPECT_EQ(page.bottom, 13 + 20);
}

TEST_F(Page, ThirtyOneCharactersBreakAfterTheThirtieth) {
  Append(Repeat(sjis("あ"), 31));
  EXPECT_EQ(CellsOnLine(0), 30);
  EXPECT_EQ(page.cells[30].x, 0);
  EXPECT_EQ(page.cells[30].y, 20 + 26);  // the height of line 0 plus two gaps
}

TEST_F(Page, ClosingCharactersStayOnTheLineUpToTheThirtyThirdCell) {
  struct Case {
    std::string tail;
    int first;
  } cases[] = {
      {sjis("。"), 31},
      {sjis("」。！"), 33},
      {sjis("）』】？"), 33},
      {sjis("、") + "{x}", 32},
  };
  for (const Case& c : cases) {
    ClearPage(page);
    Append(Repeat(sjis("あ"), 30) + c.tail + sjis("い"));
    EXPECT_EQ(CellsOnLine(0), c.first) << c.tail;
  }
}

TEST_F(Page, BreakAfterAnAutomaticWrapIsSwallowed) {
  Append(Repeat(sjis("あ"), 30) + "\n" + sjis("い"));
  auto lines = Lines();
  EXPECT_EQ(lines[31], 1);  // no empty line between
  // A break on a line that did not wrap ends it.
  ClearPage(page);
  Append(sjis("あ") + "\n" + "\n" + sjis("い"));
  EXPECT_EQ(page.cells[3].y, 20 + 20 + 13 * 3);  // line 2 (the break cells' height counts too)
  EXPECT_EQ(page.cells[1].width, 0);
}

TEST_F(Page, SmallFontGivesTwelvePixelCells) {
  font.width = 20 - 8;
  font.height = 20 - 8;
  Append(sjis("あい"));
  EXPECT_EQ(page.cells[0].width, 12);
  EXPECT_EQ(page.cells[0].height, 12);
  EXPECT_EQ(page.cells[1].x, 13);
}

TEST_F(Page, WideCharactersBreakAtTheLayoutWidth) {
  font.width = font.height = 40;
  Append(Repeat(sjis("あ"), 20));
  // 41 pixels a cell: the 19th would end at 18 × 41 + 40 = 778 > 768.
  EXPECT_EQ(CellsOnLine(0), 18);
}

TEST_F(Page, TwentyNineLinesAtMost) {
  Append(Repeat(sjis("あ") + "\n", 31));
  EXPECT_EQ(page.cells[28 * 2].y, 28 * 20 + 13 * 29);
  EXPECT_EQ(page.cells[29 * 2].y, kUnplacedY);
  EXPECT_EQ(page.cells[30 * 2].y, kUnplacedY);
}

TEST_F(Page, MoreThanNineHundredCellsAreDropped) {
  EXPECT_EQ(Append(Repeat("a", 950)), 900);
  EXPECT_EQ(page.cellCount, 900);
  EXPECT_EQ(Append("b"), 0);
}

TEST_F(Page, IconsInBracesMakeOneCell) {
  auto icons = std::make_unique<IconTable>();
  std::memset(icons.get(), 0, sizeof *icons);
  std::strcpy(icons->rows[0].name, "star");
  std::strcpy(icons->rows[1].name, "heart");
  icons->count = 2;
  EXPECT_EQ(Append("a{heart}b{nope}", icons.get()), 4);
  EXPECT_EQ(std::string(page.cells[1].ch), sjis("■"));
  EXPECT_EQ(page.cells[1].icon, 1);
  EXPECT_EQ(page.cells[1].iconNumber, 1);
  EXPECT_EQ(page.cells[1].width, 20);
  EXPECT_EQ(page.cells[3].iconNumber, 255);
  // An unclosed brace is an ordinary character.
  ClearPage(page);
  EXPECT_EQ(Append("{ab"), 3);
}

TEST_F(Page, RubyIsPlacedInTheGapOverItsBase) {
  struct Case {
    int base, ruby;
    std::vector<int> xs;
  } cases[] = {
      // span 41, four rubies need 48: no spreading, centred: x = 12j − 24 + 20.
      {2, 4, {-4, 8, 20, 32}},
      // span 83, two rubies: extra 59 − 12 = 47, gap 47: x = 59j − 35 + 41.
      {4, 2, {6, 65}},
      // one ruby character is centred.
      {2, 1, {-6 + 20}},
  };
  for (const Case& c : cases) {
    ClearPage(page);
    Append(sjis("あ"));  // the base starts at x = 21
    RubyRecord& r = page.rubies[page.rubyCount++];
    r.firstCell = 1;
    std::string ruby = Repeat(sjis("か"), c.ruby);
    std::memcpy(r.text, ruby.c_str(), ruby.size());
    r.baseLength = 2 * c.base;
    Append(Repeat(sjis("い"), c.base));
    ASSERT_EQ(page.rubyGlyphCount, c.ruby);
    for (int j = 0; j < c.ruby; ++j) {
      EXPECT_EQ(page.rubyGlyphs[j].x, 21 + c.xs[j]) << c.base << "/" << c.ruby << " " << j;
      EXPECT_EQ(page.rubyGlyphs[j].y, 0);  // 13 above the line at y 13
      EXPECT_EQ(page.rubyGlyphs[j].width, 12);
    }
  }
}

TEST_F(Page, RubyGlyphsStopAtSixtyThree) {
  for (int i = 0; i < 16; ++i) {
    RubyRecord& r = page.rubies[page.rubyCount++];
    r.firstCell = i;
    std::string ruby = Repeat(sjis("か"), 7);
    std::memcpy(r.text, ruby.c_str(), ruby.size());
    r.baseLength = 2;
  }
  Append(Repeat(sjis("あ"), 16));
  EXPECT_EQ(page.rubyGlyphCount, 63);
}

TEST(ClosingCharacters, TheSetOfCharactersThatMayNotStartALine) {
  for (const char* c : {"、", "。", "」", "！", "？", "）", "〕", "］", "｝", "〉", "》", "』", "】", "■"})
    EXPECT_TRUE(IsClosingCharacter(sjis(c).c_str())) << c;
  for (const char* c : {"あ", "「", "【", "a", "."}) EXPECT_FALSE(IsClosingCharacter(sjis(c).c_str())) << c;
}

}  // namespace
