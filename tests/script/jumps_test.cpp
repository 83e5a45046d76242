// Jumps: If with its connectors, Jump/JumpR/Return across files, the call stack limits, LoadScript.
#include <gtest/gtest.h>

#include "script_fixture.h"

using script_test::cp932;
using script_test::Engine;
using script_test::TempFolder;
using script_test::WriteArchive;

namespace {

// Runs `If` over x, y, z; 1 when it jumped to [T].
int32_t ifJumps(const std::string& command, int32_t x, int32_t y, int32_t z) {
  // x, y and z may range from -100 to 100, while hit starts at 0 and is set by the one Mov behind
  // [T].
  Engine e({{"x", x, -100, 100}, {"y", y, -100, 100}, {"z", z, -100, 100}, {"hit", 0, 0, 1}});
  // The first # ends the run when the If falls through, so hit stays 0. A jump lands behind that #
  // and reaches the Mov. The label must therefore be T in every command passed in.
  e.Script(command + "#[T]<Mov hit, 1>#");
  e.Run();
  return e.Var("hit");
}

// & binds tighter than |, so the condition reads (x=1 and y=2) or z=3. With 1, 0, 0 the first
// group fails on y and nothing else holds. With 1, 0, 3 the same group fails, but z=3 still causes
// the jump.
TEST(If, ConnectorsFormAlternativesOfConjunctions) {
  const std::string cmd = "<If T, x=1, &, y=2, |, z=3>";
  struct {
    int32_t x, y, z, jumps;
  } cases[] = {{1, 2, 0, 1}, {1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 3, 1}, {1, 0, 3, 1}, {1, 2, 3, 1}, {0, 0, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(ifJumps(cmd, c.x, c.y, c.z), c.jumps) << c.x << c.y << c.z;
}

// Operators containing > stand in parentheses, since a bare > closes the command, as in the case
// that leaves only x as its condition. => behaves as plain equality: it jumps for 1 but not for 2.
// <> and ! do not work as "not equal", because x=0 against 1 causes no jump. A trailing connector
// acts as if a false operand followed, which is harmless after | but defeats &.
TEST(If, Operators) {
  struct {
    const char* cmd;
    int32_t x, jumps;
  } cases[] = {
      {"<If T, x=1>", 1, 1},    {"<If T, x==1>", 1, 1},  {"<If T, (x=>1)>", 1, 1}, {"<If T, (x=>1)>", 2, 0},
      {"<If T, x!=1>", 2, 1},   {"<If T, x!=1>", 1, 0},  {"<If T, (x>1)>", 2, 1},  {"<If T, (x>1)>", 1, 0},
      {"<If T, x<1>", 0, 1},    {"<If T, x<=1>", 1, 1},  {"<If T, (x>=1)>", 1, 1}, {"<If T, x=<1>", 1, 1},
      {"<If T, (x<>1)>", 0, 0},   {"<If T, x!1>", 0, 0},   {"<If T, x>", 1, 0},      {"<If T, x=y>", 0, 1},
      {"<If T, x=1, |>", 1, 1}, {"<If T, x=1, &>", 1, 0}, {"<If T, x=1, &, x=1>", 1, 1},
  };
  // y and z stay 0 here, which is why x=y jumps for x=0.
  for (const auto& c : cases) EXPECT_EQ(ifJumps(c.cmd, c.x, 0, 0), c.jumps) << c.cmd << " x=" << c.x;
}

// A bare If and an If whose condition fails (x is 1, not 2) both give kParseUnknown. A true
// condition gives kParseJump even though the label does not exist, so that class alone does not
// prove that the position moved to a label.
TEST(If, ClassesAndMissingLabel) {
  Engine e({{"x", 1, 0, 9}});
  e.Script("<If><If T, x=2><If nowhere, x=1><KW>");
  EXPECT_EQ(e.Step(), kParseUnknown);
  EXPECT_EQ(e.Step(), kParseUnknown);
  EXPECT_EQ(e.Step(), kParseJump);
  EXPECT_EQ(e.data->saveImage.pc, 3) << "a label not found leaves the counter at the next statement";
}

TEST(Jump, WithinTheScript) {
  Engine e({{"a", 0, 0, 99}});
  // Labels take no statement index: Jump is 0, Mov 1, Add 2. [skip] therefore resolves to 2, and a
  // ends at 10 rather than 11 because the Mov is passed over.
  e.Script("<Jump skip><Mov a, 1>[skip]<Add a, 10>#");
  EXPECT_EQ(e.Step(), kParseJump);
  EXPECT_EQ(e.data->saveImage.pc, 2);
  // The host hears of the position once, with the target and not with the statement after the
  // Jump.
  EXPECT_EQ(e.host.positions, (std::vector<int32_t>{2}));
  e.Run();
  EXPECT_EQ(e.Var("a"), 10);
}

TEST(JumpR, NestsNinetyNineDeep) {
  Engine e({{"n", 0, 0, 1000}});
  e.Script("[sub]<Inc n><JumpR sub>");
  // Each round takes two steps, the Inc and then the JumpR back to it, and leaves one more entry
  // on the stack because nothing returns.
  for (int i = 0; i < 99; ++i) {
    e.Step();
    ASSERT_EQ(e.Step(), kParseJump) << i;
  }
  EXPECT_EQ(e.data->saveImage.callStack.depth, 99);
  EXPECT_EQ(e.host.lastDepth, 99);
  // This is the Inc of the 100th round; the JumpR after it finds the stack full.
  e.Step();
  EXPECT_EQ(e.Step(), kParseError) << "the 100th nested JumpR";
  EXPECT_EQ(e.data->saveImage.callStack.depth, 99);
  ASSERT_EQ(e.host.errors.size(), 1u);
  EXPECT_EQ(e.host.errors[0], cp932("JumpRのスタック数がオーバーしました。"));
  EXPECT_EQ(e.data->saveImage.pc, 2) << "execution goes on after the failed JumpR";
}

// The failed Return is reported but does not stop the script: the next step parses the KW behind
// it.
TEST(Return, WithEmptyStackFails) {
  Engine e;
  e.Script("<Return><KW>");
  EXPECT_EQ(e.Step(), kParseError);
  ASSERT_EQ(e.host.errors.size(), 1u);
  EXPECT_EQ(e.host.errors[0], cp932("JumpRのスタック数とReturnが一致しません。"));
  EXPECT_EQ(e.Step(), kParsePageWait);
}

TEST(JumpClear, EmptiesTheStack) {
  Engine e;
  e.Script("[a]<JumpR b>[b]<JumpClear><Return>");
  // Three statements run: JumpR, JumpClear and Return. JumpR had stored position 1 and the script
  // name in entry 0, so the checks on that entry show that its contents were wiped and not just
  // the depth lowered.
  e.Run(3);
  EXPECT_EQ(e.data->saveImage.callStack.depth, 0);
  EXPECT_EQ(e.data->saveImage.callStack.positions[0], 0);
  EXPECT_EQ(e.data->saveImage.callStack.names[0][0], '\0');
}

class ArchiveScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string path = WriteArchive(dir.path() / "Script.arc",
                                    {{"main.txt", "<Mov a, 1><JumpR sub, Sub.TXT><Add a, 100>#"},
                                     {"sub.txt", "<Mov a, 2>[sub]<Add a, 10><Return>"},
                                     {"other.txt", "[start]<Mov a, 7><Jump ghost>#"},
                                     {"empty.txt", ""}},
                                    "K3y!");
    archive.SetKey("K3y!");
    ASSERT_EQ(archive.Open(path), 1);
    // The engine's data keeps only a pointer to the archive, which the fixture owns.
    e.data->scriptArchive = &archive;
  }
  // Members are destroyed in reverse order, so the engine goes before the archive it points to,
  // and the folder holding the archive file is removed last.
  TempFolder dir;
  CArchive archive;
  Engine e{{{"a", 0, 0, 1000}}};
};

// The Mov sets a to 1, and JumpR enters the other file at [sub], index 1, passing over its Mov a,
// 2. The Add makes 11, Return loads the first script again at index 2, and the last Add makes 111.
// Script names are kept as the caller spelled them, not as the archive stores them.
TEST_F(ArchiveScripts, JumpRIntoAnotherFileAndReturnReloads) {
  ASSERT_EQ(LoadScript(*e.data, "MAIN.txt"), 1) << "names are looked up without regard to case";
  EXPECT_STREQ(e.data->saveImage.scriptName, "MAIN.txt");
  e.Step();
  EXPECT_EQ(e.Step(), kParseJump);
  EXPECT_STREQ(e.data->saveImage.scriptName, "Sub.TXT");
  EXPECT_EQ(e.data->saveImage.pc, 1);
  EXPECT_STREQ(e.data->saveImage.callStack.names[0], "MAIN.txt");
  EXPECT_EQ(e.data->saveImage.callStack.positions[0], 2);
  e.Step();
  EXPECT_EQ(e.Step(), kParseJump);
  EXPECT_STREQ(e.data->saveImage.scriptName, "MAIN.txt");
  EXPECT_EQ(e.data->saveImage.pc, 2);
  EXPECT_EQ(e.Run(), (std::vector<int32_t>{kParseDone, kParseEnd}));
  EXPECT_EQ(e.Var("a"), 111);
  EXPECT_EQ(e.host.loaded, (std::vector<std::string>{"MAIN.txt", "Sub.TXT", "MAIN.txt"}));
}

TEST_F(ArchiveScripts, JumpToAMissingFileFailsAndKeepsTheScript) {
  ASSERT_EQ(LoadScript(*e.data, "other.txt"), 1);
  // Script() replaces the loaded text and names it test.txt, which is the name that must survive
  // the failed jump along with its statements.
  e.Script("<Jump x, missing.txt><Mov a, 3>");
  EXPECT_EQ(e.Step(), kParseError);
  ASSERT_EQ(e.host.errors.size(), 1u);
  EXPECT_EQ(e.host.errors[0], cp932("スクリプトサイズが取得できませんでした：missing.txt"));  // names the script
  EXPECT_STREQ(e.data->saveImage.scriptName, "test.txt");
  e.Step();
  EXPECT_EQ(e.Var("a"), 3);
}

TEST_F(ArchiveScripts, LoadingDiscardsTheOldLabels) {
  ASSERT_EQ(LoadScript(*e.data, "other.txt"), 1);
  ASSERT_EQ(LoadScript(*e.data, "main.txt"), 1);
  // Only other.txt defines [start]. Had its labels outlived the second load, this would jump into
  // a script that no longer applies.
  EXPECT_EQ(JumpToLabel(*e.data, "start"), 0);
  EXPECT_EQ(e.data->saveImage.pc, 0);
}

TEST_F(ArchiveScripts, EmptyMemberCountsAsMissing) {
  // An archive entry with nothing stored is absent, so an empty script cannot come from one.
  EXPECT_EQ(LoadScript(*e.data, "empty.txt"), 0);
  ASSERT_EQ(e.host.errors.size(), 1u);
  EXPECT_EQ(e.host.errors[0], cp932("スクリプトサイズが取得できませんでした：empty.txt"));
}

TEST_F(ArchiveScripts, JumpToALabelInAnotherFile) {
  e.Script("<Jump start, other.txt>");
  EXPECT_EQ(e.Step(), kParseJump);
  EXPECT_EQ(e.data->saveImage.pc, 0);
  // The Jump to ghost still counts as kParseJump although no such label exists; the script then
  // falls through to its #.
  EXPECT_EQ(e.Run(), (std::vector<int32_t>{kParseDone, kParseJump, kParseEnd}));
  EXPECT_EQ(e.Var("a"), 7);
}

TEST(LoadScript, WithoutArchiveOrWithALongNameFails) {
  Engine e;
  EXPECT_EQ(LoadScript(*e.data, "main.txt"), 0);
  EXPECT_EQ(LoadScript(*e.data, "a_script_name_longer_than_31_bytes.txt"), 0);
  // Each failed load reports one error of its own.
  ASSERT_EQ(e.host.errors.size(), 2u);
  EXPECT_EQ(e.host.errors[0], cp932("スクリプトサイズが取得できませんでした：main.txt"));
}

TEST(LoadScript, FileModeReadsTheDebugFolder) {
  TempFolder dir;
  std::filesystem::create_directories(dir.path() / "Script");
  {
    // The inner scope closes the stream, so the text is on disk before LoadScript reads it. The
    // file's name differs in case from the one requested below.
    std::ofstream f(dir.path() / "Script" / "Main.TXT", std::ios::binary);
    f << "<Mov a, 4>#";
  }
  std::ofstream(dir.path() / "Script" / "empty.txt").close();
  Engine e({{"a", 0, 0, 9}});
  e.data->debugSettings.scriptsFromFiles = 1;
  // The trailing backslash has to work as a separator even after a path of this system.
  e.data->debugSettings.folder = dir.path().string() + "\\";
  ASSERT_EQ(LoadScript(*e.data, "main.txt"), 1);
  e.Run();
  EXPECT_EQ(e.Var("a"), 4);
  ASSERT_EQ(LoadScript(*e.data, "empty.txt"), 1) << "an empty script loads";
  EXPECT_EQ(e.data->scriptText.Count(), 0);
  // The buffer holds just the terminating zero.
  EXPECT_EQ(e.data->scriptBuffer.size(), 1u);
  // With no statements at all, the parser reports the end without needing a #.
  EXPECT_EQ(e.Step(), kParseEnd);
  EXPECT_EQ(LoadScript(*e.data, "none.txt"), 0);
  ASSERT_EQ(e.host.errors.size(), 1u);
  EXPECT_EQ(e.host.errors[0], cp932("スクリプトファイルが読み込めませんでした：none.txt"));
}

// From dev/script, two steps up lead to the folder that holds outside.txt. The file really exists,
// so the loads must fail because of where the name leads and not because nothing is there.
TEST(LoadScript, FileModeNamesStayInsideTheScriptFolder) {
  TempFolder dir;
  std::filesystem::create_directories(dir.path() / "dev" / "script" / "sub");
  // A file beside the debug folder, and one in a folder below the script folder.
  std::ofstream(dir.path() / "outside.txt", std::ios::binary) << "<Mov a, 1>#";
  std::ofstream(dir.path() / "dev" / "script" / "sub" / "inner.txt", std::ios::binary) << "<Mov a, 2>#";
  Engine e({{"a", 0, 0, 9}});
  e.data->debugSettings.scriptsFromFiles = 1;
  e.data->debugSettings.folder = (dir.path() / "dev").string() + "\\";
  const std::string outside = (dir.path() / "outside.txt").string();
  for (const char* name : {"../../outside.txt", "..\\..\\outside.txt", "sub/../../../outside.txt"}) {
    EXPECT_EQ(LoadScript(*e.data, name), 0) << name;
  }
  // An absolute path too long for scriptName could be refused for its length alone, which would
  // say nothing about the folder rule.
  if (outside.size() < sizeof(e.data->saveImage.scriptName)) {
    EXPECT_EQ(LoadScript(*e.data, outside.c_str()), 0);
  }
  EXPECT_EQ(e.data->scriptText.Count(), 0) << "nothing outside was loaded";
  // Every refusal must carry the message for an unreadable file.
  for (const std::string& error : e.host.errors) EXPECT_EQ(error.rfind(cp932("スクリプトファイルが読み込めませんでした："), 0), 0u);
  ASSERT_EQ(LoadScript(*e.data, "sub\\inner.txt"), 1) << "a folder below the script folder is inside it";
  e.Run();
  EXPECT_EQ(e.Var("a"), 2);
}

}  // namespace
