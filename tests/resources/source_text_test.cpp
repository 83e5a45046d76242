// Source texts as the build and the watch mode store them: CP932, CR LF, the tables' comments out.
#include <gtest/gtest.h>

#include "platform/text_codec.h"
#include "resources/source_text.h"

namespace {

struct Case {
  const char* name;
  std::string utf8;
  std::string cp932;  // as UTF-8 before conversion, with the CR LF the result has
};

TEST(SourceText, ScriptsEndEveryLineInCrLf) {
  const Case cases[] = {
      {"LF", "a\nb\n", "a\r\nb\r\n"},
      {"CR LF kept", "a\r\nb\r\n", "a\r\nb\r\n"},
      {"lone CR", "a\rb", "a\r\nb\r\n"},
      {"no end on the last line", "あ\nい", "あ\r\nい\r\n"},
      {"byte-order mark dropped", "\xEF\xBB\xBF<KW>\n", "<KW>\r\n"},
      {"empty lines kept", "a\n\n\nb\n", "a\r\n\r\n\r\nb\r\n"},
  };
  for (const Case& c : cases) {
    std::string out, error;
    ASSERT_TRUE(ScriptFromUtf8(c.utf8, out, &error)) << c.name << ": " << error;
    EXPECT_EQ(out, platform::sjis(c.cp932)) << c.name;
  }
}

TEST(SourceText, ACharacterShiftJisLacksIsToldWithItsLine) {
  std::string out, error;
  EXPECT_FALSE(ScriptFromUtf8("ok\nまだ\xF0\x9F\x98\x80\n", out, &error));
  EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
  EXPECT_NE(error.find("\"まだ\""), std::string::npos) << error;
  EXPECT_FALSE(ScriptFromUtf8("\xFF\xFE", out, &error));  // not UTF-8 at all
  EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
}

TEST(SourceText, TablesLeaveOutCommentsAndBlankLinesAndKeepTheirSourceLines) {
  std::string out, error;
  std::vector<int> lines;
  ASSERT_TRUE(TableFromUtf8("# columns\nname,initial\n\n  # indented comment\n紬,1\n \t\nG_x,0", out, lines, &error)) << error;
  EXPECT_EQ(out, platform::sjis("name,initial\r\n紬,1\r\nG_x,0\r\n"));
  EXPECT_EQ(lines, (std::vector<int>{2, 5, 7}));
  // A '#' inside a row is data.
  ASSERT_TRUE(TableFromUtf8("a#b,1\n", out, lines, &error));
  EXPECT_EQ(out, "a#b,1\r\n");
}

}  // namespace
