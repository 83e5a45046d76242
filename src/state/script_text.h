// ScriptText: the statements and labels of the loaded script, and PreScan that cuts a buffer into them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ScriptText {
 public:
  struct Statement {
    uint32_t offset;        // into the text pool
    uint32_t length;
    int32_t line;           // the line counter when the statement ended (from 1)
    uint32_t sourceOffset;  // byte offset in the buffer where the statement began
    int32_t firstLine;      // the line where it began (a text run may go on over line ends)
  };
  struct Label {
    std::string name;
    int32_t index;          // the statement that follows the label
    int32_t line;
    uint32_t sourceOffset;
  };
  // Something the scan dropped or could not finish (an author's mistake; the engine goes on).
  struct Problem {
    enum Kind { kUnterminatedCommand, kUnterminatedLabel, kUnterminatedComment };
    Kind kind;
    uint32_t sourceOffset;
  };

  void Clear();
  int32_t Count() const { return static_cast<int32_t>(m_statements.size()); }
  std::string_view Text(int32_t index) const {
    const Statement& s = m_statements[static_cast<size_t>(index)];
    return std::string_view(m_pool).substr(s.offset, s.length);
  }
  const Statement& At(int32_t index) const { return m_statements[static_cast<size_t>(index)]; }
  const std::vector<Label>& Labels() const { return m_labels; }
  const std::vector<Problem>& Problems() const { return m_problems; }

  // Index of the statement after the first label of exactly that name, or -1.
  int32_t FindLabel(std::string_view name) const;

  // Builders used by PreScan.
  void AddStatement(std::string_view text, int32_t line, uint32_t sourceOffset, int32_t firstLine);
  void AddLabel(std::string_view name, int32_t line, uint32_t sourceOffset);
  void AddProblem(Problem::Kind kind, uint32_t sourceOffset) { m_problems.push_back({kind, sourceOffset}); }
  void Reserve(size_t bytes);

 private:
  std::string m_pool;
  std::vector<Statement> m_statements;
  std::vector<Label> m_labels;
  std::unordered_map<std::string, int32_t> m_firstLabel;  // name → first definition's index
  std::vector<Problem> m_problems;
};

// Cuts `buffer` (the script bytes; scanning also stops at a NUL byte) into statements and
// labels, replacing what `text` held. Returns 0 for an empty buffer, else 1.
int32_t PreScan(ScriptText& text, std::string_view buffer);
