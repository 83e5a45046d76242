// Save files: the scramble, writing and reading the state, the G_ rule and the clamp, damaged
// files, the header rewrite, the date text, the default comment and the thumbnail shrink.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/picture_table.h"
#include "persist/persist_fixture.h"
#include "persist/scramble.h"

namespace {

using persist_test::SaveWorld;
using persist_test::cp932;

// The buffer starts as zeros, so after the adding pass it holds the bare key sequence and can be
// checked against the formula. Subtracting must begin at the same buffer start, because the value
// used for a byte depends on its offset.
TEST(Scramble, AddThenSubtractGivesTheBytesBackAndEachKeyByteRunsItsOwnSequence) {
  std::vector<uint8_t> bytes(sizeof(SaveDataBlock), 0);
  Scramble(ScrambleMode::kAdd, "ABCDEFGH", bytes.data(), bytes.size());
  // Byte j takes key byte k = j mod 8 on its m-th use (m = j div 8): K[k] + m·(k + 1).
  for (size_t j : {size_t{0}, size_t{7}, size_t{8}, size_t{15}, size_t{1001}, bytes.size() - 1}) {
    // For j = 1001, k is 1 and m is 125: 'B' is 66, plus 125 times 2 gives 316, which is 60 once
    // cut to a byte.
    const size_t k = j % 8, m = j / 8;
    EXPECT_EQ(bytes[j], static_cast<uint8_t>("ABCDEFGH"[k] + m * (k + 1))) << j;
  }
  Scramble(ScrambleMode::kSubtract, "ABCDEFGH", bytes.data(), bytes.size());
  EXPECT_EQ(bytes, std::vector<uint8_t>(sizeof(SaveDataBlock), 0));
}

// State is saved from other.txt, then script and variables are changed, then the save is read
// back. Variables whose names start with G_ in either case hold their current values across the
// load, so progress shared by all saves is not rolled back.
TEST(SaveFiles, LoadRestoresStateAndGameVariablesButGlobalsKeepTheirValues) {
  SaveWorld w({{"score", 0, 0, 100}, {"G_clear", 0, 0, 10}, {"g_seen", 0, 0, 10}});
  ASSERT_EQ(w.Load("other.txt"), 1);
  w.data().saveImage.pc = 1;
  std::strcpy(w.data().saveImage.sceneName, "scene A");
  w.data().variables.SetVariable("score", 42);
  w.data().variables.SetVariable("G_clear", 3);
  w.data().variables.SetVariable("g_seen", 4);
  ASSERT_EQ(w.Save(5), WriteResult::kWritten);
  ASSERT_EQ(w.FileBytes(5).size(), sizeof(SaveFileLayout));

  // Script and values now differ from the saved ones, so a load that did nothing, or one that also
  // restored the globals, would show.
  ASSERT_EQ(w.Load("main.txt"), 1);
  w.data().variables.SetVariable("score", 7);
  w.data().variables.SetVariable("G_clear", 9);
  w.data().variables.SetVariable("g_seen", 8);
  int restored = 0;
  // The services are copied, given one callback and set again, which keeps the folder, key and
  // tables configured by the fixture.
  SaveFileServices s = w.files.Services();
  s.restoreScene = [&] { ++restored; };
  w.files.SetServices(s);
  ASSERT_EQ(w.files.ReadSave(5), LoadResult::kLoaded);
  EXPECT_STREQ(w.data().saveImage.scriptName, "other.txt");
  EXPECT_EQ(w.data().saveImage.pc, 1);
  EXPECT_STREQ(w.data().saveImage.sceneName, "scene A");
  EXPECT_EQ(w.data().variables.Get("score"), 42);
  // The file holds 3 for this variable; 9 is the value set after saving.
  EXPECT_EQ(w.data().variables.Get("G_clear"), 9);
  EXPECT_EQ(w.data().variables.Get("g_seen"), 8);
  EXPECT_EQ(w.data().pageRead, 1);
  EXPECT_EQ(restored, 1);
  EXPECT_STREQ(w.files.HeaderBuffer().header.title, "scene A");
}

// Values are checked against the bounds of the running game, not those in force when the file was
// written: 90 becomes 50 and -90 becomes -10.
TEST(SaveFiles, AStoredValueOutsideTheVariablesRangeIsClamped) {
  SaveWorld w({{"hp", 0, -100, 100}, {"mp", 0, -100, 100}});
  ASSERT_EQ(w.Load("main.txt"), 1);
  w.data().variables.SetVariable("hp", 90);
  w.data().variables.SetVariable("mp", -90);
  ASSERT_EQ(w.Save(1), WriteResult::kWritten);
  // The game was updated: the same variables with narrower bounds.
  w.data().variables.Clear();
  w.data().variables.Define("hp", 0, 0, 50);
  w.data().variables.Define("mp", 0, -10, 50);
  ASSERT_EQ(w.files.ReadSave(1), LoadResult::kLoaded);
  EXPECT_EQ(w.data().variables.Get("hp"), 50);
  EXPECT_EQ(w.data().variables.Get("mp"), -10);
}

// The first save into an empty slot asks nothing, so the single message counted after the second
// save is the overwrite question.
TEST(SaveFiles, OverwriteQuestionCancelKeepsTheOldFile) {
  SaveWorld w({{"n", 0, 0, 100}});
  ASSERT_EQ(w.Load("main.txt"), 1);
  w.data().variables.SetVariable("n", 1);
  ASSERT_EQ(w.Save(2), WriteResult::kWritten);
  const std::vector<uint8_t> first = w.FileBytes(2);
  w.data().variables.SetVariable("n", 2);
  w.messages.answers = {platform::IDCANCEL};
  EXPECT_EQ(w.Save(2), WriteResult::kCancelled);
  // The fixture has already replaced the slot's header in memory by the time the question is
  // answered, so the file's bytes are what proves the cancel.
  EXPECT_EQ(w.FileBytes(2), first);
  ASSERT_EQ(w.messages.shown.size(), 1u);
  EXPECT_EQ(w.messages.shown[0], "保存: 上書きしてよろしいですか。");
  w.messages.answers = {platform::IDOK};
  EXPECT_EQ(w.Save(2), WriteResult::kWritten);
  EXPECT_NE(w.FileBytes(2), first);
}

// A load must check the size and the script before it changes anything. Each case therefore
// compares image, variables and script text after a refused load with what they were before it.
TEST(SaveFiles, DamagedOrUnloadableSavesLeaveTheGameAsItWas) {
  SaveWorld w({{"n", 0, 0, 100}});
  ASSERT_EQ(w.Load("main.txt"), 1);
  w.data().variables.SetVariable("n", 11);
  ASSERT_EQ(w.Save(3), WriteResult::kWritten);
  const std::vector<uint8_t> good = w.FileBytes(3);

  // The size has to match the layout exactly; one byte too many is refused just like a short file.
  // The last case has the right size and fails only on its script name.
  struct Case {
    const char* what;
    size_t size;
    bool breakScript;
    LoadResult expected;
  } cases[] = {
      {"truncated", good.size() - 1000, false, LoadResult::kDamaged},
      {"one byte long", good.size() + 1, false, LoadResult::kDamaged},
      {"empty", 0, false, LoadResult::kDamaged},
      {"names a script the archive lacks", good.size(), true, LoadResult::kScriptMissing},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes(good.begin(), good.begin() + std::min(c.size, good.size()));
    // Pads the longer case with a zero byte; the copy above took no more than the good file holds.
    bytes.resize(c.size, 0);
    if (c.breakScript) {
      // The script name lies scrambled at the start of the state block: change it in the clear.
      auto file = std::make_unique<SaveFileLayout>();
      std::memcpy(file.get(), bytes.data(), sizeof *file);
      auto* block = reinterpret_cast<uint8_t*>(&file->data);
      // The whole block is unscrambled and scrambled again from its start, with the fixture's key.
      // Working on the name alone would not do in general, since the sequence runs by offset
      // within the block.
      Scramble(ScrambleMode::kSubtract, "TESTKEY8", block, sizeof(SaveDataBlock));
      std::strcpy(file->data.image.scriptName, "gone.txt");
      Scramble(ScrambleMode::kAdd, "TESTKEY8", block, sizeof(SaveDataBlock));
      std::memcpy(bytes.data(), file.get(), sizeof *file);
    }
    ASSERT_TRUE(platform::writeFile(w.files.SavePath(4), bytes.data(), bytes.size()));
    // The running state is set apart from the saved one (main.txt, n = 11), so even a partly
    // applied load is noticed.
    ASSERT_EQ(w.Load("other.txt"), 1);
    w.data().saveImage.pc = 2;
    w.data().variables.SetVariable("n", 77);
    auto before = std::make_unique<SaveImage>(w.data().saveImage);
    EXPECT_EQ(w.files.ReadSave(4), c.expected) << c.what;
    EXPECT_EQ(std::memcmp(before.get(), &w.data().saveImage, sizeof(SaveImage)), 0) << c.what;
    EXPECT_EQ(w.data().variables.Get("n"), 77) << c.what;
    // other.txt has three statements and main.txt four, so the count tells which script is loaded.
    EXPECT_EQ(w.data().scriptText.Count(), 3) << c.what;  // other.txt is still the script
  }
  EXPECT_EQ(w.files.ReadSave(99), LoadResult::kNotOpened);
}

// The header in memory is edited and written over the front of the existing file. Everything after
// the header block must stay byte for byte the same, because the game state lies there.
TEST(SaveFiles, HeaderRewriteChangesCommentColourAndProtectionOnly) {
  SaveWorld w({{"n", 0, 0, 100}});
  ASSERT_EQ(w.Load("main.txt"), 1);
  ASSERT_EQ(w.Save(6), WriteResult::kWritten);
  const std::vector<uint8_t> before = w.FileBytes(6);
  SaveHeader& h = w.files.Header(6);
  std::strcpy(h.comment, "a new comment");
  h.colour = 0x123456;
  h.protect = 1;
  ASSERT_EQ(w.files.RewriteSaveHeader(6), 1);
  const std::vector<uint8_t> after = w.FileBytes(6);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_TRUE(std::equal(before.begin() + sizeof(SaveHeaderBlock), before.end(), after.begin() + sizeof(SaveHeaderBlock)));
  SaveHeaderBlock block;
  // Read back from disk, so the checks do not depend on the header kept in memory.
  ASSERT_EQ(CSaveFiles::ReadSaveHeader(w.files.SavePath(6), block), 1);
  EXPECT_STREQ(block.header.comment, "a new comment");
  EXPECT_EQ(block.header.colour, 0x123456u);
  EXPECT_EQ(block.header.protect, 1);
  // The date remains that of the save; tm_mon 2 is March, since months count from 0.
  EXPECT_STREQ(block.header.dateText, "2004/03/04/09:05");
  EXPECT_EQ(w.files.RewriteSaveHeader(7), 0);  // no file
}

TEST(SaveFiles, DefaultCommentIsTheWindowTextWithCrLfCutAtWholeCharacters) {
  SaveWorld w({});
  WindowText& page = w.data().saveImage.windows[0];
  // Appends one cell to the window; a cell holds one character, of one or two bytes, or a line
  // break.
  auto put = [&](const char* ch) {
    std::strcpy(page.cells[page.cellCount++].ch, ch);
  };
  const std::string a = cp932("あ");
  put(a.c_str());
  put("\n");
  put("b");
  // The break cell becomes two bytes, so the result is 2 + 2 + 1 = 5 bytes long.
  EXPECT_EQ(w.files.DefaultComment(), a + "\r\nb");
  // 200 double-byte characters: the comment keeps 129 of them (258 bytes), never half of one.
  page.cellCount = 0;
  for (int i = 0; i < 200; ++i) put(a.c_str());
  const std::string comment = w.files.DefaultComment();
  EXPECT_EQ(comment.size(), 258u);
  // The last two bytes form one whole character, so the cut fell between characters.
  EXPECT_EQ(comment.substr(256), a);
}

// The picture is stretched from 800x600 to 640x480 and averaged in 5x5 blocks, which gives 128x96
// pixels. Source functions take a picture position, expected ones a thumbnail column and row.
TEST(Thumbnail, EachPixelIsTheMeanOfItsFiveByFiveBlockOfTheStretchedPicture) {
  struct Case {
    const char* what;
    std::function<uint8_t(int x, int y, int byte)> source;
    std::function<uint8_t(int c, int r, int byte)> expected;
  } cases[] = {
      {"uniform", [](int, int, int b) { return static_cast<uint8_t>(10 + b); },
       [](int, int, int b) { return static_cast<uint8_t>(10 + b); }},
      // The stretch takes column X of 640 from source column X·800/640: light only the source
      // columns of every fifth stretched column, and each 5-wide block holds one light column.
      {"one light stretched column in five",
       [](int x, int, int) {
         // Stretched columns 4, 9 and 14 read source columns 5, 11 and 17. No two stretched
         // columns share a source column, so each block has 5 lit pixels of 25 and a mean of 51.
         for (int X = 4; X < 640; X += 5) {
           if (X * 800 / 640 == x) return static_cast<uint8_t>(255);
         }
         return static_cast<uint8_t>(0);
       },
       [](int, int, int) { return static_cast<uint8_t>(255 / 5); }},
      {"left half white", [](int x, int, int) { return static_cast<uint8_t>(x < 400 ? 255 : 0); },
       [](int c, int, int) { return static_cast<uint8_t>(c < 64 ? 255 : 0); }},
  };
  // Rows are packed without padding, 2400 bytes each.
  std::vector<uint8_t> picture(800 * 600 * 3);
  uint8_t out[kThumbnailHeight][kThumbnailPitch];
  for (const Case& c : cases) {
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x)
        for (int b = 0; b < 3; ++b) picture[(static_cast<size_t>(y) * 800 + x) * 3 + b] = c.source(x, y, b);
    ShrinkToThumbnail(picture.data(), out);
    // Corners and middle are sampled. Columns 63 and 64 lie on either side of the half-white edge:
    // source column 400 is stretched column 320, and 320 / 5 = 64.
    for (int r : {0, 47, 95})
      for (int col : {0, 63, 64, 127})
        for (int b = 0; b < 3; ++b) EXPECT_EQ(out[r][col * 3 + b], c.expected(col, r, b)) << c.what << " " << col << "," << r;
  }
}

}  // namespace
