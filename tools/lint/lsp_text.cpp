// Positions and a light scan of script lines: commands, labels, comments (as the engine cuts
// statements, but line by line, which is all an editor needs).
#include "lsp_text.h"

#include <strings.h>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
// WordAt stops at these characters, so a word is a bare label, name or argument without its
// brackets and commas.
bool endsWord(char c) { return c == ',' || c == '<' || c == '>' || c == '[' || c == ']' || isBlank(c); }

std::string withoutBlanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (!isBlank(c)) out += c;
  return out;
}

// A command's arguments with the byte span of each (blanks around them left out).
struct Argument {
  std::string text;
  size_t start, end;
};

// Splits the argument part of a command spanning [from, to) of the line.
std::vector<Argument> argumentsOf(const std::string& line, size_t from, size_t to) {
  std::vector<Argument> out;
  size_t at = from;
  while (at <= to) {
    size_t comma = line.find(',', at);
    if (comma == std::string::npos || comma > to) comma = to;
    size_t s = at, e = comma;
    while (s < e && isBlank(line[s])) ++s;
    while (e > s && isBlank(line[e - 1])) --e;
    // The span leaves out just the outer blanks, while the text loses inner ones too: "a b"
    // becomes "ab" with a span of 3 bytes.
    out.push_back({withoutBlanks(line.substr(at, comma - at)), s, e});
    if (comma == to) break;
    at = comma + 1;
  }
  return out;
}

// The end of a command starting at `open` ('<'): the first '>' outside parentheses.
size_t commandEnd(const std::string& line, size_t open) {
  int depth = 0;
  for (size_t i = open + 1; i < line.size(); ++i) {
    if (line[i] == '(') ++depth;
    else if (line[i] == ')' && depth > 0) --depth;
    else if (line[i] == '>' && depth == 0) return i;
  }
  return std::string::npos;
}

}  // namespace

std::vector<std::string> SplitLines(const std::string& text) {
  // There is at least one line, even for empty text, and a final line break adds an empty line:
  // "a\n" gives "a" and "". An editor can put its cursor there.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// Columns are counted in UTF-16 units, the protocol's default, while the line is UTF-8. The lead
// byte tells the length; 4-byte characters count as 2 units. After a 2-byte "é", column 1 is byte
// 2.
size_t ByteOfColumn(const std::string& line, int column) {
  size_t i = 0;
  int units = 0;
  while (i < line.size() && units < column) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    units += n == 4 ? 2 : 1;
    i += n;
  }
  // A sequence cut off at the end of the line can carry i past it, hence the limit.
  return std::min(i, line.size());
}

int ColumnOfByte(const std::string& line, size_t byte) {
  int units = 0;
  for (size_t i = 0; i < line.size() && i < byte;) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    units += n == 4 ? 2 : 1;
    i += n;
  }
  return units;
}

CommandContext CommandAt(const std::string& line, size_t byte) {
  CommandContext c;
  // The search starts left of the cursor, so a cursor directly before "<" is not inside that
  // command. Byte 0 has nothing to its left and is sorted out on the next line.
  size_t open = line.rfind('<', byte == 0 ? std::string::npos : byte - 1);
  if (byte == 0 || open == std::string::npos) return c;
  size_t close = commandEnd(line, open);
  if (close != std::string::npos && close < byte) return c;  // the position is after that command
  c.inCommand = true;
  size_t nameEnd = open + 1;
  while (nameEnd < line.size() && !isBlank(line[nameEnd]) && line[nameEnd] != '>' && line[nameEnd] != ',') ++nameEnd;
  // While the cursor is still in the name, the name is cut at the cursor and argument keeps its
  // initial value, by which completion knows to offer commands.
  if (byte <= nameEnd) {
    c.name = line.substr(open + 1, byte - open - 1);
    c.typed = c.name;
    return c;
  }
  c.name = line.substr(open + 1, nameEnd - open - 1);
  // Arguments are read up to the cursor, so the last one is the one being typed. For "<Jump a," at
  // byte 8 they are "a" and "", which makes argument 1 with nothing typed yet.
  std::vector<Argument> args = argumentsOf(line, nameEnd, byte);
  for (const Argument& a : args) c.arguments.push_back(a.text);
  c.argument = int(args.size()) - 1;
  c.typed = args.empty() ? "" : args.back().text;
  return c;
}

// Widens from the cursor to both sides, so a cursor just behind a word still finds it. start and
// end are set even when the word turns out empty and the result is false.
bool WordAt(const std::string& line, size_t byte, size_t& start, size_t& end) {
  if (byte > line.size()) return false;
  start = byte;
  while (start > 0 && !endsWord(line[start - 1])) --start;
  end = byte;
  while (end < line.size() && !endsWord(line[end])) ++end;
  return end > start;
}

// The index of the argument that holds a label, or -1 for none. SltAdd has one only in its form
// with at least 3 arguments, which is why the count is needed.
int LabelArgument(const std::string& command, size_t count) {
  const char* name = command.c_str();
  if (!strcasecmp(name, "Jump") || !strcasecmp(name, "JumpR") || !strcasecmp(name, "If")) return 0;
  if (!strcasecmp(name, "SltAdd")) return count >= 3 ? 1 : -1;
  if (!strcasecmp(name, "SltMaskAdd")) return 1;
  return -1;
}

ScriptOutline OutlineOf(const std::vector<std::string>& lines) {
  ScriptOutline out;
  // The one state carried from line to line: a block comment may span several, while a label or
  // command has to close on its own line. If it does not, the rest of that line is skipped.
  bool inComment = false;
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string& l = lines[n];
    for (size_t i = 0; i < l.size();) {
      if (inComment) {
        size_t end = l.find("*/", i);
        if (end == std::string::npos) break;
        inComment = false;
        i = end + 2;
      } else if (l.compare(i, 2, "//") == 0) {
        break;
      } else if (l.compare(i, 2, "/*") == 0) {
        inComment = true;
        i += 2;
      } else if (l[i] == '[') {
        size_t close = l.find(']', i);
        if (close == std::string::npos) break;
        // The span leaves out the brackets, so it marks the label's name alone.
        out.labels.push_back({l.substr(i + 1, close - i - 1), int(n), i + 1, close});
        i = close + 1;
      } else if (l[i] == '<') {
        size_t close = commandEnd(l, i);
        if (close == std::string::npos) break;
        size_t nameEnd = i + 1;
        while (nameEnd < close && !isBlank(l[nameEnd]) && l[nameEnd] != ',') ++nameEnd;
        std::string name = l.substr(i + 1, nameEnd - i - 1);
        std::vector<Argument> args = nameEnd < close ? argumentsOf(l, nameEnd, close) : std::vector<Argument>{};
        int at = LabelArgument(name, args.size());
        // Commands without a label argument, with too few arguments or with an empty label are not
        // recorded as jumps.
        if (at >= 0 && size_t(at) < args.size() && !args[size_t(at)].text.empty()) {
          JumpPlace j;
          j.label = args[size_t(at)].text;
          j.line = int(n);
          j.start = args[size_t(at)].start;
          j.end = args[size_t(at)].end;
          j.command = name;
          // The second argument names a script for these two commands alone. For the rest, file
          // stays empty, which labelAt and references read as the same script.
          if ((!strcasecmp(name.c_str(), "Jump") || !strcasecmp(name.c_str(), "JumpR")) && args.size() > 1)
            j.file = args[1].text;
          out.jumps.push_back(j);
        }
        // Going on behind the ">" steps over the command's inside, so "//" or "[" within an
        // argument starts neither a comment nor a label.
        i = close + 1;
      } else {
        // Double-byte characters of UTF-8 never hold these ASCII bytes: step bytewise.
        ++i;
      }
    }
  }
  return out;
}
