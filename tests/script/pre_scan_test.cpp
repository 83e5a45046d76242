// PreScan: statement boundaries, text runs, comments, labels, name statements and line counting.
#include <gtest/gtest.h>

#include "script_fixture.h"
#include "state/script_text.h"

using script_test::cp932;

namespace {

// Each case hands CP932 bytes to PreScan and compares what the ScriptText then holds with a
// written-out list. The scan helper copies statements, end lines and labels into a Scanned, so
// whole vectors can be compared at once, and cp932All converts the expected side. Cases that need
// firstLine, FindLabel or the return value call PreScan on a ScriptText of their own.
struct Scanned {
  std::vector<std::string> statements;  // CP932
  std::vector<int32_t> lines;
  std::vector<std::pair<std::string, int32_t>> labels;
};

// Copies everything out, because the ScriptText is local and gone when this returns.
Scanned scan(const std::string& bytes) {
  ScriptText text;
  PreScan(text, bytes);
  Scanned out;
  for (int32_t i = 0; i < text.Count(); ++i) {
    out.statements.emplace_back(text.Text(i));
    out.lines.push_back(text.At(i).line);
  }
  for (const auto& l : text.Labels()) out.labels.emplace_back(l.name, l.index);
  return out;
}

std::vector<std::string> cp932All(const std::vector<std::string>& utf8) {
  std::vector<std::string> out;
  for (const auto& s : utf8) out.push_back(cp932(s));
  return out;
}

struct Case {
  const char* what;
  std::string script;  // UTF-8
  std::vector<std::string> statements;
};

// Line ends depend on where they stand: in a text run they vanish and the run goes on, inside a
// command they stay as bytes. An unfinished command, label or block comment yields no statement,
// while an unfinished name statement is kept.
TEST(PreScan, CutsStatements) {
  const Case cases[] = {
      {"blank between commands is a text run", "<BgSet a.bmp> <KW>\r\n", {"<BgSet a.bmp>", " ", "<KW>"}},
      {"text run across lines is joined", "こんにちは\r\n世界<KW>\r\n", {"こんにちは世界", "<KW>"}},
      {"slash in text starts a new run", "前半/後半\r\n", {"前半", "/後半"}},
      {"line comment", "// 注釈\r\n本文\r\n", {"本文"}},
      {"comment at the end without line end", "本文\r\n// 注釈", {"本文"}},
      {"block comment over lines", "/* 一\r\n二 */本文", {"本文"}},
      {"label in narration disappears", "前の[札]後の", {"前の", "後の"}},
      {"command in narration", "前<KW>後", {"前", "<KW>", "後"}},
      {"name statement then text", "【花子】「やあ」\r\n", {"【花子】", "「やあ」"}},
      {"text then name statement", "地の文【花子】", {"地の文", "【花子】"}},
      {"parenthesised > stays in the command", "<If L, (a>3)>x", {"<If L, (a>3)>", "x"}},
      {"unterminated command is dropped", "本文<Mov a, 1", {"本文"}},
      {"unterminated label is dropped and ends the scan", "本文[札\r\n<KW>", {"本文"}},
      {"unterminated block comment ends the scan", "本文/* 注釈<KW>", {"本文"}},
      {"unterminated name statement is kept", "【花子", {"【花子"}},
      {"long vowel mark (trail byte 0x5B) is not a label", "ラーメン<KW>", {"ラーメン", "<KW>"}},
      {"hash line", "#\r\n", {"#"}},
      {"command spanning a line end keeps it", "<Mov a,\r\n1>", {"<Mov a,\r\n1>"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scan(cp932(c.script)).statements, cp932All(c.statements)) << c.what;
  }
}

TEST(PreScan, EmptyBufferGivesNoStatements) {
  ScriptText text;
  EXPECT_EQ(PreScan(text, ""), 0);
  EXPECT_EQ(text.Count(), 0);
}

TEST(PreScan, ScanStopsAtNul) {
  // The length is given because a plain literal would end at its first NUL: one letter, four bytes
  // of command, the NUL and four more bytes make 10.
  std::string bytes("a<KW>\0<KW>", 10);
  EXPECT_EQ(scan(bytes).statements, (std::vector<std::string>{"a", "<KW>"}));
}

TEST(PreScan, CountsLines) {
  Scanned s = scan(cp932("一\r\n二<KW>\r\n/* x\r\ny */<KW>\r\n// c\r\n<KW>"));
  EXPECT_EQ(s.statements, cp932All({"一二", "<KW>", "<KW>", "<KW>"}));
  EXPECT_EQ(s.lines, (std::vector<int32_t>{2, 2, 4, 6}));
}

TEST(PreScan, EachStatementKnowsTheLinesItTakes) {
  // From the line it begins on to the line it ends on: a text run joined over a line end, a
  // command written over two lines (the lines after it are counted on).
  ScriptText text;
  PreScan(text, cp932("一\r\n二<KW>\r\n<Mov a,\r\n1>\r\n<KW>【花\r\n子】"));
  const std::vector<std::pair<int32_t, int32_t>> expected{{1, 2}, {2, 2}, {3, 4}, {5, 5}, {5, 6}};
  // Must hold before the loop, since a longer result would index past the end of expected.
  ASSERT_EQ(text.Count(), static_cast<int32_t>(expected.size()));
  for (int32_t i = 0; i < text.Count(); ++i)
    EXPECT_EQ((std::pair{text.At(i).firstLine, text.At(i).line}), expected[static_cast<size_t>(i)]) << "statement " << i;
}

TEST(PreScan, LabelsNameTheNextStatement) {
  Scanned s = scan(cp932("[start]\r\n<KW>\r\n[mid]\r\n[mid]\r\n<KW>\r\n[end]"));
  // Both definitions of mid stay in the list; a repeated name is not merged.
  ASSERT_EQ(s.labels.size(), 4u);
  EXPECT_EQ(s.labels[0], (std::pair<std::string, int32_t>{"start", 0}));
  EXPECT_EQ(s.labels[1], (std::pair<std::string, int32_t>{"mid", 1}));
  // No statement follows this label, so its index equals the statement count, one past the last
  // statement.
  EXPECT_EQ(s.labels[3], (std::pair<std::string, int32_t>{"end", 2}));
  ScriptText text;
  PreScan(text, cp932("<KW>[a]<KW>[a]<KW>"));
  EXPECT_EQ(text.FindLabel("a"), 1) << "the first definition wins";
  EXPECT_EQ(text.FindLabel("A"), -1) << "labels are case-sensitive";
}

TEST(PreScan, LabelNameMayHoldATrailByteOfClosingBracket) {
  // 0x81 0x5D ("‐") has ']' as its second byte: the label ends at the real ']'.
  std::string bytes = std::string("[a\x81\x5D" "b]") + "<KW>";
  Scanned s = scan(bytes);
  ASSERT_EQ(s.labels.size(), 1u);
  // The literal is split because a b right after \x5D would be read as another hex digit of the
  // escape.
  EXPECT_EQ(s.labels[0].first, "a\x81\x5D" "b");
  EXPECT_EQ(s.statements, (std::vector<std::string>{"<KW>"}));
}

TEST(PreScan, LoneLeadByteAtTheEndIsKept) {
  Scanned s = scan("abc\x82");
  // 0x82 opens a two-byte character whose second byte is absent; it stays in the run as a single
  // byte.
  EXPECT_EQ(s.statements, (std::vector<std::string>{"abc\x82"}));
}

}  // namespace
