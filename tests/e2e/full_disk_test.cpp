// A full disk, end to end: save/ and sys/ on a small tmpfs the test mounts. The saves and the
// settings stay where they are when the disk is full, a save that does not fit leaves no
// temporary file behind (so the system files still fit after it), and every write that fails is
// said in a message box. Also: every file is flushed before its rename and its folder after.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "e2e/small_disk.h"
#include "persist/persist_folders.h"
#include "support/test_game.h"

using testsupport::ReadVariables;
using testsupport::SmallDisk;
using testsupport::TestGame;

namespace {

namespace fs = std::filesystem;

const char* const kStory =
    "<WinImage win.bmp>\n<BgSet bg.bmp>\n<UpDate Normal>\n"
    "<Mov page,1>\n<Mov score,10>\n<Mov G_clear,1>\nいちまいめ<KW>\n"
    "<Mov page,2>\n<Mov score,20>\nにまいめ<KW>\n"
    "<Mov page,3>\n<Mov score,30>\nさんまいめ<KW>\n#\n";

// Saves the second page into slot 2 (the list's second row) and plays on.
constexpr const char* kSaveAtPageTwo =
    "30 click 400 300\n60 key s\n62 select 1\n64 answer ok\n64 control 1067\n90 click 400 300\n";
// Loads slot 2.
constexpr const char* kLoadSlotTwo = "20 key l\n22 select 1\n24 answer ok\n24 control 1067\n";

class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    game.AddSolidPicture("bg.bmp", 800, 600, testsupport::Colour{0, 0, 200});
    game.AddSolidPicture("win.bmp", 800, 150, testsupport::Colour{40, 40, 40});
    game.AddVariable("page");
    game.AddVariable("score");
    game.AddVariable("G_clear");
    game.AddScript("main.txt", kStory);
    game.AddScript("quiet.txt", "<WinImage win.bmp>\nしずか<KW>\n#\n");
    ASSERT_EQ(game.Build(), "");
    const char* old = getenv("XDG_DATA_HOME");
    if (old) previousDataHome = old;
    hadDataHome = old != nullptr;
    setenv("XDG_DATA_HOME", game.File("data").c_str(), 1);
  }
  void TearDown() override {
    if (hadDataHome) {
      setenv("XDG_DATA_HOME", previousDataHome.c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
  }

  // save/ and sys/ of the game on one small disk (as links into it), with what they held.
  // False (the test is skipped) when no disk can be mounted here.
  bool PutFoldersOnASmallDisk(size_t bytes) {
    disk = std::make_unique<SmallDisk>(game.File("disk"), bytes);
    if (!disk->Mounted()) return false;
    for (const char* name : {"save", "sys"}) {
      const fs::path inGame = fs::path(game.Folder()) / name, onDisk = fs::path(game.File("disk")) / name;
      fs::create_directories(onDisk);
      std::error_code ec;
      if (fs::is_directory(inGame, ec)) {
        fs::copy(inGame, onDisk, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove_all(inGame);
      }
      fs::create_directory_symlink(onDisk, inGame);
    }
    return true;
  }

  std::map<std::string, int> Play(const std::string& input, int frames, const std::string& start = "main.txt") {
    std::ofstream(game.File("input.txt")) << input;
    auto r = game.Run({"--start", start, "--frames", std::to_string(frames), "--input", game.File("input.txt"),
                       "--dump-vars", game.File("vars.txt")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    err = r.err;
    return ReadVariables(game.File("vars.txt"));
  }
  bool Logged(const std::string& text) const { return err.find(text) != std::string::npos; }
  // The temporary files left in save/ and sys/.
  std::vector<std::string> TemporaryFiles() const {
    std::vector<std::string> left;
    for (const char* name : {"save", "sys"}) {
      std::error_code ec;
      for (const auto& e : fs::directory_iterator(fs::path(game.Folder()) / name, ec)) {
        if (e.path().extension() == ".tmp") left.push_back(e.path().filename().string());
      }
    }
    return left;
  }

  TestGame game;
  std::unique_ptr<SmallDisk> disk;
  std::string err;
  std::string previousDataHome;
  bool hadDataHome = false;
};

#define SKIP_WITHOUT_A_SMALL_DISK(bytes) \
  if (!PutFoldersOnASmallDisk(bytes)) GTEST_SKIP() << "a tmpfs cannot be mounted here"

TEST_F(FullDisk, AFullDiskKeepsTheSavesAndTheSettingsWhereTheyAre) {
  Play(kSaveAtPageTwo, 120);
  ASSERT_TRUE(fs::exists(game.Folder() + "/save/File2.sav")) << err;
  SKIP_WITHOUT_A_SMALL_DISK(1 << 20);
  disk->LeaveFree(0);
  // A new run on the full disk: the settings' global comes from sys/system.dat and slot 2 loads.
  auto vars = Play(kLoadSlotTwo, 60, "quiet.txt");
  EXPECT_EQ(vars["G_clear"], 1) << err;
  EXPECT_EQ(vars["score"], 20) << err;
  EXPECT_TRUE(Logged("the disk is full")) << err;
  EXPECT_FALSE(fs::exists(UserDataFolder(game.Folder(), game.File("data")))) << err;
  // The settings that could not be written at the end say so.
  EXPECT_TRUE(Logged("sys/system.dat を書き込めませんでした。")) << err;
  EXPECT_TRUE(TemporaryFiles().empty());
}

TEST_F(FullDisk, ASaveThatDoesNotFitLeavesNoTemporaryFileAndTheSystemFilesStillFit) {
  SKIP_WITHOUT_A_SMALL_DISK(1 << 20);
  // Room for the system files (27 KB) but not for a save (180 KB).
  disk->LeaveFree(120 << 10);
  Play(kSaveAtPageTwo, 120);
  EXPECT_TRUE(Logged("messagebox: ERROR: 保存に失敗しました\nディスクの空き容量が足りません。")) << err;
  EXPECT_TRUE(Logged("(the disk is full: free some space, then try again)")) << err;
  EXPECT_FALSE(fs::exists(game.Folder() + "/save/File2.sav"));
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
  // The system files written at the end found their room: the global is there in the next run.
  EXPECT_FALSE(Logged("を書き込めませんでした")) << err;
  EXPECT_EQ(Play("", 30, "quiet.txt")["G_clear"], 1) << err;
}

TEST_F(FullDisk, EveryWriteThatFailsIsSaidInAMessageBox) {
  SKIP_WITHOUT_A_SMALL_DISK(1 << 20);
  Play(kSaveAtPageTwo, 120);
  ASSERT_TRUE(fs::exists(game.Folder() + "/save/File2.sav")) << err;
  // A save too short to hold its header, in slot 3.
  std::ofstream(game.Folder() + "/save/File3.sav", std::ios::binary) << std::string(1000, 'x');
  disk->LeaveFree(0);
  // The protection of slot 2 and of slot 3 changed in the save dialog, then the game quits.
  Play("20 key s\n22 select 1\n24 check 1\n28 check 2\n32 control 1071\n", 60,
       "quiet.txt");
  EXPECT_TRUE(Logged("save/File2.sav を書き込めませんでした。\nディスクの空き容量が足りません。")) << err;
  EXPECT_TRUE(Logged("messagebox: 警告！: データが壊れているため、変更を書き込めませんでした。")) << err;
  EXPECT_TRUE(Logged("sys/system.dat を書き込めませんでした。\nディスクの空き容量が足りません。")) << err;
  EXPECT_TRUE(Logged("sys/kidoku.dat を書き込めませんでした。\nディスクの空き容量が足りません。")) << err;
  EXPECT_TRUE(TemporaryFiles().empty());
}

TEST_F(FullDisk, AQuitThatCannotWriteTheSettingsSaysSoBeforeTheWindowCloses) {
  SKIP_WITHOUT_A_SMALL_DISK(1 << 20);
  Play("", 10, "quiet.txt");
  disk->LeaveFree(0);
  // The close box, answered OK: the quit question, then the window goes and the run ends.
  std::ofstream(game.File("input.txt")) << "20 answer ok\n20 close\n";
  auto r = game.Run({"--start", "quiet.txt", "--verbose", "--input", game.File("input.txt")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const size_t box = r.err.find("sys/system.dat を書き込めませんでした。"), end = r.err.find("Shutdown after");
  ASSERT_NE(box, std::string::npos) << r.err;
  ASSERT_NE(end, std::string::npos) << r.err;
  EXPECT_LT(box, end) << "the failure is said only after the window has gone\n" << r.err;
}

// strace's lines for one file written by the engine: the temporary file's descriptor is
// flushed before the rename, and the folder after it.
TEST(DurableWrites, EveryFileIsFlushedBeforeItsRenameAndItsFolderAfter) {
  std::string strace;
  for (const char* path : {"/usr/bin/strace", "/bin/strace"})
    if (fs::exists(path)) strace = path;
  if (strace.empty()) GTEST_SKIP() << "strace is not installed";
  TestGame g;
  g.AddVariable("G_clear");
  g.AddSolidPicture("bg.bmp", 800, 600, testsupport::Colour{0, 0, 200});
  g.AddScript("main.txt", "<Mov G_clear,1>\nいち<KW>\n#\n");
  ASSERT_EQ(g.Build(), "");
  // The leak checker cannot run under a tracer (sanitizer builds).
  const char* asanBefore = std::getenv("ASAN_OPTIONS");
  const std::string asan = asanBefore ? asanBefore : "";
  const std::string quiet = (asan.empty() ? asan : asan + ":") + "detect_leaks=0";
  setenv("ASAN_OPTIONS", quiet.c_str(), 1);
  auto r = testsupport::RunProcess(strace, {"-f", "-qq", "-o", g.File("trace.txt"), "-e",
                                              "trace=openat,fsync,rename,renameat,renameat2", "--",
                                              testsupport::BuiltProgram("src/tsumugi"), "--headless", "--start",
                                              "main.txt", "--frames", "20", g.Folder()});
  if (asanBefore) {
    setenv("ASAN_OPTIONS", asan.c_str(), 1);
  } else {
    unsetenv("ASAN_OPTIONS");
  }
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::ifstream in(g.File("trace.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (const char* file : {"sys/system.dat", "sys/kidoku.dat"}) {
    // openat(..., ".../sys/system.dat.tmp", O_WRONLY|...) = FD, fsync(FD), rename(tmp, file),
    // openat(..., ".../sys", O_RDONLY|O_DIRECTORY...) = DIR, fsync(DIR), in that order.
    const std::string tmp = std::string(file) + ".tmp\"";
    size_t at = 0;
    std::string fd;
    for (; at < lines.size() && fd.empty(); ++at) {
      const std::string& l = lines[at];
      if (l.find("openat(") != std::string::npos && l.find(tmp) != std::string::npos && l.find("O_WRONLY") != std::string::npos)
        fd = l.substr(l.rfind("= ") + 2);
    }
    ASSERT_FALSE(fd.empty()) << file << " was not written through its temporary file";
    bool synced = false, renamed = false, folderSynced = false;
    std::string dir;
    for (; at < lines.size() && !folderSynced; ++at) {
      const std::string& l = lines[at];
      if (!renamed && l.find("fsync(" + fd + ")") != std::string::npos) synced = true;
      if (l.find("rename") != std::string::npos && l.find(tmp) != std::string::npos) {
        EXPECT_TRUE(synced) << file << ": renamed before its data was flushed";
        renamed = true;
      }
      if (renamed && dir.empty() && l.find("openat(") != std::string::npos && l.find("O_DIRECTORY") != std::string::npos &&
          l.find("/sys\"") != std::string::npos)
        dir = l.substr(l.rfind("= ") + 2);
      if (!dir.empty() && l.find("fsync(" + dir + ")") != std::string::npos) folderSynced = true;
    }
    EXPECT_TRUE(synced) << file;
    EXPECT_TRUE(renamed) << file;
    EXPECT_TRUE(folderSynced) << file << ": the folder was not flushed after the rename";
  }
}

}  // namespace
