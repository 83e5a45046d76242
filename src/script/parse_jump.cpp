// The jump commands: Jump, JumpR, Return, JumpClear and the conditional If.
#include <cstring>
#include <string>

#include "app/error_log.h"
#include "platform/text_codec.h"
#include "state/game_data.h"
#include "script/interpreter.h"
#include "script/parse_internal.h"

namespace script_parse {

namespace {

bool isOperatorByte(char c) { return c == '=' || c == '!' || c == '<' || c == '>'; }

// "left op right": both sides through EvaluateValue; "=" as first operator byte tests equality.
bool conditionHolds(CGameData& data, std::string_view cond) {
  // Splits at the first run of operator bytes: "f1>= 10" gives left "f1", op ">=" and right "10",
  // its space dropped. With no operator, i ends at cond.size(), which substr accepts; op stays
  // empty and the condition is false.
  size_t i = 0;
  while (i < cond.size() && !isOperatorByte(cond[i])) ++i;
  std::string_view left = cond.substr(0, i);
  size_t j = i;
  while (j < cond.size() && isOperatorByte(cond[j])) ++j;
  std::string_view op = cond.substr(i, j - i);
  std::string right;
  for (char c : cond.substr(j)) {
    if (c != ' ') right.push_back(c);
  }
  int32_t l = EvaluateValue(data.variables, left);
  int32_t r = EvaluateValue(data.variables, right);
  // Accepts a lone "=", which the comparisons below do not list. Unequal sides under "=" match
  // none of them and end in the final false.
  if (!op.empty() && op[0] == '=' && l == r) return true;
  if (op == "==") return l == r;
  if (op == "!=") return l != r;
  if (op == "<=") return l <= r;
  if (op == ">=") return l >= r;
  if (op == "<") return l < r;
  if (op == ">") return l > r;
  return false;
}

// Argument 0 is the label; from argument 1 on, conditions and connectors alternate. The conditions
// form groups joined by "&", with "|" between groups, and the first group that holds completely
// makes the jump.
ParseClass parseIf(CGameData& data) {
  const CommandRecord& cmd = data.command;
  if (cmd.count == 0) return kParseUnknown;
  int accumulator = 1;
  for (int i = 1; i <= cmd.count; i += 2) {
    const char* connector = cmd.Arg(i + 1);
    if (conditionHolds(data, cmd.Arg(i)) && accumulator == 1) {
      if (std::strcmp(connector, "|") == 0 || connector[0] == '\0') {
        JumpToLabel(data, cmd.Arg(0));
        return kParseJump;
      }
      continue;  // "&" (or any other connector): the next condition must hold too
    }
    // Reached when this condition or an earlier one of its group failed. The group stays failed
    // until "|" opens a new one: in "a=1, &, b=2, |, c=3" with a at 0, the accumulator drops to 0,
    // b cannot trigger the jump, the "|" after it restores 1, and c decides.
    accumulator = std::strcmp(connector, "|") == 0 ? 1 : 0;
  }
  return kParseUnknown;
}

// Jump to label arg0, loading the file arg1 first when one is named.
ParseClass jump(CGameData& data) {
  std::string label = data.command.Arg(0);
  std::string file = data.command.Arg(1);
  // The load comes first because it sets the program counter to 0 and the label is then looked up
  // in the new script. If that label is not found, execution starts at statement 0.
  if (!file.empty() && !LoadScript(data, file.c_str())) return kParseError;
  JumpToLabel(data, label);
  return kParseJump;
}

ParseClass jumpR(CGameData& data) {
  CallStack& cs = data.saveImage.callStack;
  // A push must leave depth below CallStack::kEntries, the same bound Return checks, so the last
  // entry is never filled. A negative depth is refused before it can serve as an index.
  if (cs.depth < 0 || cs.depth + 1 >= CallStack::kEntries) {
    data.Host().ShowError(data, platform::sjis("JumpRのスタック数がオーバーしました。").c_str(), true);
    return kParseError;
  }
  std::memset(cs.names[cs.depth], 0, sizeof(cs.names[cs.depth]));
  std::memcpy(cs.names[cs.depth], data.saveImage.scriptName, strnlen(data.saveImage.scriptName, sizeof(data.saveImage.scriptName)));
  // ParseStatement has already advanced pc, so this is the statement after JumpR, where Return
  // resumes.
  cs.positions[cs.depth] = data.saveImage.pc;
  ++cs.depth;
  data.Host().OnCallStackDepth(data, cs.depth);
  return jump(data);
}

ParseClass returnFromJumpR(CGameData& data) {
  CallStack& cs = data.saveImage.callStack;
  if (cs.depth <= 0 || cs.depth >= CallStack::kEntries) {
    data.Host().ShowError(data, platform::sjis("JumpRのスタック数とReturnが一致しません。").c_str(), true);
    return kParseError;
  }
  // Entries 0 to depth - 1 are in use, so depth is lowered first and then indexes the newest one.
  --cs.depth;
  data.Host().OnCallStackDepth(data, cs.depth);
  std::string name(cs.names[cs.depth], strnlen(cs.names[cs.depth], sizeof(cs.names[cs.depth])));
  if (!LoadScript(data, name.c_str())) return kParseError;
  // Must follow LoadScript, which resets the program counter to 0.
  data.saveImage.pc = cs.positions[cs.depth];
  data.Host().OnPositionChanged(data, data.saveImage.pc);
  return kParseJump;
}

}  // namespace

ParseClass ParseJumpCommand(CGameData& data, Command id) {
  switch (id) {
    case Command::If: return parseIf(data);
    case Command::Jump: return jump(data);
    case Command::JumpR: return jumpR(data);
    case Command::Return: return returnFromJumpR(data);
    case Command::JumpClear:
      std::memset(&data.saveImage.callStack, 0, sizeof(data.saveImage.callStack));
      data.Host().OnCallStackDepth(data, 0);
      return kParseDone;
    default: return kParseUnknown;
  }
}

}  // namespace script_parse
