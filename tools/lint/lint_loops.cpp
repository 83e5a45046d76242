// Loops that never let a frame end: a label that the script can reach again, through jumps and
// ifs within its own file, without passing a command that ends the frame.
#include <strings.h>

#include <algorithm>
#include <array>
#include <vector>

#include "lint_checks.h"
#include "script/command_table.h"
#include "script/parse_internal.h"
#include "state/command_record.h"
#include "state/sound_records.h"

namespace {

// Where the game scene may go after a statement without the frame ending: none, one or two
// statements (-1 for none).
using Successors = std::array<int32_t, 2>;

bool EndsTheFrame(ParseClass c) {
  switch (c) {
    case kParsePageWait: case kParseTimeWait: case kParseWinImage: case kParseSound: case kParsePicture:
    case kParseVisible: case kParseRenderUpdate: case kParseWindow: case kParseChoice: case kParseMaskChoice:
      return true;
    default:
      return false;
  }
}

// A statement index, or -1 past the last statement (a label at the very end of the file).
int32_t StatementAt(const ScriptText& text, int32_t index) { return index >= 0 && index < text.Count() ? index : -1; }

Successors CommandSuccessors(const ScriptText& text, int32_t index, std::string_view statement) {
  const int32_t next = StatementAt(text, index + 1);
  CommandRecord cmd{};
  // A command the parser rejects is skipped (class 22), as is an unknown one (class 0).
  if (!script_parse::SplitCommand(statement, cmd)) return {next, -1};
  const CommandInfo* info = FindCommand(cmd.name);
  if (!info) return {next, -1};
  switch (info->id) {
    case Command::If: {
      const int32_t target = cmd.count > 0 ? StatementAt(text, text.FindLabel(cmd.Arg(0))) : -1;
      return {next, target};
    }
    case Command::Jump:
    case Command::JumpR: {
      // Into another file the path leaves this one; a jump that fails goes on with the next statement.
      if (cmd.Arg(1)[0] != '\0') return {-1, -1};
      const int32_t target = text.FindLabel(cmd.Arg(0));
      return {target >= 0 ? StatementAt(text, target) : next, -1};
    }
    case Command::Return:
      return {-1, -1};  // back to a caller this check does not follow
    case Command::SndPlay:
    case Command::SndStop:
      // An unknown channel makes the parser skip the command without ending the frame.
      if (ScriptChannelIndex(cmd.Arg(0)) < 0) return {next, -1};
      return {-1, -1};
    default:
      return EndsTheFrame(info->parseClass) ? Successors{-1, -1} : Successors{next, -1};
  }
}

Successors StatementSuccessors(const ScriptText& text, int32_t index) {
  std::string_view s = script_parse::LimitStatement(text.Text(index));
  const unsigned char c0 = s.empty() ? 0 : static_cast<unsigned char>(s[0]);
  if (c0 == '#') return {-1, -1};  // the story ends
  if (c0 == '<') return CommandSuccessors(text, index, s);
  // Text runs and name lines go on at once.
  return {StatementAt(text, index + 1), -1};
}

// Marks the statements that lie on a cycle of the graph (Tarjan's strongly connected components,
// iterative so that a long file does not exhaust the stack).
std::vector<bool> OnCycle(const std::vector<Successors>& graph) {
  const int32_t n = static_cast<int32_t>(graph.size());
  std::vector<int32_t> order(n, -1), low(n, 0);
  std::vector<bool> onStack(n, false), cyclic(n, false);
  std::vector<int32_t> stack;
  struct Frame {
    int32_t node;
    int edge;
  };
  std::vector<Frame> calls;
  int32_t counter = 0;
  for (int32_t root = 0; root < n; ++root) {
    if (order[root] >= 0) continue;
    calls.push_back({root, 0});
    while (!calls.empty()) {
      Frame& f = calls.back();
      const int32_t v = f.node;
      if (f.edge == 0) {
        order[v] = low[v] = counter++;
        stack.push_back(v);
        onStack[v] = true;
      }
      if (f.edge < 2) {
        const int32_t w = graph[v][f.edge++];
        if (w < 0) continue;
        if (w == v) cyclic[v] = true;
        if (order[w] < 0) {
          calls.push_back({w, 0});
        } else if (onStack[w]) {
          low[v] = std::min(low[v], order[w]);
        }
        continue;
      }
      if (low[v] == order[v]) {
        std::vector<int32_t> component;
        int32_t w;
        do {
          w = stack.back();
          stack.pop_back();
          onStack[w] = false;
          component.push_back(w);
        } while (w != v);
        if (component.size() > 1) {
          for (int32_t c : component) cyclic[c] = true;
        }
      }
      calls.pop_back();
      if (!calls.empty()) {
        const int32_t parent = calls.back().node;
        low[parent] = std::min(low[parent], low[v]);
      }
    }
  }
  return cyclic;
}

}  // namespace

void LintFrameLoops(const LintScriptFile& file, LintReport& report) {
  const ScriptText& text = file.text;
  std::vector<Successors> graph(static_cast<size_t>(text.Count()));
  for (int32_t i = 0; i < text.Count(); ++i) graph[static_cast<size_t>(i)] = StatementSuccessors(text, i);
  const std::vector<bool> cyclic = OnCycle(graph);
  const std::string name = Utf8(file.name);
  for (const ScriptText::Label& l : text.Labels()) {
    if (l.index < 0 || l.index >= text.Count() || !cyclic[static_cast<size_t>(l.index)]) continue;
    report.Add(name, file.LineOf(l.sourceOffset),
               "label '%s' is reached again by a loop that passes no command ending the frame (<KW>, <TW>, <UpDate>, "
               "<RenderUpdate> ...): every pass runs in the same frame, and a long or endless loop holds the screen "
               "still (the engine ends such a frame after 100000 statements)",
               Utf8(l.name).c_str());
  }
}
