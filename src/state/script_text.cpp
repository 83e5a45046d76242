// ScriptText storage and label lookup.
#include "state/script_text.h"

// Statements hold offsets into the pool and labels hold statement indexes, so all of them must be
// emptied together.
void ScriptText::Clear() {
  m_pool.clear();
  m_statements.clear();
  m_labels.clear();
  m_firstLabel.clear();
  m_problems.clear();
}

void ScriptText::Reserve(size_t bytes) {
  m_pool.reserve(bytes);
  // A guess of one statement per 24 bytes, so 2400 bytes reserve room for 100; more statements
  // still fit.
  m_statements.reserve(bytes / 24);
}

void ScriptText::AddStatement(std::string_view text, int32_t line, uint32_t sourceOffset, int32_t firstLine) {
  // The offset is the pool size before the append: with 10 bytes stored, the new text starts at
  // 10.
  m_statements.push_back({static_cast<uint32_t>(m_pool.size()), static_cast<uint32_t>(text.size()), line, sourceOffset, firstLine});
  m_pool.append(text);
}

void ScriptText::AddLabel(std::string_view name, int32_t line, uint32_t sourceOffset) {
  // The next statement to be added will get this index; after a label at the very end, it equals
  // Count().
  int32_t index = Count();
  m_labels.push_back({std::string(name), index, line, sourceOffset});
  m_firstLabel.emplace(std::string(name), index);  // a second definition never replaces the first
}

int32_t ScriptText::FindLabel(std::string_view name) const {
  auto it = m_firstLabel.find(std::string(name));
  return it == m_firstLabel.end() ? -1 : it->second;
}
