// Script and table texts from UTF-8 source files, converted line by line.
#include "resources/source_text.h"

#include "platform/text_codec.h"

namespace {

// Splits at LF, CR LF or a lone CR; the last line counts only when it is not empty.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      // CR LF is one break, which keeps line numbers the same as in an editor: "a\r\n\r\nb" gives
      // "a", "" and "b".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// rfind from position 0 can match only at the very start, so the same bytes further on are kept.
std::string withoutBom(const std::string& s) { return s.rfind("\xEF\xBB\xBF", 0) == 0 ? s.substr(3) : s; }

bool convertLine(const std::string& line, int number, std::string& out, std::string* error) {
  std::string converted;
  if (!platform::utf8ToCp932(line, converted)) {
    if (error)
      *error = "line " + std::to_string(number) +
               ": not UTF-8, or a character Shift-JIS (CP932) cannot hold, after \"" +
               platform::cp932ToUtf8(converted) + "\"";
    return false;
  }
  // Reached only when the whole line converted; after a failure the caller's text holds the
  // complete lines before the bad one.
  out += converted;
  out += "\r\n";
  return true;
}

}  // namespace

bool ScriptFromUtf8(const std::string& utf8, std::string& cp932, std::string* error) {
  cp932.clear();
  std::vector<std::string> lines = splitLines(withoutBom(utf8));
  for (size_t i = 0; i < lines.size(); ++i)
    if (!convertLine(lines[i], int(i + 1), cp932, error)) return false;
  return true;
}

bool TableFromUtf8(const std::string& utf8, std::string& cp932, std::vector<int>& sourceLines, std::string* error) {
  cp932.clear();
  sourceLines.clear();
  std::vector<std::string> lines = splitLines(withoutBom(utf8));
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    size_t first = l.find_first_not_of(" \t");
    // The test is on the first character after blanks, so an indented "# note" goes too, while
    // "a,#b" stays. Skipping comes before conversion, so a comment may hold characters CP932
    // lacks.
    if (first == std::string::npos || l[first] == '#') continue;
    if (!convertLine(l, int(i + 1), cp932, error)) return false;
    sourceLines.push_back(int(i + 1));
  }
  return true;
}
