// Cutting a command statement into its name and arguments, and the fixed-field helpers.
#include <cstring>
#include <strings.h>

#include "app/error_log.h"
#include "platform/text_codec.h"
#include "script/parse_internal.h"

namespace script_parse {

namespace {

// Cuts one command statement into the zero-filled, fixed-size fields of a CommandRecord and
// reports in SplitLimits what did not fit. SplitCommand clears the record, then writes byte by
// byte through a FieldWriter, which drops the excess and remembers that it did. The helpers after
// it shorten text without splitting a double-byte character. FieldWriter writes no terminator, so
// a field must be zeroed before it is read as a string.
class FieldWriter {
 public:
  explicit FieldWriter(char* field) : m_field(field) {}
  void Put(char c) {
    if (m_length < CommandRecord::kFieldSize - 1) {
      m_field[m_length++] = c;
    } else {
      m_cut = true;
    }
  }
  size_t Length() const { return m_length; }
  bool Cut() const { return m_cut; }

 private:
  char* m_field;
  size_t m_length = 0;
  bool m_cut = false;
};

}  // namespace

void ClearCommandRecord(CommandRecord& record) {
  // Only the bytes the last parse wrote can be non-zero.
  std::memset(record.name, 0, std::strlen(record.name));
  // Fields past the count are not cleared, so every exit of SplitCommand must leave a count that
  // covers all the arguments it wrote.
  for (int i = 0; i < record.count && i < CommandRecord::kArguments; ++i) {
    std::memset(record.args[i], 0, std::strlen(record.args[i]));
  }
  record.count = 0;
}

int32_t SplitCommand(std::string_view s, CommandRecord& record, SplitLimits* limits) {
  SplitLimits local;
  SplitLimits& lim = limits ? *limits : local;
  lim = SplitLimits{};
  ClearCommandRecord(record);

  // The first byte is taken to be the "<" and is skipped untested.
  size_t p = 1;
  FieldWriter name(record.name);
  while (p < s.size() && s[p] != ' ' && s[p] != '>') name.Put(s[p++]);
  lim.nameCut = name.Cut();
  if (name.Cut()) Log("script: command name longer than 259 bytes cut: %.40s", record.name);
  if (p >= s.size()) return 0;
  if (s[p] == '>') return 1;
  // The blank alone makes one argument, if an empty one: "<A >" gives 1, "<A>" gives 0.
  lim.given = 1;
  ++p;  // the blank that starts the argument list

  int32_t index = 0;
  bool tooMany = false;
  char overflow[CommandRecord::kFieldSize];  // arguments past the 20th are read and dropped
  auto fieldFor = [&](int32_t i) { return i < CommandRecord::kArguments ? record.args[i] : overflow; };
  FieldWriter arg(fieldFor(0));
  bool parenthesised = false;
  bool closed = false;  // the first ")" of a parenthesised argument was seen
  auto finish = [&]() {
    // One bit for each argument from bit 0: a cut third argument sets the value 4.
    if (arg.Cut() && index < CommandRecord::kArguments) lim.argumentsCut |= 1u << index;
    if (arg.Cut() && index < CommandRecord::kArguments) Log("script: argument %d longer than 259 bytes cut", index + 1);
    if (index >= CommandRecord::kArguments) tooMany = true;
  };
  for (; p < s.size(); ++p) {
    char c = s[p];
    if (c == ' ') continue;  // ASCII blanks are dropped; full-width ones are kept
    // Only a leading parenthesis is dropped; "a(b)" keeps both of its own.
    if (c == '(' && arg.Length() == 0 && !parenthesised) {
      parenthesised = true;
      continue;
    }
    if (c == ',') {
      finish();
      ++index;
      lim.given = index + 1;
      // A fresh writer also resets the length and the cut flag.
      arg = FieldWriter(fieldFor(index));
      parenthesised = false;
      closed = false;
      continue;
    }
    if (c == ')' && parenthesised) {
      closed = true;
      continue;
    }
    // Inside open parentheses ">" is text: "(a>b)" gives "a>b".
    if (c == '>' && !(parenthesised && !closed)) {
      finish();
      // With 21 arguments the count is 20, while the limits still report 21 given.
      record.count = index + 1 > CommandRecord::kArguments ? CommandRecord::kArguments : index + 1;
      if (tooMany) Log("script: more than 20 arguments in <%s>; the rest are ignored", record.name);
      return 1;
    }
    arg.Put(c);
  }
  // Ran off the end of the statement: what was written stays, but the command is not valid.
  record.count = index + 1 > CommandRecord::kArguments ? CommandRecord::kArguments : index + 1;
  return 0;
}

size_t CutLength(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text.size();
  size_t n = 0;
  while (n < text.size()) {
    size_t len = platform::isLeadByte(static_cast<unsigned char>(text[n])) ? 2 : 1;
    // Stops before a pair that would cross the limit: with three double-byte characters and a
    // limit of 5, the result is 4.
    if (n + len > limit) break;
    n += len;
  }
  return n;
}

std::string_view LimitStatement(std::string_view statement) { return statement.substr(0, CutLength(statement, kStatementLimit)); }

// The size must be at least 1, and the source must not lie in the destination, which is zeroed
// first. With a size of 32, 31 bytes fit whole and return 1; longer text is cut and returns 0.
int32_t CopyField(char* dst, size_t size, std::string_view src, const char* what) {
  std::memset(dst, 0, size);
  if (src.size() < size) {
    std::memcpy(dst, src.data(), src.size());
    return 1;
  }
  const size_t n = CutLength(src, size - 1);
  std::memcpy(dst, src.data(), n);
  Log("script: %s longer than %zu bytes cut: %.*s", what, size - 1, static_cast<int>(n), dst);
  return 0;
}

bool IsOn(const char* text) { return strcasecmp(text, "on") == 0; }
bool SameWord(const char* text, const char* word) { return strcasecmp(text, word) == 0; }

}  // namespace script_parse
