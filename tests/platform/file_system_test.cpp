// File helpers: paths whose letter case differs from the disk's, names that must stay in their
// folder, whole-file writes and the save listing.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/file_system.h"
#include "support/run_process.h"

// These tests build small folders in a temporary directory, or take plain path strings, and check
// how names are matched, refused and listed.
TEST(FileSystem, FindPathMatchesEachComponentWithoutRegardToCase) {
  testsupport::TempDir dir;
  platform::makeFolders(dir.file("Sys/Save"));
  std::ofstream(dir.file("Sys/Save/File1.SAV")) << "x";
  auto found = platform::findPath(dir.path(), "sys\\save/file1.sav");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->string(), dir.file("Sys/Save/File1.SAV"));
  EXPECT_FALSE(platform::findPath(dir.path(), "sys/save/file2.sav"));
}

TEST(FileSystem, NamesFromGameDataStayInTheirFolder) {
  struct Case {
    const char* name;
    // Only a component that is exactly ".." counts, so "a..b.bmp" passes, while "sub/.." is
    // refused although it leads no further than the folder itself.
    bool safe;
  } cases[] = {{"bg.bmp", true},          {"sub/bg.bmp", true},  {"a..b.bmp", true},   {"", false},
               {"/etc/passwd", false},    {"\\x.bmp", false},    {"C:x.bmp", false},   {"../x.bmp", false},
               {"sub\\..\\..\\x", false}, {"sub/..", false}};
  for (const Case& c : cases) EXPECT_EQ(platform::IsSafeRelativePath(c.name), c.safe) << c.name;
}

TEST(FileSystem, WholeFileWritesAndTheSaveListing) {
  testsupport::TempDir dir;
  const char data[] = "saved";
  // sizeof data is 6, the terminating zero included, and the size read back must agree.
  ASSERT_TRUE(platform::writeFile(dir.file("File2.sav"), data, sizeof data));
  ASSERT_TRUE(platform::writeFile(dir.file("file10.SAV"), data, 1));
  std::ofstream(dir.file("notes.txt")) << "x";
  std::vector<uint8_t> back;
  ASSERT_TRUE(platform::readFile(dir.file("File2.sav"), back));
  EXPECT_EQ(back.size(), sizeof data);
  // The order is compared too: a case-blind text sort would put file10.SAV first, as '1' sorts
  // before '2'.
  EXPECT_EQ(platform::listFiles(dir.path(), "file", ".sav"), (std::vector<std::string>{"File2.sav", "file10.SAV"}));
}
