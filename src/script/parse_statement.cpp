// ParseStatement: takes the statement at the program counter, classifies it and performs what is data-only.
#include <string_view>

#include "app/error_log.h"
#include "platform/text_codec.h"
#include "state/game_data.h"
#include "script/interpreter.h"
#include "script/parse_internal.h"
#include "script/script_place.h"

namespace {

// Cuts a statement longer than the parser's buffer on a character boundary.
std::string_view limitStatement(std::string_view s, int32_t line) {
  // Only a shorter result shows that a cut was made; a 1000-byte statement comes back as at most
  // 899 bytes, or 898 when byte 899 would split a double-byte character.
  std::string_view cut = script_parse::LimitStatement(s);
  if (cut.size() < s.size()) Log("script: statement at line %d longer than %zu bytes cut", line, script_parse::kStatementLimit);
  return cut;
}

// Splits the command into data.command and picks its handler by id. The record outlives this call:
// executors such as ExecuteUpDate read their arguments from it afterwards.
ParseClass parseCommand(CGameData& data, std::string_view statement) {
  using namespace script_parse;
  if (!SplitCommand(statement, data.command)) return kParseError;
  const CommandInfo* info = FindCommand(data.command.name);
  if (!info) {
    LogAtScript(data, "unknown command <%s> (skipped)", data.command.name);
    return kParseUnknown;
  }
  // Without the kParser bit there is no work to do at parse time, so the table's class goes
  // straight to the scene.
  if (!(info->side & kParser)) return info->parseClass;
  switch (info->id) {
    case Command::If:
    case Command::Jump:
    case Command::JumpR:
    case Command::Return:
    case Command::JumpClear:
      return ParseJumpCommand(data, info->id);
    case Command::Mov: case Command::Add: case Command::Sub: case Command::Mul: case Command::Div:
    case Command::Mod: case Command::Inc: case Command::Dec: case Command::Rnd:
    case Command::SyncStart: case Command::SyncEnd:
      return ParseVariableCommand(data, info->id);
    case Command::SltAdd: case Command::SltDel: case Command::SltMaskAdd: case Command::SltMaskDel:
    case Command::SltRun: case Command::SltMaskRun: case Command::SltMaskSet:
      return ParseChoiceCommand(data, info->id);
    case Command::SndLoad: case Command::SndPlay: case Command::SndStop:
      return ParseSoundCommand(data, info->id);
    case Command::SceneSet: case Command::WaitIcon: case Command::SysLock: case Command::DayDsp:
    case Command::Day:
      return ParseSystemCommand(data, info->id);
    // Every parser command not listed above lands here, so a new one of another family needs its
    // own case.
    default:
      return ParseWindowCommand(data, info->id);
  }
}

}  // namespace

ParseClass ParseStatement(CGameData& data) {
  SaveImage& s = data.saveImage;
  if (s.pc < 0 || s.pc >= data.scriptText.Count()) {
    // Past the last statement (a script without a final "#"): the story ends as at "#".
    Log("script: %s has no statement %d; the story ends here", s.scriptName, s.pc);
    return kParseEnd;
  }
  // Advance before handling: a jump can then overwrite pc, and ScriptPlace finds the running
  // statement at pc - 1 (statement 5 runs with pc at 6).
  int32_t index = s.pc++;
  std::string_view statement = limitStatement(data.scriptText.Text(index), data.scriptText.At(index).line);
  // Reading the first byte relies on PreScan storing no empty statements; a text run takes its
  // first character unconditionally.
  unsigned char c0 = static_cast<unsigned char>(statement[0]);
  if (c0 == '<') return parseCommand(data, statement);
  if (platform::isLeadByte(c0)) {
    if (statement.size() >= 2 && c0 == 0x81 && static_cast<unsigned char>(statement[1]) == 0x79) {
      return script_parse::ParseNameLine(data, statement);
    }
  } else if (c0 == '#') {
    // Only the first byte is tested, so a "#" further into a text run is passed on as text.
    return kParseEnd;
  }
  // The view may end inside a longer text, so a copy supplies the NUL that c_str() needs.
  std::string text(statement);
  data.Host().AppendText(data, data.CurrentWindow(), text.c_str());
  return kParseDone;
}

int32_t JumpToLabel(CGameData& data, std::string_view name) {
  int32_t index = data.scriptText.FindLabel(name);
  if (index < 0) {
    LogAtScript(data, "label %.*s does not exist in %s", int(name.size()), name.data(), data.saveImage.scriptName);
    return 0;
  }
  // Set pc before notifying the host, which may look at the new position.
  data.saveImage.pc = index;
  data.Host().OnPositionChanged(data, index);
  return 1;
}

