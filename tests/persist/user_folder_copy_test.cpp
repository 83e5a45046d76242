// The per-user folder's first use: the copy of the game folder's save/ or sys/.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "persist/persist_fixture.h"
#include "persist/user_folder_copy.h"

namespace {

namespace fs = std::filesystem;

// Runs CopyIntoNewFolder and CopyFileOnce against temporary folders and reads the results back as
// raw bytes. Each test makes its own root, so no state passes from one to the next. Inside a test
// the order of writes and calls is the point: a first call fills the target, then the source or
// the target is changed, and a second call must leave the target alone because it exists by then.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(UserFolderCopy, TheFirstUseCopiesEveryFileAndLaterOnesNothing) {
  script_test::TempFolder root;
  const fs::path from = root.path() / "game" / "save", to = root.path() / "user" / "save";
  fs::create_directories(from / "sub");
  std::ofstream(from / "File1.sav") << "one";
  std::ofstream(from / "File7.sav") << "seven";
  std::ofstream(from / "File3.sav.tmp") << "a write cut short";
  std::ofstream(from / "sub" / "x") << "not a file of the folder";
  // What an earlier copy cut short left beside the target is no copy.
  fs::create_directories(root.path() / "user" / ".save.copying");
  std::ofstream(root.path() / "user" / ".save.copying" / "File9.sav") << "stale";

  // The count covers only File1.sav and File7.sav: the .tmp file, the subfolder and the stale file
  // are left out of it.
  EXPECT_EQ(CopyIntoNewFolder(from, to), 2);
  EXPECT_EQ(Slurp(to / "File1.sav"), "one");
  EXPECT_EQ(Slurp(to / "File7.sav"), "seven");
  EXPECT_FALSE(fs::exists(to / "File3.sav.tmp"));
  EXPECT_FALSE(fs::exists(to / "File9.sav"));
  EXPECT_FALSE(fs::exists(to / "sub"));
  EXPECT_FALSE(fs::exists(root.path() / "user" / ".save.copying"));
  EXPECT_EQ(Slurp(from / "File1.sav"), "one") << "the originals stay";

  // The folder exists now: what the player did there is kept, nothing is copied over it.
  std::ofstream(to / "File1.sav") << "played since";
  // New in the source only, so its absence below shows that an existing folder is not topped up
  // either.
  std::ofstream(from / "File2.sav") << "two";
  EXPECT_EQ(CopyIntoNewFolder(from, to), 0);
  EXPECT_EQ(Slurp(to / "File1.sav"), "played since");
  EXPECT_FALSE(fs::exists(to / "File2.sav"));
}

TEST(UserFolderCopy, NothingToCopyMakesAnEmptyFolder) {
  script_test::TempFolder root;
  // A missing source is no error. The parent "user" does not exist yet, so both levels have to be
  // created.
  EXPECT_EQ(CopyIntoNewFolder(root.path() / "missing", root.path() / "user" / "sys"), 0);
  EXPECT_TRUE(fs::is_directory(root.path() / "user" / "sys"));
  EXPECT_TRUE(fs::is_empty(root.path() / "user" / "sys"));
}

TEST(UserFolderCopy, AFileIsCopiedOnlyWhenTheTargetIsMissing) {
  script_test::TempFolder root;
  std::ofstream(root.path() / "errorlog.txt") << "old";
  EXPECT_TRUE(CopyFileOnce(root.path() / "errorlog.txt", root.path() / "copy.txt"));
  EXPECT_EQ(Slurp(root.path() / "copy.txt"), "old");
  std::ofstream(root.path() / "errorlog.txt") << "newer";
  EXPECT_FALSE(CopyFileOnce(root.path() / "errorlog.txt", root.path() / "copy.txt"));
  EXPECT_EQ(Slurp(root.path() / "copy.txt"), "old");
  // False also stands for a missing source, which must not leave an empty target behind.
  EXPECT_FALSE(CopyFileOnce(root.path() / "missing.txt", root.path() / "other.txt"));
  EXPECT_FALSE(fs::exists(root.path() / "other.txt"));
}

}  // namespace
