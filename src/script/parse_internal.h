// Shared pieces of the statement parser: command splitting, field copies and the command families.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/command_record.h"
#include "script/command_table.h"
#include "script/parse_class.h"

class CGameData;

namespace script_parse {

// What SplitCommand had to cut to fit the record (reported by the linter).
struct SplitLimits {
  bool nameCut = false;
  uint32_t argumentsCut = 0;  // bit i: argument i was longer than 259 bytes
  int32_t given = 0;          // arguments written in the statement (may exceed 20)
};

// Empties the name and the arguments the last parse wrote; count 0.
void ClearCommandRecord(CommandRecord& record);

// Cuts a command statement ("<Name a, b>") into `record`. 1 on success, 0 when the statement
// ends before the name or the argument list is closed (class 22).
int32_t SplitCommand(std::string_view statement, CommandRecord& record, SplitLimits* limits = nullptr);

// The parser's statement buffer holds 900 bytes: a longer statement is read up to here.
constexpr size_t kStatementLimit = 899;
// The statement as the parser reads it: cut to kStatementLimit bytes on a character boundary.
std::string_view LimitStatement(std::string_view statement);
// The length of the longest start of `text` of at most `limit` bytes that ends on a character boundary.
size_t CutLength(std::string_view text, size_t limit);

// Copies `src` into a fixed field of `size` bytes, NUL-terminated; a longer text is cut (on a
// character boundary) and logged with `what`. Returns 1 when it fitted.
int32_t CopyField(char* dst, size_t size, std::string_view src, const char* what);

// "on" in any letter case and nothing after it.
bool IsOn(const char* text);
// Keyword comparison without regard to ASCII letter case.
bool SameWord(const char* text, const char* word);

ParseClass ParseJumpCommand(CGameData& data, Command id);
ParseClass ParseVariableCommand(CGameData& data, Command id);
ParseClass ParseWindowCommand(CGameData& data, Command id);
ParseClass ParseChoiceCommand(CGameData& data, Command id);
ParseClass ParseSoundCommand(CGameData& data, Command id);
ParseClass ParseSystemCommand(CGameData& data, Command id);
// A name line: speaker of the current window and its index in the character list.
ParseClass ParseNameLine(CGameData& data, std::string_view statement);

}  // namespace script_parse
