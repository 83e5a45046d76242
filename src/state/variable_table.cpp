// VariableTable: lookup, clamped writes, game-variable reset; EvaluateValue.
#include "state/variable_table.h"

#include <cstring>

#include "app/error_log.h"
#include "platform/text_codec.h"

VariableTable::VariableTable() { Clear(); }

void VariableTable::Clear() {
  std::memset(m_entries, 0, sizeof(m_entries));
  m_count = 0;
  m_lastIndex.clear();
  // A newly filled table may log the overflow warning once more.
  m_warnedFull = false;
}

int32_t VariableTable::Define(std::string_view name, int32_t initial, int32_t minimum, int32_t maximum) {
  if (m_count >= kMaxRows) {
    if (!m_warnedFull) Log("num.csv: more than %d variables; the rest are not defined", kMaxRows);
    m_warnedFull = true;
    return 0;
  }
  ScriptVariable& v = m_entries[m_count];
  std::memset(&v, 0, sizeof(v));
  // One byte of the field is kept for the NUL; a longer name is cut and can then be found only
  // under its cut form.
  size_t n = name.size() < sizeof(v.name) - 1 ? name.size() : sizeof(v.name) - 1;
  if (n < name.size()) Log("num.csv: variable name longer than 19 bytes cut: %.*s", static_cast<int>(name.size()), name.data());
  std::memcpy(v.name, name.data(), n);
  v.value = initial;
  v.initial = initial;
  v.minimum = minimum;
  v.maximum = maximum;
  // A repeated name keeps both rows, but lookup by name now leads to the later one.
  m_lastIndex[std::string_view(v.name, n)] = m_count;
  ++m_count;
  return 1;
}

// Takes over rows already present in m_entries and rebuilds the name lookup from them.
void VariableTable::Adopt(int32_t count) {
  if (count > kMaxRows) {
    Log("num.csv: more than %d variables; the rest are not defined", kMaxRows);
    count = kMaxRows;
  }
  m_count = count < 0 ? 0 : count;
  // Rows beyond the count are zeroed so that no old names or limits linger there.
  if (m_count < kEntries) std::memset(&m_entries[m_count], 0, sizeof(ScriptVariable) * static_cast<size_t>(kEntries - m_count));
  m_lastIndex.clear();
  for (int32_t i = 0; i < m_count; ++i) {
    ScriptVariable& v = m_entries[i];
    // The string_view below measures the name up to its NUL, so one is forced into the last byte
    // first.
    v.name[sizeof(v.name) - 1] = '\0';
    m_lastIndex[std::string_view(v.name)] = i;
  }
}

int32_t VariableTable::Find(std::string_view name) const {
  auto it = m_lastIndex.find(name);
  return it == m_lastIndex.end() ? -1 : it->second;
}

// A result of -1 can mean either an unknown name or a variable that holds -1.
int32_t VariableTable::Get(std::string_view name) const {
  int32_t i = Find(name);
  return i < 0 ? -1 : m_entries[i].value;
}

int32_t VariableTable::Clamp(const ScriptVariable& v, int32_t value) {
  if (value < v.minimum) return v.minimum;
  if (value > v.maximum) return v.maximum;
  return value;
}

int32_t VariableTable::SetVariable(std::string_view name, int32_t value) {
  int32_t i = Find(name);
  if (i < 0) return 0;
  m_entries[i].value = Clamp(m_entries[i], value);
  return 1;
}

int32_t VariableTable::SetVariableByIndex(int32_t index, int32_t value) {
  // The limit is the array size, not m_count. A zeroed row has both limits 0, so a write there
  // stores 0.
  if (index < 0 || index >= kEntries) return 0;
  m_entries[index].value = Clamp(m_entries[index], value);
  return 1;
}

void VariableTable::ResetGameVariables() {
  for (int32_t i = 0; i < m_count; ++i) {
    // Names starting with "g_" keep their values through a new game.
    if (!IsGlobalName(m_entries[i].name)) m_entries[i].value = m_entries[i].initial;
  }
}

bool VariableTable::IsGlobalName(std::string_view name) {
  // "g_scene_no" and "G_x" are global, "gold" is not.
  return name.size() >= 2 && (name[0] == 'G' || name[0] == 'g') && name[1] == '_';
}

void VariableTable::CopyValues(int32_t (&out)[kEntries]) const {
  for (int32_t i = 0; i < kEntries; ++i) out[i] = m_entries[i].value;
}

void VariableTable::StoreGlobals(int32_t (&values)[kEntries]) const {
  for (int32_t i = 0; i < m_count; ++i) {
    // Values are stored by row number, not by name, and the slots of other variables are left as
    // the caller had them.
    if (IsGlobalName(m_entries[i].name)) values[i] = m_entries[i].value;
  }
}

void VariableTable::LoadGlobals(const int32_t (&values)[kEntries]) {
  for (int32_t i = 0; i < m_count; ++i) {
    // Going through SetVariableByIndex clamps a stored value to the limits the row has now.
    if (IsGlobalName(m_entries[i].name)) SetVariableByIndex(i, values[i]);
  }
}

void VariableTable::LoadGameValues(const int32_t (&values)[kEntries]) {
  // Unused rows have an empty name and so count as game variables; this loop covers them too.
  for (int32_t i = 0; i < kEntries; ++i) {
    if (!IsGlobalName(m_entries[i].name)) SetVariableByIndex(i, values[i]);
  }
}

int32_t DecimalValue(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // The cap is one above INT32_MAX so that "-2147483648" comes out exact, while a positive
    // number that large is lowered to 2147483647 below. Capping at each digit also keeps the
    // 64-bit value from overflowing.
    if (value > 2147483648LL) value = 2147483648LL;  // saturate, as the run time does
  }
  if (negative) value = -value;
  if (value > INT32_MAX) value = INT32_MAX;
  return static_cast<int32_t>(value);
}

int32_t EvaluateValue(const VariableTable& table, std::string_view text) {
  int32_t index = table.Find(text);
  // A variable holding -1 is treated like an unknown name, and its text is then tried as a number.
  if (index >= 0 && table.At(index).value != -1) return table.At(index).value;
  int32_t number = DecimalValue(text);
  // Digits at the start are enough: "12abc" gives 12.
  if (number != 0) return number;
  if (!text.empty() && platform::isLeadByte(static_cast<unsigned char>(text[0]))) return -1;
  // DecimalValue returns 0 both for a zero and for text without digits, so the first character
  // decides: "0" gives 0, while "abc", "-0" and empty text give -1.
  return (!text.empty() && text[0] == '0') ? 0 : -1;
}
