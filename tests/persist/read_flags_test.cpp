// Read-text flags: marker counting, the table layout, the page-wait rule, the rebuild of a file
// that no longer matches the Script archive, damaged files and loose-file mode.
#include <gtest/gtest.h>

#include "persist/persist_fixture.h"
#include "persist/scramble.h"

namespace {

using persist_test::cp932;
using persist_test::SaveWorld;
namespace fs = std::filesystem;

// Each text becomes a one-member archive of its own, and the count is asked for by member name.
// The cases cover near misses as well as plain markers: a tag that differs in case, holds a space
// or is left open counts as nothing, while a different tag between two markers does not disturb
// the count.
TEST(ReadFlags, CountMarkersInMemberFollowsTheExactTagRule) {
  struct Case {
    const char* text;
    int32_t markers;
  } cases[] = {
      {"<KW><KW>\r\n<KW>", 3},
      {"<kw><Kw> <KW >< KW>", 0},   // case-sensitive and exact
      {"<KWあ>", 0},                 // a double-byte character ends the tag: no marker
      {"<KW", 0},                    // the member ends inside the tag
      {"<<KW>", 0},                  // the text after the first '<' is "<KW"
      {"text<KW>more<WinFrame,on><KW>", 2},
  };
  for (const Case& c : cases) {
    SaveWorld w({}, {{"a.txt", c.text}});
    EXPECT_EQ(w.readFlags.CountMarkersInMember("a.txt"), c.markers) << c.text;
  }
  // The CSV member really holds two markers, so the 0 comes from the kind of member and not from
  // its text. It is counted silently, whereas the missing name reports itself. That is why exactly
  // one message is expected after both calls.
  SaveWorld w({}, {{"tab.csv", "<KW><KW>"}});
  EXPECT_EQ(w.readFlags.CountMarkersInMember("tab.csv"), 0);
  EXPECT_EQ(w.readFlags.CountMarkersInMember("missing.txt"), 0);
  ASSERT_EQ(w.messages.shown.size(), 1u);
  EXPECT_EQ(w.messages.shown[0], "missing.txt: 既読情報がありません");
}

// The table gives each archive member a name and the index of its first flag, with one byte per
// marker behind them. Here the marker counts are 0, 3 and 1, so the first indices are 0, 0 and 3
// and there are four flags in total.
TEST(ReadFlags, BuiltTableGivesCsvMembersANameSlotButNoFlags) {
  SaveWorld w({}, {{"a.csv", "x"}, {"b.txt", "<KW><KW><KW>"}, {"c.txt", "<KW>"}});
  ASSERT_EQ(w.readFlags.LoadReadFlags(), 1);  // no file yet: built and written
  ASSERT_EQ(w.readFlags.Count(), 3u);
  EXPECT_EQ(w.readFlags.FlagCount(), 4u);
  EXPECT_EQ(w.readFlags.Name(0), "a.csv");
  // The lookup ignores case: the member is stored as b.txt.
  EXPECT_EQ(w.readFlags.FindScriptIndex("B.TXT"), 1);
  // The 9 is neither flag value, so the 0 seen after a successful call must have been written by
  // GetReadFlag.
  uint8_t flag = 9;
  EXPECT_EQ(w.readFlags.GetReadFlag(0, 0, &flag), 0);  // the CSV member owns no byte
  EXPECT_EQ(w.readFlags.GetReadFlag(1, 2, &flag), 1);
  EXPECT_EQ(flag, 0);
  // Without the range check, marker 3 of b.txt would land on flat index 0 + 3 = 3, which is
  // c.txt's byte.
  EXPECT_EQ(w.readFlags.GetReadFlag(1, 3, &flag), 0);  // past b.txt's range
  EXPECT_EQ(w.readFlags.GetReadFlag(2, 0, &flag), 1);
  EXPECT_EQ(w.readFlags.GetReadFlag(3, 0, &flag), 0);
  // On disk: the names scrambled with the key, count, indices and flags plain.
  std::vector<uint8_t> file;
  ASSERT_TRUE(platform::readFile(w.folder.path() / "sys" / "kidoku.dat", file));
  // The count takes 4 bytes, each member takes 36 (a 32-byte name and a 4-byte first index), and
  // the four flags take one byte each: 116 bytes.
  ASSERT_EQ(file.size(), 4u + 36 * 3 + 4);
  EXPECT_EQ(file[0], 3);
  std::vector<uint8_t> names(file.begin() + 4, file.begin() + 4 + 96);
  // The three 32-byte names are unscrambled together as one 96-byte block, after which b.txt
  // starts at offset 32.
  ScrambleFixed(ScrambleMode::kSubtract, "RFKY", names.data(), names.size());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(names.data()) + 32), "b.txt");
  EXPECT_NE(std::string(reinterpret_cast<const char*>(file.data()) + 4 + 32, 5), "b.txt");
  // Offset 108 skips the count, the names and two 4-byte indices. The third index is 3 because
  // a.csv contributes no flags and b.txt three.
  EXPECT_EQ(file[4 + 96 + 8], 3);  // c.txt's first flag
}

// TestAndMarkPageRead returns the flag's old value and then sets it, so the first pass over the
// two page waits gives 0, 0 and the second gives 1, 1. The marks must then survive a save and a
// load into another table.
TEST(ReadFlags, PageWaitsMarkPagesReadAndAReloadedTableRemembersThem) {
  SaveWorld w({});
  ASSERT_EQ(w.readFlags.LoadReadFlags(), 1);
  ASSERT_EQ(w.Load("main.txt"), 1);
  // This stores the script's table index in the game data; main.txt is the first member, hence 0.
  w.readFlags.OnScriptLoaded(w.data(), "main.txt");
  EXPECT_EQ(w.data().readFileIndex, 0);
  // Statements: <KW>, あ, <KW>, #.
  std::vector<int32_t> first, second;
  // Both positions lie one past a marker statement: pc 1 follows the marker at 0 and pc 3 the one
  // at 2, so the calls touch flags 0 and 1 of main.txt.
  for (int32_t pc : {1, 3}) {
    w.data().saveImage.pc = pc;
    first.push_back(w.readFlags.TestAndMarkPageRead(w.data()));
  }
  for (int32_t pc : {1, 3}) {
    w.data().saveImage.pc = pc;
    second.push_back(w.readFlags.TestAndMarkPageRead(w.data()));
  }
  EXPECT_EQ(first, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(second, (std::vector<int32_t>{1, 1}));
  ASSERT_EQ(w.readFlags.SaveReadFlags(), 1);

  // The second table shares no flags in memory with the first, so what it reports can have come
  // only through the file.
  ReadFlagTable again;
  again.Configure(&w.archive, w.folder.path() / "sys" / "kidoku.dat", "RFKY", false);
  ASSERT_EQ(again.LoadReadFlags(), 1);
  uint8_t flag = 0;
  ASSERT_EQ(again.GetReadFlag(0, 1, &flag), 1);
  EXPECT_EQ(flag, 1);
  ASSERT_EQ(again.GetReadFlag(1, 0, &flag), 1);  // other.txt was never read
  EXPECT_EQ(flag, 0);
}

// The index is a running count that includes the statement asked about: statement 1 is plain text
// and still gives 1, and statement 2 is the second marker and gives 2. From the hash line on the
// answer is -1, even for the marker at statement 4.
TEST(ReadFlags, MarkerIndexCountsMarkerStatementsUntilAHashLine) {
  script_test::Engine e;
  e.Script("<KW>\r\nあ\r\n<KW>\r\n#\r\n<KW>\r\n");
  ReadFlagTable t;
  const int32_t expected[] = {1, 1, 2, -1, -1};
  for (int32_t s = 0; s < 5; ++s) EXPECT_EQ(t.MarkerIndex(e.data->scriptText, s), expected[s]) << s;
}

TEST(ReadFlags, AFileThatNoLongerMatchesIsRebuiltKeepingTheFlagsOfUnchangedScripts) {
  script_test::TempFolder folder;
  const fs::path file = folder.path() / "kidoku.dat";
  // Both calls use the same flag file but different archives, so the second table meets a file
  // written for the first archive.
  auto table = [&](const std::vector<std::pair<std::string, std::string>>& members, const char* archiveName,
                   CArchive& archive, ReadFlagTable& flags) {
    archive.Open(script_test::WriteArchive(folder.path() / archiveName, members));
    flags.Configure(&archive, file, "RFKY", false);
    ASSERT_EQ(flags.LoadReadFlags(), 1);
  };
  CArchive oldArchive;
  ReadFlagTable old;
  table({{"a.txt", "<KW><KW>"}, {"b.txt", "<KW><KW>"}, {"c.txt", "<KW>"}}, "old.arc", oldArchive, old);
  // One flag is set in each old script: marker 1 of a.txt and marker 0 of b.txt and c.txt.
  for (auto [s, k] : {std::pair{0, 1}, {1, 0}, {2, 0}}) ASSERT_EQ(old.SetReadFlag(s, k, 1), 1);
  ASSERT_EQ(old.SaveReadFlags(), 1);

  // a.txt unchanged, b.txt gained a marker, c.txt removed, d.txt new (listed first).
  CArchive newArchive;
  ReadFlagTable now;
  // The added member 0.txt moves a.txt from index 0 to 1 and b.txt from 1 to 2. Flags must
  // therefore be carried over by name; copying by index would give them to the wrong scripts.
  table({{"0.txt", "<KW>"}, {"a.txt", "<KW><KW>"}, {"b.txt", "<KW><KW><KW>"}}, "new.arc", newArchive, now);
  ASSERT_EQ(now.Count(), 3u);
  EXPECT_EQ(now.FlagCount(), 6u);
  // Only a.txt's marker 1 stays set. The flag of b.txt is dropped because its marker count went
  // from 2 to 3, so an old position may no longer mean the same page.
  struct Flag {
    int32_t script, marker;
    uint8_t value;
  } flags[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}};
  for (const Flag& f : flags) {
    uint8_t v = 9;
    ASSERT_EQ(now.GetReadFlag(f.script, f.marker, &v), 1);
    EXPECT_EQ(v, f.value) << f.script << "/" << f.marker;
  }
  // The rebuilt table was written: the next start reads it as it is.
  ReadFlagTable next;
  next.Configure(&newArchive, file, "RFKY", false);
  ASSERT_EQ(next.LoadReadFlags(), 1);
  EXPECT_EQ(next.Image(), now.Image());
}

TEST(ReadFlags, DamagedImagesAreRefused) {
  auto u32 = [](std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
  };
  // Builds an unscrambled image: little-endian count, filler names, the given first indices, then
  // zeroed flags.
  auto image = [&](uint32_t n, std::vector<uint32_t> firsts, size_t flags) {
    std::vector<uint8_t> v;
    u32(v, n);
    // The names of a count too large for the file are left out (the file ends early).
    v.resize(4 + 32 * size_t{std::min<uint32_t>(n, 16)}, 'x');
    for (uint32_t f : firsts) u32(v, f);
    v.resize(v.size() + flags, 0);
    return v;
  };
  // First indices must start at 0, must not fall and must stay within the flags. Equal neighbours
  // are valid and mean a script without markers, as in {0, 0}. For the count 0x10000000, 32 bytes
  // per name come to 2 to the power 33, which wraps to 0 in 32-bit arithmetic, so a size check
  // must not be done in that width.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool taken;
  } cases[] = {
      {"well formed", image(2, {0, 1}, 3), true},
      {"short", {1, 0}, false},
      {"count beyond the file", image(0x10000000, {}, 0), false},
      {"a member without markers", image(2, {0, 0}, 1), true},
      {"index past the flags", image(2, {0, 5}, 3), false},
      {"first index not 0", image(1, {1}, 3), false},
      {"indices not rising", image(3, {0, 2, 1}, 3), false},
  };
  for (const Case& c : cases) {
    ReadFlagTable t;
    EXPECT_EQ(t.AdoptImage(c.bytes), c.taken) << c.what;
    EXPECT_EQ(t.Loaded(), c.taken) << c.what;
  }
  // A damaged file at start-up gives a fresh table.
  SaveWorld w({});
  // At start-up a refused file is not an error for the caller: LoadReadFlags still returns 1, with
  // a table rebuilt from the archive's two scripts and their 2 + 1 markers.
  const std::vector<uint8_t> junk = image(0x7FFFFFFF, {}, 0);
  platform::makeFolders(w.folder.path() / "sys");
  ASSERT_TRUE(platform::writeFile(w.folder.path() / "sys" / "kidoku.dat", junk.data(), junk.size()));
  ASSERT_EQ(w.readFlags.LoadReadFlags(), 1);
  EXPECT_EQ(w.readFlags.Count(), 2u);
  EXPECT_EQ(w.readFlags.FlagCount(), 3u);
}

// Configuring again with the last argument true replaces the fixture's setup. Loading still
// reports success but creates no file, while saving and the flag calls report 0 and lookups report
// -1. Code that uses the table must accept these answers as normal, since no message is shown.
TEST(ReadFlags, LooseFileModeSwitchesTheFlagsOff) {
  SaveWorld w({});
  w.readFlags.Configure(&w.archive, w.folder.path() / "sys" / "kidoku.dat", "RFKY", true);
  EXPECT_EQ(w.readFlags.LoadReadFlags(), 1);
  EXPECT_FALSE(fs::exists(w.folder.path() / "sys" / "kidoku.dat"));
  EXPECT_EQ(w.readFlags.SaveReadFlags(), 0);
  uint8_t flag = 0;
  EXPECT_EQ(w.readFlags.GetReadFlag(0, 0, &flag), 0);
  EXPECT_EQ(w.readFlags.SetReadFlag(0, 0, 1), 0);
  EXPECT_EQ(w.readFlags.FindScriptIndex("main.txt"), -1);
  EXPECT_EQ(w.readFlags.CountMarkersInMember("main.txt"), 0);
  EXPECT_EQ(w.readFlags.MarkerIndex(w.data().scriptText, 0), -1);
  EXPECT_TRUE(w.messages.shown.empty());
}

}  // namespace
