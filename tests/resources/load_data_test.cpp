// LoadData: the archives and tables at start-up, with their messages in order; name.csv and the
// settings defaults.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/system_data.h"
#include "resource_fixture.h"
#include "resources/archive.h"
#include "resources/character_table.h"
#include "resources/load_data.h"

namespace {

// num.csv must stay first, because tests drop it with erase(begin()) or take it alone as element
// 0. Only num.csv and iconlist.csv begin with a header line; the other tables start with data.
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

class LoadDataTest : public ::testing::Test {
 protected:
  // The context holds plain pointers to objects that the fixture owns, and its callbacks capture
  // the fixture. It must therefore not be used after the fixture is gone.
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
  // The archives use the same key as context.key, or LoadData could not open them. Calling this
  // again overwrites the files, so a test can restore one that it removed.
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
  // The limit is set to a non-zero value first, so the 0 checked after LoadData shows that loading
  // switched the picture archive's cache off.
  archives[kPictArchive]->SetCacheLimit(1000);
  ASSERT_EQ(LoadData(context), 1);
  EXPECT_TRUE(messages.texts().empty());
  EXPECT_EQ(pictGiven, archives[kPictArchive].get());
  EXPECT_EQ(bound, 1);
  EXPECT_EQ(archives[kPictArchive]->Cache().Limit(), 0u);
  EXPECT_FALSE(archives[kVoice0Archive]->IsOpen());
  EXPECT_EQ(count, 2);
  EXPECT_STREQ(variables[1].name, "love");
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

TEST_F(LoadDataTest, EachMissingArchiveStopsWithItsMessage) {
  const std::pair<const char*, const char*> cases[] = {
      {"Script.arc", "スクリプトのアーカイブがありません"},
      {"Pict.arc", "画像のアーカイブがありません"},
      {"Bgm.arc", "ＢＧＭのアーカイブがありません"},
      {"Se.arc", "ＳＥのアーカイブがありません"},
  };
  // Each round writes the full set again and removes a single file, so the failure belongs to that
  // file alone. The messages are cleared as well, because the recorder lives for the whole test.
  for (auto [file, message] : cases) {
    writeGame(scriptMembers(), false);
    fs::remove(dir.file(file));
    messages.messages.clear();
    EXPECT_EQ(LoadData(context), 0) << file;
    auto texts = messages.texts();
    ASSERT_EQ(texts.size(), 2u) << file;
    // The first message comes from opening the archive and contains the path. The expected path
    // takes the same trip through code page 932 and back to UTF-8 as the message text. The second
    // message is LoadData's own, with the "ERROR" caption and the main window as owner.
    EXPECT_EQ(texts[0], platform::cp932ToUtf8(platform::sjis(dir.file(file))) + "ファイルが見当たりません\n");
    EXPECT_EQ(texts[1], message);
    EXPECT_EQ(messages.messages[1].caption, "ERROR");
    EXPECT_TRUE(messages.messages[1].ownedByMainWindow);
    // Sound channels are not bound when loading stops at a missing archive, so the counter stays 0
    // through all four rounds.
    EXPECT_EQ(bound, 0);
  }
}

TEST_F(LoadDataTest, MissingNumCsvStopsStartUp) {
  auto script = scriptMembers();
  // This removes num.csv. The variable table is the one that loading cannot do without: its
  // absence gives the reader's message, then LoadData's, and ends with 0.
  script.erase(script.begin());
  writeGame(script, false);
  EXPECT_EQ(LoadData(context), 0);
  EXPECT_EQ(messages.texts(), (std::vector<std::string>{"スクリプトがありません", "変数データの読み込みに失敗しました"}));
}

TEST_F(LoadDataTest, OtherMissingTablesAreReportedAndSkipped) {
  std::vector<ArchiveInput> script = {scriptMembers()[0]};  // num.csv only
  writeGame(script, false);
  EXPECT_EQ(LoadData(context), 1);
  // Messages follow the loading order: icon list, highlight masks, name plates, background music,
  // scenes, pictures. The icon list gives one message and the other five give two each, 11 in all.
  const std::vector<std::string> expected = {
      "スクリプトがありません",  // iconlist.csv: no report of its own
      "スクリプトがありません", "マスクCSVデータの読み込みに失敗しました",
      "スクリプトがありません", "名前プレートデータの読み込みに失敗しました",
      "スクリプトがありません", "ＢＧＭモードデータの読み込みに失敗しました",
      "スクリプトがありません", "回想モードデータの読み込みに失敗しました",
      "スクリプトがありません", "ＣＧモードデータの読み込みに失敗しました"};
  EXPECT_EQ(messages.texts(), expected);
  EXPECT_EQ(tables->bgm.count, 0);
  // Loading goes on past the missing tables to its last steps, so the sound channels are still
  // bound.
  EXPECT_EQ(bound, 1);
}

TEST_F(LoadDataTest, DevelopmentModeReadsLooseTables) {
  writeGame(scriptMembers(), false);
  // Without Script.arc, LoadData can succeed only if it does not open that archive at all when
  // scripts come from files.
  fs::remove(dir.file("Script.arc"));
  fs::create_directories(dir.path() / "scripts" / "csv");
  // The file name is in capitals to show that loose tables are found whatever their case. The "h"
  // line is skipped as the header, which leaves one variable.
  writeBytes((dir.path() / "scripts" / "csv" / "NUM.CSV").string(), bytesOf("h\nloose,7,0,9\n"));
  context.scriptsFromFiles = true;
  context.scriptFolder = dir.path() / "scripts";
  EXPECT_EQ(LoadData(context), 1);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(variables[0].initial, 7);
  auto texts = messages.texts();
  // One message for the icon list and two for each of the five other tables make 11 again. Index 0
  // is the icon list, 1 and 2 are the masks, 3 and 4 the name plates, so the music table begins at
  // 5.
  ASSERT_EQ(texts.size(), 11u);
  EXPECT_EQ(texts[0], "hensu.csvファイルが読み込めませんでした");
  EXPECT_EQ(texts[5], "bgm.csvファイルが読み込めませんでした");
}

TEST(CharacterTable, SetDefaultsKeepsOnlyTheNamedFieldsInKeepMode) {
  TempFolder dir;
  CArchive script;
  ASSERT_EQ(script.Open(writeArchive(dir, "Script.arc", scriptMembers(), true, "")), 1);
  CsvSource source{&script, false, {}};
  auto r = std::make_unique<SystemData>();
  // The fill puts a recognisable value into the fields that are not set by hand. unused10760 still
  // reading 0x11111111 after mode 1 shows that it was kept and not rewritten.
  std::memset(r.get(), 0x11, sizeof(SystemData));
  r->saveSortKey = 2;
  r->globalValues[5] = 42;
  r->pictureSeen[3] = 1;
  r->lastSaveSlot = 9;
  r->bgmVolume = 77;
  SetDefaults(*r, 1, source);
  EXPECT_EQ(r->saveSortKey, 2);
  EXPECT_EQ(r->globalValues[5], 42);
  EXPECT_EQ(r->pictureSeen[3], 1);
  EXPECT_EQ(r->unused10760, 0x11111111);
  // Fields outside the kept set go back to their defaults, 0 for the slot and 20 for the volume,
  // whatever they held before.
  EXPECT_EQ(r->lastSaveSlot, 0);
  EXPECT_EQ(r->bgmVolume, 20);
  EXPECT_STREQ(r->characterNames[1], "Ren");
  EXPECT_EQ(r->characterColours[1], 0x00FF00u);
  EXPECT_EQ(r->characterNames[2][0], 0);
  EXPECT_EQ(FindCharacter(*r, "Ren"), 1);
  EXPECT_EQ(FindCharacter(*r, "Nobody"), -1);
  // Mode 0 also clears the fields that mode 1 kept. name.csv is read again in both modes, so the
  // character names are present afterwards.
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
  // The 0x41 fill makes old names and colours visible. Both tables must be cleared even when
  // name.csv cannot be read, or stale entries would pass for characters.
  std::memset(r.get(), 0x41, sizeof(SystemData));
  EXPECT_EQ(LoadCharacterTable(*r, CsvSource{&script, false, {}}), 0);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"NAME.csv がありません"});
  EXPECT_EQ(messages.messages[0].caption, "ERROR");
  EXPECT_EQ(r->characterNames[0][0], 0);
  EXPECT_EQ(r->characterColours[39], 0u);
}

}  // namespace
