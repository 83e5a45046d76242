// LoadData: the archives and tables at start-up, with their messages in order; name.csv and the
// settings defaults.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/system_data.h"
#include "resource_fixture.h"
#include "resources/archive.h"
#include "resources/character_table.h"
#include "resources/load_data.h"

namespace {

// Tests pick members by position: 0 is num.csv and 2 is highlight.csv. The count of 8 is also used
// to work out where the table ends. Reordering or adding members means changing those tests as
// well. num.csv has a header line and two variables, and scene.csv refers to the first of them,
// G_SEEN.
std::vector<ArchiveInput> scriptMembers() {
  return {{"num.csv", bytesOf("name,init,min,max\r\nG_SEEN,0,0,1\r\nlove,3,0,10\r\n")},
          {"iconlist.csv", bytesOf("h\r\n1,heart,heart.bmp\r\n")},
          {"highlight.csv", bytesOf("a.bmp,a_m.bmp\r\n")},
          {"name_plate.csv", bytesOf("Aoi,0,26\r\n")},
          {"bgm.csv", bytesOf("bgm01.ogg\r\nbgm02.ogg\r\n")},
          {"scene.csv", bytesOf("s1.txt,G_SEEN\r\n")},
          {"cg.csv", bytesOf("1,cg01.bmp\r\n")},
          {"name.csv", bytesOf("255,0,0,Aoi\r\n0,255,0,Ren\r\n")}};
}

// Gives each test its own folder, archives, tables and message recorder. The context only borrows
// pointers to what the fixture owns, so these members have to outlive the LoadData call. The two
// callbacks record what LoadData hands over, in pictGiven and bound.
class LoadDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpPathsIn(install, dir.path().string());
    for (int i = 0; i < kArchiveCount; ++i) {
      archives[i] = std::make_unique<CArchive>();
      context.archives[i] = archives[i].get();
    }
    context.install = &install;
    context.key = "TSMG";
    context.tables = tables.get();
    context.variables = variables.get();
    context.variableCount = &count;
    context.givePictArchive = [this](CArchive* a) { pictGiven = a; };
    context.bindSoundChannels = [this] { ++bound; };
  }
  // Writes a complete set of archives, replacing earlier ones of the same names. A Voice0.arc from
  // an earlier call is not removed when voices is false. Script.arc and Pict.arc are compressed
  // and the sound archives are stored.
  void writeGame(std::vector<ArchiveInput> script, bool voices) {
    writeArchive(dir, "Script.arc", script, true, "TSMG");
    writeArchive(dir, "Pict.arc", {{"cg01.bmp", bytesOf("BM")}}, true, "TSMG");
    writeArchive(dir, "Bgm.arc", {{"bgm01.ogg", bytesOf("OggS")}}, false, "TSMG");
    writeArchive(dir, "Se.arc", {{"se001.ogg", bytesOf("OggS")}}, false, "TSMG");
    if (voices) writeArchive(dir, "Voice0.arc", {{"v0001.ogg", bytesOf("OggS")}}, false, "TSMG");
  }

  TempFolder dir;
  InstallValues install;
  std::unique_ptr<CArchive> archives[kArchiveCount];
  std::unique_ptr<CsvTables> tables = std::make_unique<CsvTables>();
  std::unique_ptr<ScriptVariable[]> variables = std::make_unique<ScriptVariable[]>(2000);
  int32_t count = 0;
  LoadDataContext context;
  CArchive* pictGiven = nullptr;
  int bound = 0;
  MessageRecorder messages;
};

TEST_F(LoadDataTest, OpensTheArchivesAndLoadsEveryTable) {
  writeGame(scriptMembers(), false);  // no voice archives: not an error
  // Sets a limit other than 0 first, so that the 0 expected below must have been set by LoadData.
  archives[kPictArchive]->SetCacheLimit(1000);
  ASSERT_EQ(LoadData(context), 1);
  EXPECT_TRUE(messages.texts().empty());
  EXPECT_EQ(pictGiven, archives[kPictArchive].get());
  EXPECT_EQ(bound, 1);
  EXPECT_EQ(archives[kPictArchive]->Cache().Limit(), 0u);
  EXPECT_FALSE(archives[kVoice0Archive]->IsOpen());
  EXPECT_EQ(count, 2);
  EXPECT_STREQ(variables[1].name, "love");
  // Lookups return the row's index counted from 0 after any header line, not the number written in
  // the row: heart has number 1 in the file and index 0 here. In the same way GetBgmFile(1) is the
  // second line of bgm.csv.
  EXPECT_EQ(tables->icons.FindIcon("heart"), 0);
  EXPECT_STREQ(tables->bgm.GetBgmFile(1), "bgm02.ogg");
  EXPECT_EQ(tables->scenes.count, 1);
  EXPECT_EQ(tables->cg.count, 1);
  int32_t x = 0, y = 0;
  EXPECT_EQ(tables->namePlates.FindNamePlate("Aoi", &x, &y), 1);
  EXPECT_EQ(y, 26);
}

TEST_F(LoadDataTest, VoiceArchivesAreOpenedWhenPresent) {
  writeGame(scriptMembers(), true);
  ASSERT_EQ(LoadData(context), 1);
  EXPECT_TRUE(archives[kVoice0Archive]->IsOpen());
  EXPECT_NE(archives[kVoice0Archive]->Find("V0001.OGG"), nullptr);
}

// Binary mode keeps the bytes exactly as they are in the file. A file that cannot be opened gives
// an empty vector.
std::vector<uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The lines of the one box a start shows (each test expects exactly one).
std::vector<std::string> boxLines(const MessageRecorder& messages) {
  // The result never is empty: if there is not exactly one box, a single line such as "(2 boxes)"
  // is returned, so a test can look at lines[0] and print it. A text that ends in a newline gives
  // an empty last line, as "a\n" becomes "a" and "".
  std::vector<std::string> lines;
  if (messages.texts().size() != 1) return {"(" + std::to_string(messages.texts().size()) + " boxes)"};
  std::string text = messages.texts()[0];
  for (size_t at = 0;;) {
    size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

TEST_F(LoadDataTest, EachMissingArchiveStopsWithItsMessage) {
  const std::pair<const char*, const char*> cases[] = {
      {"Script.arc", "スクリプトのアーカイブがありません"},
      {"Pict.arc", "画像のアーカイブがありません"},
      {"Bgm.arc", "ＢＧＭのアーカイブがありません"},
      {"Se.arc", "ＳＥのアーカイブがありません"},
  };
  for (auto [file, message] : cases) {
    // Puts back the archive removed in the previous round, so exactly one is missing each time.
    writeGame(scriptMembers(), false);
    fs::remove(dir.file(file));
    messages.messages.clear();
    EXPECT_EQ(LoadData(context), 0) << file;
    auto texts = messages.texts();
    // The first message comes from opening the archive and gives the path, the second from
    // LoadData and says which kind of archive is missing. The sound channels are not bound in any
    // of the cases, not even when Se.arc alone is absent.
    ASSERT_EQ(texts.size(), 2u) << file;
    EXPECT_EQ(texts[0], platform::cp932ToUtf8(platform::sjis(dir.file(file))) + "ファイルが見当たりません\n");
    EXPECT_EQ(texts[1], message);
    EXPECT_EQ(messages.messages[1].caption, "ERROR");
    EXPECT_TRUE(messages.messages[1].ownedByMainWindow);
    EXPECT_EQ(bound, 0);
  }
}

// An archive that is there but unusable is told as damaged (emptied, cut short) or as read with
// another key, by its name; only an absent one is "missing".
TEST_F(LoadDataTest, DamagedArchivesAndWrongKeysAreToldApart) {
  struct Case {
    const char* name;
    void (*damage)(std::vector<uint8_t>&);
    const char* key;
    const char* starts;
  };
  // Pict.arc has 6 members of 3000 bytes, so its table ends at 8 + 6 × 44 = 272 and the file at
  // 18272. Cutting to 30 bytes ends inside the first entry. Cutting to a third leaves 6090 bytes:
  // the table and the first member are whole, and the second, which ends at 6272, is not. The last
  // case leaves the file intact but writes it with a key other than the context's "TSMG".
  const Case cases[] = {
      {"emptied", [](std::vector<uint8_t>& b) { b.clear(); }, "TSMG", "Pict.arcが壊れています"},
      {"header only", [](std::vector<uint8_t>& b) { b.resize(8); }, "TSMG", "Pict.arcが壊れています"},
      {"cut in its table", [](std::vector<uint8_t>& b) { b.resize(30); }, "TSMG", "Pict.arcが壊れています"},
      {"cut in its members", [](std::vector<uint8_t>& b) { b.resize(b.size() / 3); }, "TSMG", "Pict.arcが壊れています"},
      {"another key", [](std::vector<uint8_t>&) {}, "ABCD", "Pict.arcのキーが一致しません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeGame(scriptMembers(), false);
    std::vector<ArchiveInput> pictures;
    for (int i = 0; i < 6; ++i) pictures.push_back({"p" + std::to_string(i) + ".bmp", std::vector<uint8_t>(3000, uint8_t(i))});
    writeArchive(dir, "Pict.arc", pictures, false, c.key);
    std::vector<uint8_t> bytes = readBytes(dir.file("Pict.arc"));
    c.damage(bytes);
    writeBytes(dir.file("Pict.arc"), bytes);
    messages.messages.clear();
    EXPECT_EQ(LoadData(context), 0);
    ASSERT_EQ(messages.texts().size(), 1u);
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the expected text and allows more after it.
    EXPECT_EQ(messages.texts()[0].rfind(c.starts, 0), 0u) << messages.texts()[0];
    EXPECT_EQ(messages.texts()[0].find("アーカイブがありません"), std::string::npos);
  }
}

TEST_F(LoadDataTest, ACutArchiveIsDamagedNotAWrongKey) {
  writeGame(scriptMembers(), false);
  std::vector<uint8_t> bytes = readBytes(dir.file("Script.arc"));
  // The header and the eight entries take 8 + 352 = 360 bytes, so the file is left with 380. The
  // entries decode properly but point past the end, which must be told apart from offsets that are
  // wrong because of the key.
  bytes.resize(8 + 44 * 8 + 20);  // the table whole, the members cut after 20 bytes
  writeBytes(dir.file("Script.arc"), bytes);
  EXPECT_EQ(LoadData(context), 0);
  EXPECT_EQ(archives[kScriptArchive]->OpenStatus(), ArchiveOpenStatus::kDamaged);
  auto lines = boxLines(messages);
  EXPECT_EQ(lines[0].rfind("Script.arcが壊れています", 0), 0u) << lines[0];
}

TEST_F(LoadDataTest, MissingNumCsvStopsStartUp) {
  auto script = scriptMembers();
  // Takes out num.csv, the first member, and leaves the other tables, so the box has just the two
  // lines about num.csv.
  script.erase(script.begin());
  writeGame(script, false);
  EXPECT_EQ(LoadData(context), 0);
  EXPECT_EQ(boxLines(messages),
            (std::vector<std::string>{"スクリプトがありません：Script.arcにnum.csvがありません (num.csv is missing from Script.arc)",
                                      "変数データの読み込みに失敗しました"}));
}

// One box names every table that is missing; num.csv's absence does not hide the others'.
TEST_F(LoadDataTest, OtherMissingTablesAreReportedTogetherAndSkipped) {
  // The first round has num.csv and nothing else, and start-up goes on. The second has
  // highlight.csv and nothing else, and start-up fails, yet the remaining tables are still tried
  // and reported. The recorder and bound belong to the fixture, so they are reset for each round.
  for (bool withNum : {true, false}) {
    SCOPED_TRACE(withNum);
    messages.messages.clear();
    bound = 0;
    std::vector<ArchiveInput> script = {scriptMembers()[0]};  // num.csv only
    if (!withNum) script = {scriptMembers()[2]};             // highlight.csv only
    writeGame(script, false);
    EXPECT_EQ(LoadData(context), withNum ? 1 : 0);
    // The lines are expected in the order in which the tables are loaded. A missing table gives
    // one line naming the file and one saying what failed to load, except iconlist.csv, which
    // gives the first line alone. Both rounds end up with 11 lines.
    std::vector<std::string> expected;
    auto missing = [](const char* file) {
      return std::string("スクリプトがありません：Script.arcに") + file + "がありません (" + file +
             " is missing from Script.arc)";
    };
    if (!withNum) expected = {missing("num.csv"), "変数データの読み込みに失敗しました"};
    expected.push_back(missing("iconlist.csv"));  // no report of its own
    if (withNum) {
      expected.push_back(missing("highlight.csv"));
      expected.push_back("マスクCSVデータの読み込みに失敗しました");
    }
    for (auto [file, message] : {std::pair{"name_plate.csv", "名前プレートデータの読み込みに失敗しました"},
                                 {"bgm.csv", "ＢＧＭモードデータの読み込みに失敗しました"},
                                 {"scene.csv", "回想モードデータの読み込みに失敗しました"},
                                 {"cg.csv", "ＣＧモードデータの読み込みに失敗しました"}}) {
      expected.push_back(missing(file));
      expected.push_back(message);
    }
    EXPECT_EQ(boxLines(messages), expected);
    EXPECT_EQ(tables->bgm.count, 0);
    EXPECT_EQ(bound, withNum ? 1 : 0);
  }
}

TEST_F(LoadDataTest, ADamagedTableIsNamedWithItsArchive) {
  auto script = scriptMembers();
  writeGame(script, false);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(BuildArchive(script, false, "TSMG", bytes));
  // num.csv (the first entry) claims 4 GB: refused before anything is allocated.
  std::vector<uint8_t> plain(bytes.begin() + 8, bytes.begin() + 8 + 44);
  // A single entry can be unscrambled alone because the first one starts at key byte 0, as the
  // table does. A later entry could be treated this way only because 44 is a multiple of the key
  // length 4.
  UnscrambleTable(plain.data(), plain.size(), "TSMG");
  const uint32_t huge = 4294967280u;
  // Byte 32 of the entry is the unpacked size, after the 32-byte name. The entry has to be
  // scrambled again before it goes back, or it would be read with the key applied to plain bytes.
  std::memcpy(&plain[32], &huge, 4);
  ScrambleTable(plain.data(), plain.size(), "TSMG");
  std::copy(plain.begin(), plain.end(), bytes.begin() + 8);
  writeBytes(dir.file("Script.arc"), bytes);
  EXPECT_EQ(LoadData(context), 0);
  auto lines = boxLines(messages);
  ASSERT_EQ(lines.size(), 2u) << lines[0];
  EXPECT_EQ(lines[0], "Script.arcのnum.csvが壊れています (num.csv in Script.arc is damaged: pack the archive again)");
}

TEST_F(LoadDataTest, AVariableNameLongerThan19BytesIsRefusedByItsRow) {
  auto script = scriptMembers();
  script[0].data = bytesOf("name,init,min,max\r\nshort,0,0,1\r\nname_longer_than_19x,0,0,1\r\nname_longer_than_19y,0,0,1\r\n");
  writeGame(script, false);
  EXPECT_EQ(LoadData(context), 0);
  auto lines = boxLines(messages);
  ASSERT_EQ(lines.size(), 2u) << lines[0];
  EXPECT_EQ(lines[0],
            "num.csvの3行目の変数名「name_longer_than_19x」が19バイトを超えています (num.csv line 3: the variable name "
            "'name_longer_than_19x' is 20 bytes; a name holds at most 19: shorten it)");
  EXPECT_EQ(lines[1], "変数データの読み込みに失敗しました");
}

TEST_F(LoadDataTest, DevelopmentModeReadsLooseTables) {
  writeGame(scriptMembers(), false);
  fs::remove(dir.file("Script.arc"));
  fs::create_directories(dir.path() / "scripts" / "csv");
  // Script.arc is gone, so the tables can come only from the csv folder below the script folder.
  // The file name is in capitals and its lines end in a bare newline, and both must be accepted.
  writeBytes((dir.path() / "scripts" / "csv" / "NUM.CSV").string(), bytesOf("h\nloose,7,0,9\n"));
  context.scriptsFromFiles = true;
  context.scriptFolder = dir.path() / "scripts";
  EXPECT_EQ(LoadData(context), 1);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(variables[0].initial, 7);
  auto lines = boxLines(messages);
  ASSERT_EQ(lines.size(), 11u);
  const std::string folder = (dir.path() / "scripts").string();
  EXPECT_EQ(lines[0], "hensu.csvファイルが読み込めませんでした：" + folder + "/csv/iconlist.csv");
  EXPECT_EQ(lines[5], "bgm.csvファイルが読み込めませんでした：" + folder + "/csv/bgm.csv");
}

TEST(CharacterTable, SetDefaultsKeepsOnlyTheNamedFieldsInKeepMode) {
  TempFolder dir;
  CArchive script;
  ASSERT_EQ(script.Open(writeArchive(dir, "Script.arc", scriptMembers(), true, "")), 1);
  CsvSource source{&script, false, {}};
  auto r = std::make_unique<SystemData>();
  // Fills the record with a value that is neither 0 nor a default, so a field that SetDefaults
  // skips can be recognised: a 32-bit one reads 0x11111111.
  std::memset(r.get(), 0x11, sizeof(SystemData));
  r->saveSortKey = 2;
  r->globalValues[5] = 42;
  r->pictureSeen[3] = 1;
  r->lastSaveSlot = 9;
  r->bgmVolume = 77;
  // Mode 1 keeps the sort key, the global values, the seen pictures and the unused field, while
  // the last save slot and the volume return to their defaults. Mode 0, further down, clears the
  // kept ones as well. The character table is loaded from name.csv in both modes.
  SetDefaults(*r, 1, source);
  EXPECT_EQ(r->saveSortKey, 2);
  EXPECT_EQ(r->globalValues[5], 42);
  EXPECT_EQ(r->pictureSeen[3], 1);
  EXPECT_EQ(r->unused10760, 0x11111111);
  EXPECT_EQ(r->lastSaveSlot, 0);
  EXPECT_EQ(r->bgmVolume, 20);
  EXPECT_STREQ(r->characterNames[1], "Ren");
  // The row is 0,255,0. Green is the middle byte of the colour, so this value is the same
  // whichever end red is stored at.
  EXPECT_EQ(r->characterColours[1], 0x00FF00u);
  EXPECT_EQ(r->characterNames[2][0], 0);
  EXPECT_EQ(FindCharacter(*r, "Ren"), 1);
  EXPECT_EQ(FindCharacter(*r, "Nobody"), -1);
  SetDefaults(*r, 0, source);
  EXPECT_EQ(r->saveSortKey, 0);
  EXPECT_EQ(r->globalValues[5], 0);
  EXPECT_EQ(r->unused10760, 0);
  EXPECT_STREQ(r->characterNames[0], "Aoi");
}

TEST(CharacterTable, MissingNameCsvLeavesTheTablesEmpty) {
  TempFolder dir;
  CArchive script;
  ASSERT_EQ(script.Open(writeArchive(dir, "Script.arc", {scriptMembers()[0]}, false, "")), 1);
  MessageRecorder messages;
  auto r = std::make_unique<SystemData>();
  // Starts with text-like rubbish ('A' bytes) in the names and colours. The empty name and zero
  // colour below show that the tables are cleared even though the load returns 0.
  std::memset(r.get(), 0x41, sizeof(SystemData));
  EXPECT_EQ(LoadCharacterTable(*r, CsvSource{&script, false, {}}), 0);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"NAME.csv がありません"});
  EXPECT_EQ(messages.messages[0].caption, "ERROR");
  EXPECT_EQ(r->characterNames[0][0], 0);
  EXPECT_EQ(r->characterColours[39], 0u);
}

}  // namespace
