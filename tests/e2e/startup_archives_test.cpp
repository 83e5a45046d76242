// Start-up with the archives and tables: the engine stops with the right message when an archive
// or num.csv is missing, starts without voices, and reads the archive key from tsumugi.ini or
// the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/run_process.h"

using testsupport::BuiltProgram;
using testsupport::RunProcess;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;
// Builds a throwaway game folder for each test, spoils or configures it, and runs the real engine
// on it as a separate process. The engine is judged from outside, by its exit code and by the
// message boxes it logs to standard error. packGame prepares the folder, run or runStarting
// launches the engine and checks the status, and the tests examine the returned box texts by
// position or through mentions. Changes to the folder must come before the launch they are meant
// to affect.
const std::string kEngine = BuiltProgram("src/tsumugi");
const std::string kArc = BuiltProgram("tools/arc/tsumugi-arc");

void writeFile(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  // Binary mode keeps the line ends exactly as given. The temporary stream closes at the end of
  // the statement, so the text is written out before a child process starts. An existing file is
  // replaced.
  std::ofstream(path, std::ios::binary) << text;
}

// Packs the four required archives (and no voices) of a minimal game into `game`.
void packGame(const TempDir& game, const std::string& key, bool withNum = true) {
  std::string src = game.file("src");
  // Without num.csv, Script.arc is still packed, so start-up gets past the archive check and fails
  // on the table instead.
  if (withNum) writeFile(src + "/script/num.csv", "name,init,min,max\r\nG_SEEN,0,0,1\r\n");
  writeFile(src + "/script/main.txt", "<KW>\r\n");
  for (const char* table : {"highlight.csv", "name_plate.csv", "bgm.csv", "scene.csv", "cg.csv", "name.csv"})
    writeFile(src + "/script/" + table, "x\r\n");
  writeFile(src + "/pict/bg01.bmp", "BM");
  writeFile(src + "/bgm/bgm01.ogg", "OggS");
  writeFile(src + "/se/se001.ogg", "OggS");
  const std::pair<const char*, const char*> archives[] = {
      {"Script.arc", "script"}, {"Pict.arc", "pict"}, {"Bgm.arc", "bgm"}, {"Se.arc", "se"}};
  // A failed ASSERT returns from packGame only; the calling test carries on with the archives
  // packed so far.
  for (auto [arc, folder] : archives)
    ASSERT_EQ(RunProcess(kArc, {"pack", "--compress", "--key", key, game.file(arc), src + "/" + folder}).exitCode, 0);
}

// The message-box lines of a run, in order.
std::vector<std::string> boxes(const std::string& err) {
  std::vector<std::string> out;
  size_t at = 0;
  // The 12 skipped characters are the length of "messagebox: ", so "messagebox: ERROR: x -> ok"
  // yields "ERROR: x". If no arrow follows, end is npos: the rest of the text is taken and the
  // next search ends the loop.
  while ((at = err.find("messagebox: ", at)) != std::string::npos) {
    size_t end = err.find(" -> ", at);
    out.push_back(err.substr(at + 12, end - at - 12));
    at = end;
  }
  return out;
}

// The message boxes of a short headless run; a start that fails exits with 1, a good one with 0.
std::vector<std::string> run(const TempDir& game, std::vector<std::string> extra = {}, int exitCode = 1) {
  std::vector<std::string> args = {"--headless", "--frames", "3"};
  args.insert(args.end(), extra.begin(), extra.end());
  args.push_back(game.path());
  auto r = RunProcess(kEngine, args);
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_EQ(r.exitCode, exitCode) << r.err;
  return boxes(r.err);
}

std::vector<std::string> runStarting(const TempDir& game, std::vector<std::string> extra = {}) {
  return run(game, std::move(extra), 0);
}

bool mentions(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

TEST(StartupArchives, EachMissingArchiveStopsWithItsMessage) {
  const std::pair<const char*, const char*> cases[] = {
      {"Script.arc", "ERROR: スクリプトのアーカイブがありません"},
      {"Pict.arc", "ERROR: 画像のアーカイブがありません"},
      {"Bgm.arc", "ERROR: ＢＧＭのアーカイブがありません"},
      {"Se.arc", "ERROR: ＳＥのアーカイブがありません"},
  };
  for (auto [file, message] : cases) {
    // A fresh folder for each case, so that exactly one archive is missing.
    TempDir game;
    packGame(game, "TSMG");
    fs::remove(game.file(file));
    auto lines = run(game);
    // Guards the indexing below: the first box names the file, the second gives the general
    // message.
    ASSERT_GE(lines.size(), 2u) << file;
    EXPECT_NE(lines[0].find(std::string(file) + "ファイルが見当たりません"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], message);
  }
}

TEST(StartupArchives, ACompleteGameStartsWithoutVoices) {
  TempDir game;
  packGame(game, "TSMG");
  auto lines = runStarting(game);
  for (const char* text : {"アーカイブがありません", "見当たりません", "読み込みに失敗しました"})
    EXPECT_FALSE(mentions(lines, text)) << text;
  // packGame creates no sys folder, so this file can only come from the run itself.
  EXPECT_TRUE(fs::exists(game.file("sys/setting.ini")));
}

TEST(StartupArchives, MissingNumCsvStopsStartUp) {
  TempDir game;
  packGame(game, "TSMG", false);
  auto lines = run(game);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("ERROR: スクリプトがありません：Script.arcにnum.csvがありません (num.csv is missing from Script.arc)\n"
                          "変数データの読み込みに失敗しました\n",
                          0),
            0u)
      << lines[0];
}

// A game without its tables: one box names each of them, not a box per table.
TEST(StartupArchives, MissingTablesAreListedInOneBox) {
  TempDir game;
  packGame(game, "TSMG", false);
  std::string src = game.file("src");
  for (const char* table : {"highlight.csv", "name_plate.csv", "bgm.csv", "scene.csv", "cg.csv"})
    fs::remove(src + "/script/" + table);
  ASSERT_EQ(RunProcess(kArc, {"pack", "--compress", game.file("Script.arc"), src + "/script"}).exitCode, 0);
  auto lines = run(game);
  ASSERT_EQ(lines.size(), 1u);
  for (const char* table : {"num.csv", "iconlist.csv", "highlight.csv", "name_plate.csv", "bgm.csv", "scene.csv", "cg.csv"})
    EXPECT_NE(lines[0].find(std::string("Script.arcに") + table + "がありません"), std::string::npos) << table;
  // name.csv too, in the same box.
  fs::remove(src + "/script/name.csv");
  ASSERT_EQ(RunProcess(kArc, {"pack", "--compress", game.file("Script.arc"), src + "/script"}).exitCode, 0);
  lines = run(game);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("NAME.csv がありません"), std::string::npos) << lines[0];
}

// A table whose entry claims 4 GB for a few hundred bytes is refused at once, by its name.
TEST(StartupArchives, AnImpossibleTableSizeIsRefusedByName) {
  TempDir game;
  packGame(game, "TSMG");
  std::string src = game.file("src");
  ASSERT_EQ(RunProcess(kArc, {"pack", game.file("Script.arc"), src + "/script"}).exitCode, 0);  // stored as is
  auto list = RunProcess(kArc, {"list", game.file("Script.arc")});
  ASSERT_EQ(list.exitCode, 0);
  // Rewrite num.csv's unpacked size in the scrambled table (the key TSMG, one running index).
  std::fstream f(game.file("Script.arc"), std::ios::in | std::ios::out | std::ios::binary);
  std::vector<char> table(8 + 44 * 8);
  f.read(table.data(), table.size());
  const std::string key = "TSMG";
  int entry = -1;
  for (int i = 0; i < 8 && entry < 0; ++i) {
    std::string name;
    for (int k = 0; k < 32; ++k) {
      size_t at = 8 + 44 * i + k;
      char c = char(table[at] + key[(at - 8) % 4]);
      if (!c) break;
      name += c;
    }
    if (name == "num.csv") entry = i;
  }
  ASSERT_GE(entry, 0) << list.out;
  const uint32_t huge = 4294967280u;
  for (int k = 0; k < 4; ++k) {
    size_t at = 8 + 44 * entry + 32 + k;
    table[at] = char(uint8_t(huge >> (8 * k)) - uint8_t(key[(at - 8) % 4]));
  }
  f.seekp(0);
  f.write(table.data(), table.size());
  f.close();
  auto lines = run(game);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("ERROR: Script.arcのnum.csvが壊れています", 0), 0u) << lines[0];
}

// The order matters: the first two runs need a folder without tsumugi.ini.
TEST(StartupArchives, TheKeyComesFromTsumugiIniOrTheCommandLine) {
  TempDir game;
  packGame(game, "ABCD");
  const std::string mismatch = "Script.arcのキーが一致しません";
  EXPECT_TRUE(mentions(run(game), mismatch));  // the built-in key does not fit
  EXPECT_FALSE(mentions(runStarting(game, {"--archive-key", "ABCD"}), mismatch));
  // tsumugi.ini with any line ends.
  for (const char* ini : {"ArchiveKey = ABCD\r\n", "ArchiveKey=ABCD\n", "// key\nArchiveKey=ABCD", "ReadFlagKey=WXYZ\rArchiveKey=ABCD\r"}) {
    writeFile(game.file("tsumugi.ini"), ini);
    EXPECT_FALSE(mentions(runStarting(game), mismatch)) << ini;
  }
  // The last tsumugi.ini, with the fitting key ABCD, is still in place, so this failure shows that
  // the command line overrides it.
  EXPECT_TRUE(mentions(run(game, {"--archive-key", "WXYZ"}), mismatch));
}

TEST(StartupArchives, AWrongKeyIsToldAsSuch) {
  TempDir game;
  packGame(game, "ABCD");
  auto lines = run(game);
  ASSERT_EQ(lines.size(), 1u);
  // rfind with position 0 tests for a prefix.
  EXPECT_EQ(lines[0].rfind("ERROR: Script.arcのキーが一致しません。", 0), 0u) << lines[0];
  for (const char* hint : {"ArchiveKey=", "--archive-key", "The key of Script.arc does not match"})
    EXPECT_NE(lines[0].find(hint), std::string::npos) << hint << " in " << lines[0];
}

TEST(StartupArchives, ArchiveNamesMatchInAnyLetterCase) {
  TempDir game;
  packGame(game, "TSMG");
  const std::pair<const char*, const char*> renames[] = {
      {"Script.arc", "SCRIPT.ARC"}, {"Pict.arc", "pict.arc"}, {"Bgm.arc", "bgm.ARC"}, {"Se.arc", "sE.arc"}};
  for (auto [from, to] : renames) fs::rename(game.file(from), game.file(to));
  auto lines = runStarting(game);
  for (const char* text : {"アーカイブがありません", "見当たりません"}) EXPECT_FALSE(mentions(lines, text)) << text;
}

TEST(StartupArchives, ADamagedArchiveStopsTheStartWithStatusOne) {
  TempDir game;
  packGame(game, "TSMG");
  writeFile(game.file("Pict.arc"), "PK");  // shorter than an archive header
  auto lines = run(game);
  EXPECT_TRUE(mentions(lines, "Pict.arcが壊れています"));
  EXPECT_FALSE(mentions(lines, "画像のアーカイブがありません"));
}

// An archive cut short keeps its table: it is damaged, not read with a wrong key.
TEST(StartupArchives, ACutArchiveIsToldAsDamaged) {
  TempDir game;
  packGame(game, "TSMG");
  for (int i = 0; i < 6; ++i) writeFile(game.file("src/pict/p" + std::to_string(i) + ".bmp"), std::string(5000, char('a' + i)));
  ASSERT_EQ(RunProcess(kArc, {"pack", game.file("Pict.arc"), game.file("src/pict")}).exitCode, 0);
  fs::resize_file(game.file("Pict.arc"), fs::file_size(game.file("Pict.arc")) / 3);
  auto lines = run(game);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("ERROR: Pict.arcが壊れています", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("Pict.arc is damaged"), std::string::npos);
}

}  // namespace
