// CSV tables: rows and fields, numbers, capacities, cut fields and the lookups.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/system_data.h"
#include "resource_fixture.h"
#include "resources/archive.h"
#include "resources/csv_reader.h"
#include "resources/csv_tables.h"

namespace {

// The fields are views, so they are copied into strings before the next call to Next reuses the
// vector. The text must stay alive while the rows are being read.
std::vector<std::vector<std::string>> rowsOf(const std::string& text) {
  CsvRows rows(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  std::vector<std::string_view> fields;
  std::vector<std::vector<std::string>> out;
  while (rows.Next(fields)) out.emplace_back(fields.begin(), fields.end());
  return out;
}

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvRows, LinesFieldsAndLineEnds) {
  struct Case {
    const char* text;
    Rows rows;
  } cases[] = {
      {"", {}},
      {"a,b", {{"a", "b"}}},
      {"a,b\n", {{"a", "b"}}},                  // a final LF adds no row
      {"a,b\r\nc\r\n", {{"a", "b"}, {"c"}}},    // CR LF reads as LF
      {"a,b\nc\n", {{"a", "b"}, {"c"}}},
      {"a\n\nb", {{"a"}, {""}, {"b"}}},          // an empty line is a row
      {" x , y ,", {{" x ", " y ", ""}}},       // no trimming, no quoting
      {"\"q,r\"", {{"\"q", "r\""}}},
      {"a\rb,c\n", {{"a", "b", "c"}}},          // a CR inside a line ends a field
  };
  for (const auto& c : cases) EXPECT_EQ(rowsOf(c.text), c.rows) << c.text;
}

// Leading blanks and tabs are skipped, one sign is accepted, and reading stops at the first
// character that is not a digit, so "12 3" gives 12. Text without digits gives 0, and values
// beyond 32 bits stick at the nearest limit instead of wrapping.
TEST(CsvNumber, FollowsTheCRunTimeConversion) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {{"", 0},          {"12", 12},   {" 12", 12},    {"\t-7x", -7},     {"+5", 5},
               {"12 3", 12},     {"abc", 0},   {"-", 0},       {" 1,", 1},        {"99999999999", INT32_MAX},
               {"-99999999999", INT32_MIN},    {"2147483647", INT32_MAX},       {"-2147483648", INT32_MIN}};
  for (const auto& c : cases) EXPECT_EQ(CsvNumber(c.text), c.value) << c.text;
}

TEST(CsvCopyName, CutsLongFieldsWithoutSplittingACharacter) {
  // Five bytes hold four of text and the NUL. The return value tells whether the whole field
  // fitted.
  char name[5];
  EXPECT_TRUE(CsvCopyName(name, sizeof name, "abcd"));
  EXPECT_STREQ(name, "abcd");
  EXPECT_FALSE(CsvCopyName(name, sizeof name, "abcdef"));
  EXPECT_STREQ(name, "abcd");
  // The field needs five bytes. Keeping four would leave 0x82 alone, half of a character, so the
  // copy stops at three.
  EXPECT_FALSE(CsvCopyName(name, sizeof name, "abc\x82\xa0"));  // "abc" + a double-byte character
  EXPECT_STREQ(name, "abc");
  EXPECT_TRUE(CsvCopyName(name, sizeof name, "\x82\xa0\x82\xa2"));
  EXPECT_EQ(std::string(name), "\x82\xa0\x82\xa2");
}

// The result points into the string, so the string must outlive the parse and must not be changed
// during it.
const uint8_t* u8(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

TEST(CsvTables, NumCsvSkipsItsHeaderAndDefinesGlobals) {
  std::string text = "name,init,min,max\r\nG_FLAG01,0,0,1\r\nscore, 5 ,-10,100\r\nVeryLongVariableName123,1,0,1\r\n";
  ScriptVariable rows[kNumCapacity];
  // The count starts at -1 so that the parser has to write it; 3 means that the header row was not
  // counted.
  int32_t count = -1;
  EXPECT_EQ(ParseNumCsv(u8(text), text.size(), rows, kNumCapacity, &count), 0);
  ASSERT_EQ(count, 3);
  EXPECT_STREQ(rows[0].name, "G_FLAG01");
  EXPECT_EQ(rows[0].minimum, 0);
  EXPECT_EQ(rows[0].maximum, 1);
  EXPECT_STREQ(rows[1].name, "score");
  EXPECT_EQ(rows[1].initial, 5);
  // A variable's current value starts as its initial value, so scripts can use it before anything
  // is assigned.
  EXPECT_EQ(rows[1].value, 5);
  EXPECT_EQ(rows[1].minimum, -10);
  EXPECT_STREQ(rows[2].name, "VeryLongVariableNam");  // 19 bytes kept
}

TEST(CsvTables, RowsBeyondTheCapacityAreIgnored) {
  std::string text;
  for (int i = 0; i < 120; ++i) text += "track.ogg\n";
  auto bgm = std::make_unique<BgmTable>();
  // The result is the number of rows that did not fit: 120 rows against a capacity of 100 leave
  // 20. This table has no header, so its first line is already entry 0.
  EXPECT_EQ(ParseBgmCsv(u8(text), text.size(), *bgm), 20);
  EXPECT_EQ(bgm->count, 100);
  EXPECT_STREQ(bgm->GetBgmFile(99), "track.ogg");
  EXPECT_EQ(bgm->GetBgmFile(100), nullptr);
  EXPECT_EQ(bgm->GetBgmFile(-1), nullptr);
}

TEST(CsvTables, IconLookupStopsAtTheFirstEmptyNameAndAFullListDrawsNothing) {
  std::string text = "header\n1,heart,icon_heart.bmp\n2,,gap.bmp\n3,star,icon_star.bmp\n";
  auto icons = std::make_unique<IconTable>();
  ParseIconCsv(u8(text), text.size(), *icons);
  // The row with the empty name still takes a place, so "star" sits at index 2 although the search
  // by name never reaches it.
  EXPECT_EQ(icons->count, 3);
  EXPECT_EQ(icons->FindIcon("heart"), 0);
  EXPECT_EQ(icons->FindIcon("star"), -1);  // behind the empty name
  EXPECT_STREQ(icons->GetIconFile(0), "icon_heart.bmp");
  EXPECT_EQ(icons->GetIconFile(1), nullptr);

  std::string full = "header\n";
  for (int i = 0; i < 255; ++i) full += "0,icon" + std::to_string(i) + ",f.bmp\n";
  // Parsing into a table that is already filled replaces its rows: the count becomes 255, not 258.
  // With all 255 places taken, names are still found but GetIconFile gives null.
  ParseIconCsv(u8(full), full.size(), *icons);
  EXPECT_EQ(icons->count, 255);
  EXPECT_EQ(icons->FindIcon("icon7"), 7);
  EXPECT_EQ(icons->GetIconFile(7), nullptr);
}

TEST(CsvTables, NamePlatesWithSpacesAfterTheCommas) {
  // The blanks before the numbers do no harm because number conversion skips them. Names are
  // compared as written, so "Aoi " with its blank is a different name from "Aoi".
  std::string text = "Haruka, 0, 26\r\nAoi , 114,52\r\n";
  auto plates = std::make_unique<NamePlateTable>();
  ParseNamePlateCsv(u8(text), text.size(), *plates);
  int32_t x = -1, y = -1;
  ASSERT_EQ(plates->FindNamePlate("Haruka", &x, &y), 1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 26);
  EXPECT_EQ(plates->FindNamePlate("Aoi", &x, &y), 0);  // the stored name has a trailing blank
  EXPECT_EQ(plates->FindNamePlate("Aoi ", &x, &y), 1);
  EXPECT_EQ(x, 114);
}

TEST(CsvTables, HighlightMasksMatchOnTheFirst32Bytes) {
  // The stored name keeps 31 of the 40 letters and a NUL, which makes 32 bytes. The NUL takes part
  // in the comparison, which is why "bg01" does not match "bg01.bmp" although it is a prefix of
  // it.
  std::string longName(40, 'p');
  std::string text = "bg01.bmp,bg01_m.bmp\n" + longName + ",long_m.bmp\n";
  auto t = std::make_unique<HighlightTable>();
  ParseHighlightCsv(u8(text), text.size(), *t);
  EXPECT_STREQ(t->FindHighlightMask("bg01.bmp"), "bg01_m.bmp");
  EXPECT_EQ(t->FindHighlightMask("bg01"), nullptr);
  EXPECT_EQ(t->FindHighlightMask("bg02.bmp"), nullptr);
  EXPECT_STREQ(t->FindHighlightMask(std::string(31, 'p')), "long_m.bmp");  // the stored name was cut to 31
}

TEST(CsvTables, SceneStatus) {
  std::string text = "scene01.txt,F_A,F_B\n0\nscene03.txt\nscene04.txt,F_C\n";
  auto t = std::make_unique<SceneTable>();
  ParseSceneCsv(u8(text), text.size(), *t);
  ASSERT_EQ(t->count, 4);
  // This stands in for the script variables: the comma expression stores the value and then yields
  // true. F_A is unknown and gives false.
  VariableLookup values = [](std::string_view name, int32_t* v) {
    if (name == "F_B") return *v = 1, true;
    if (name == "F_C") return *v = 2, true;
    return false;
  };
  std::string status;
  // Row 0 is available because F_B is 1, even though F_A is unknown. Rows 1 and 2 name no flags
  // and give "nodata". Row 3 gives "noflg" because F_C is 2, so a value that is merely non-zero
  // does not count as set.
  const std::pair<int, const char*> expected[] = {{0, "scene01.txt"}, {1, "nodata"}, {2, "nodata"}, {3, "noflg"}};
  for (auto [row, text] : expected) {
    ASSERT_EQ(t->GetSceneStatus(row, values, &status), 1);
    EXPECT_EQ(status, text) << row;
  }
  EXPECT_EQ(t->GetSceneStatus(4, values, &status), 0);
}

TEST(CsvTables, CgStatusUsesThePictureFlagsByArchivePosition) {
  TempFolder dir;
  CArchive pict;
  ASSERT_EQ(pict.Open(writeArchive(dir, "Pict.arc", {{"cg01a.bmp", bytesOf("a")}, {"CG01b.bmp", bytesOf("b")},
                                                     {"cg02.bmp", bytesOf("c")}},
                                   false, "")),
            1);
  // Each row is a list of number and picture pairs. The picture name leads to a position in the
  // archive, and that position is the index into pictureSeen.
  std::string text = "1,cg01a.bmp,2,cg01b.bmp\r\n3,cg02.bmp\r\n0\r\n";
  auto cg = std::make_unique<CgTable>();
  ParseCgCsv(u8(text), text.size(), *cg);
  ASSERT_EQ(cg->count, 3);
  EXPECT_EQ(cg->rows[0].numbers[1], 2);
  EXPECT_STREQ(cg->rows[0].pictures[1], "cg01b.bmp");
  auto system = std::make_unique<SystemData>();
  std::memset(system.get(), 0, sizeof(SystemData));
  std::string status;
  ASSERT_EQ(cg->GetCgStatus(0, pict, *system, &status), 1);
  EXPECT_EQ(status, "noflg");
  // One seen picture of the two is enough to lift "noflg" from row 0. Row 1 depends on entry 2 of
  // the archive and stays as it was.
  system->pictureSeen[1] = 1;  // "CG01b.bmp" is entry 1 of the archive
  ASSERT_EQ(cg->GetCgStatus(0, pict, *system, &status), 1);
  EXPECT_EQ(status, "");
  ASSERT_EQ(cg->GetCgStatus(1, pict, *system, &status), 1);
  EXPECT_EQ(status, "noflg");
  ASSERT_EQ(cg->GetCgStatus(2, pict, *system, &status), 1);
  EXPECT_EQ(status, "nodata");
  EXPECT_EQ(cg->GetCgStatus(3, pict, *system, &status), 0);
}

TEST(CsvTables, NameCsvFillsColoursAndNames) {
  std::string text = "255,128,0,\x82\xa0\x82\xa2\r\n0,0,255,Aoi\r\n";
  auto system = std::make_unique<SystemData>();
  // The 0x55 fill makes leftovers visible: colours and names without a row in the file must be
  // cleared, up to the last name at index 39.
  std::memset(system.get(), 0x55, sizeof(SystemData));
  ParseNameCsv(u8(text), text.size(), *system);
  // Red goes into the lowest byte: 255 + 128 × 256 + 0 × 65536 is 0x0080FF. Blue alone therefore
  // gives 0xFF0000.
  EXPECT_EQ(system->characterColours[0], 0x0080FFu);
  EXPECT_EQ(system->characterColours[1], 0xFF0000u);
  EXPECT_EQ(system->characterColours[2], 0u);
  EXPECT_STREQ(system->characterNames[0], "\x82\xa0\x82\xa2");
  EXPECT_STREQ(system->characterNames[1], "Aoi");
  EXPECT_STREQ(system->characterNames[39], "");
}

}  // namespace
