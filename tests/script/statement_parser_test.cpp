// ParseStatement and the command splitter: names, arguments, classes, name lines, limits.
#include <gtest/gtest.h>

#include "script_fixture.h"
#include "script/command_table.h"
#include "script/parse_internal.h"

using script_test::cp932;
using script_test::Engine;

namespace {

// The splitter and the command table are checked alone first, then through ParseStatement.
// SplitCommand turns one CP932 statement into a CommandRecord, FindCommand looks a name up, and
// Step parses the statement at the current position, moves on and returns its class. Those later
// cases use an Engine, whose host collects the text while game data holds the variables, the
// current window and the speaker. Long statements, long arguments and too many arguments are each
// cut at a limit.
struct SplitCase {
  const char* statement;  // UTF-8
  int32_t ok;
  const char* name;
  std::vector<std::string> args;  // UTF-8
};

// ASCII blanks are dropped even inside an argument, full-width ones stay. Parentheses around a
// whole argument are removed and shield a > inside them; in a(b) they are kept as text. A blank
// before the closing > or a trailing comma adds one empty argument.
TEST(SplitCommand, NamesAndArguments) {
  const SplitCase cases[] = {
      {"<BgSet a.bmp>", 1, "BgSet", {"a.bmp"}},
      {"<KW>", 1, "KW", {}},
      {"<KW >", 1, "KW", {""}},
      {"<SltAdd 0, lbl, hello world>", 1, "SltAdd", {"0", "lbl", "helloworld"}},
      {"<SltAdd 0, lbl, はい　いいえ>", 1, "SltAdd", {"0", "lbl", "はい　いいえ"}},
      {"<If L, (a>3)>", 1, "If", {"L", "a>3"}},
      {"<If L, ( a >= 3 ), |, (b<2)>", 1, "If", {"L", "a>=3", "|", "b<2"}},
      {"<If L, (a>3), x>", 1, "If", {"L", "a>3", "x"}},
      {"<If L, a(b)>", 1, "If", {"L", "a(b)"}},
      {"<Mov a, 1,>", 1, "Mov", {"a", "1", ""}},
      {"<Mov a, 1", 0, "Mov", {"a", "1"}},
      {"<Mov", 0, "Mov", {}},
      {"<If L, (a>3>", 0, "If", {"L", "a>3>"}},
  };
  for (const SplitCase& c : cases) {
    CommandRecord record{};
    // A statement without its closing > returns 0, yet the name and the arguments read so far are
    // still in the record.
    EXPECT_EQ(script_parse::SplitCommand(cp932(c.statement), record), c.ok) << c.statement;
    EXPECT_STREQ(record.name, c.name) << c.statement;
    // Stops here on a wrong count, as the loop below would compare arguments that were never read.
    ASSERT_EQ(record.count, static_cast<int32_t>(c.args.size())) << c.statement;
    for (size_t i = 0; i < c.args.size(); ++i) EXPECT_EQ(record.args[i], cp932(c.args[i])) << c.statement;
  }
}

TEST(SplitCommand, EarlierArgumentsAreClearedByTheNextParse) {
  CommandRecord record{};
  script_parse::SplitCommand("<Mov longname, 12345, zz>", record);
  script_parse::SplitCommand("<Inc b>", record);
  EXPECT_STREQ(record.name, "Inc");
  EXPECT_STREQ(record.args[0], "b");
  // Looks at the whole array, because a string comparison would stop at the first NUL and miss
  // leftovers of the longer argument.
  for (size_t i = 1; i < sizeof(record.args[0]); ++i) ASSERT_EQ(record.args[0][i], 0);
  EXPECT_STREQ(record.args[1], "");
  EXPECT_STREQ(record.args[2], "");
}

TEST(SplitCommand, OverlongArgumentsAndTooManyArgumentsStayInTheRecord) {
  CommandRecord record{};
  std::string many = "<Mov a";
  for (int i = 0; i < 25; ++i) many += ", " + std::to_string(i);
  many += ">";
  EXPECT_EQ(script_parse::SplitCommand(many, record), 1);
  EXPECT_EQ(record.count, 20);
  // The command has 26 arguments, a and then 0 to 24. The first 20 are kept, so index 19 holds 18
  // and the rest are dropped without an error.
  EXPECT_STREQ(record.args[19], "18");

  std::string longArg = "<Mov a, " + std::string(400, 'x') + ">";
  EXPECT_EQ(script_parse::SplitCommand(longArg, record), 1);
  // Of the 400 characters 259 are kept; the cut does not split off a further argument, so the
  // count stays 2.
  EXPECT_EQ(std::string(record.args[1]), std::string(259, 'x'));
  EXPECT_EQ(record.count, 2);
}

TEST(CommandTable, LookupIgnoresCaseAndKeepsTableOrder) {
  ASSERT_NE(FindCommand("bgset"), nullptr);
  EXPECT_EQ(FindCommand("bgset")->id, Command::BgSet);
  // The whole name is compared: the longer BgSetXY is not taken for BgSet.
  EXPECT_EQ(FindCommand("BGSETXY")->id, Command::BgSetXY);
  // The slash of a closing tag is part of the name, so opening and closing tags are separate
  // entries.
  EXPECT_EQ(FindCommand("/winfontcolor")->id, Command::EndWinFontColor);
  EXPECT_EQ(FindCommand("Wait"), nullptr);
  int32_t count = 0;
  const CommandInfo* table = CommandTable(&count);
  EXPECT_EQ(count, 100);
  EXPECT_STREQ(table[0].name, "RenderTarget");
  EXPECT_STREQ(table[count - 1].name, "Day");
}

struct ClassCase {
  const char* script;
  int32_t parseClass;
};

// A jump to a label that does not exist still gives the jump class, and text after # does not stop
// it from ending the story. A known command with a bad channel is an error, while a name missing
// from the table is unknown.
TEST(ParseStatement, Classes) {
  const ClassCase cases[] = {
      {"<bgset bg.bmp>", kParsePicture}, {"<ChrSetXY 0, 1, 2>", kParseDone}, {"<UpDate Cross, 500>", kParseVisible},
      {"<RenderUpdate>", kParseRenderUpdate}, {"<RenderSet>", kParseRenderSet}, {"<KW>", kParsePageWait},
      {"<TW 100>", kParseTimeWait}, {"<WinImage w.bmp>", kParseWinImage}, {"<SndPlay bgm01, a.ogg>", kParseSound},
      {"<WinFrame on>", kParseWindow}, {"<SltRun>", kParseChoice}, {"<SltMaskRun>", kParseMaskChoice},
      {"<TitleReturn>", kParseVisible}, {"<Wait 100>", kParseUnknown}, {"<Jump nowhere>", kParseJump},
{"#", kParseEnd}, {"#end of story", kParseEnd}, {"ただの文", kParseDone},
      {"【花子】", kParseName}, {"「台詞」", kParseDone}, {"<CursorSet>", kParseDone},
      {"<SndPlay bgm09, a.ogg>", kParseError},
  };
  for (const ClassCase& c : cases) {
    // A new engine for each row, so no position, window or speaker carries over to the next.
    Engine e;
    e.Script(c.script);
    EXPECT_EQ(e.Step(), c.parseClass) << c.script;
  }
}

TEST(ParseStatement, TextRunsGoToTheCurrentWindow) {
  Engine e;
  e.Script("一行目\r\n二行目/続き<WinCurrent 2><BgSet a.bmp> <KW>");
  e.Run(20);
  ASSERT_EQ(e.host.appended.size(), 3u);
  EXPECT_EQ(e.host.appended[0], (std::pair<int32_t, std::string>{0, cp932("一行目二行目")}));
  EXPECT_EQ(e.host.appended[1], (std::pair<int32_t, std::string>{0, cp932("/続き")}));
  // The blank between two commands is text as well, and goes to window 2 because WinCurrent has
  // already run.
  EXPECT_EQ(e.host.appended[2], (std::pair<int32_t, std::string>{2, " "}));
}

TEST(ParseStatement, PastTheLastStatementTheStoryEnds) {
  Engine e;
  e.Script("<KW>");
  EXPECT_EQ(e.Step(), kParsePageWait);
  EXPECT_EQ(e.Step(), kParseEnd);
  // Two steps past the end give the same class, so a caller may go on calling.
  EXPECT_EQ(e.Step(), kParseEnd) << "the counter does not run on";
  Engine empty;
  empty.Script("");
  EXPECT_EQ(empty.Step(), kParseEnd);
}

TEST(ParseStatement, UnknownCommandsAreSkipped) {
  Engine e({{"a", 0, 0, 100}});
  e.Script("<Wait 100><Mov a, 5>#");
  EXPECT_EQ(e.Run(), (std::vector<int32_t>{kParseUnknown, kParseDone, kParseEnd}));
  EXPECT_EQ(e.Var("a"), 5);
}

TEST(ParseStatement, CommandCutAtTheStatementLimitIsMalformed) {
  Engine e({{"a", 0, 0, 100}});
  // 1010 bytes in all: the cut loses the closing >, so the command is refused and a keeps its
  // value instead of taking a shortened number.
  e.Script("<Mov a, 1" + std::string(1000, '0') + ">");
  EXPECT_EQ(e.Step(), kParseError);
  EXPECT_EQ(e.Var("a"), 0);
}

TEST(ParseStatement, OverlongStatementIsCutOnACharacterBoundary) {
  std::string wide;
  for (int i = 0; i < 450; ++i) wide += "あ";
  // The wide text is 450 characters of two bytes, 900 in all. A cut at 899 would split the last
  // one, so 898 bytes or 449 characters remain.
  const std::pair<std::string, size_t> cases[] = {{std::string(1500, 'a'), 899u}, {wide, 898u}};
  for (const auto& [text, kept] : cases) {
    Engine e;
    e.Script(text);
    e.Step();
    ASSERT_EQ(e.host.appended.size(), 1u);
    EXPECT_EQ(e.host.appended[0].second.size(), kept);
  }
}

TEST(NameLine, SetsSpeakerAndNameIndex) {
  Engine e;
  std::string hanako = cp932("花子");
  // Puts the name in slot 3; a name line looks its speaker up here, and the slot found becomes
  // nameIndex.
  std::snprintf(e.data->systemData.characterNames[3], kCharacterNameSize, "%s", hanako.c_str());
  e.Script("【花子】「やあ」【太郎】");
  EXPECT_EQ(e.Step(), kParseName);
  // A name line also fills the command record, under a name of its own and with the speaker,
  // without brackets, as its one argument.
  EXPECT_STREQ(e.data->command.name, cp932("名前").c_str());
  EXPECT_EQ(e.data->command.count, 1);
  EXPECT_EQ(e.data->command.args[0], hanako);
  EXPECT_EQ(e.data->saveImage.windows[0].speaker, hanako);
  EXPECT_EQ(e.data->saveImage.windows[0].nameIndex, 3);
  e.Step();
  EXPECT_EQ(e.Step(), kParseName);
  // This speaker is in no slot, so the index goes back to -1 instead of staying at 3, while the
  // name itself is still stored.
  EXPECT_EQ(e.data->saveImage.windows[0].nameIndex, -1);
  EXPECT_EQ(e.data->saveImage.windows[0].speaker, cp932("太郎"));
}

TEST(NameLine, NameMayHoldTrailBytesOfTheBracket) {
  Engine e;
  // "ー" is 0x81 0x5B; a name of it is taken whole.
  e.Script("【ソー】");
  e.Step();
  // The first character is 0x83 0x5C, so its second byte is a backslash; that one must not be
  // taken for an escape either.
  EXPECT_EQ(e.data->saveImage.windows[0].speaker, cp932("ソー"));
}

}  // namespace
