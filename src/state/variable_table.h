// VariableTable: the script's 2,000 named integer variables with their bounds, and EvaluateValue.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "resources/csv_tables.h"  // ScriptVariable, the num.csv row

class VariableTable {
 public:
  static constexpr int32_t kEntries = 2000;
  static constexpr int32_t kMaxRows = 1999;  // rows num.csv may define

  VariableTable();
  VariableTable(const VariableTable&) = delete;
  VariableTable& operator=(const VariableTable&) = delete;

  // Empties the table; then Define appends entries in file order (value = initial). Rows past
  // the 1,999th are not taken (returns 0 and logs once).
  void Clear();
  int32_t Define(std::string_view name, int32_t initial, int32_t minimum, int32_t maximum);
  // The entries for the num.csv loader to fill in place (room for kMaxRows rows); Adopt then
  // takes the first `count` of them as the defined variables.
  ScriptVariable* Rows() { return m_entries; }
  void Adopt(int32_t count);

  int32_t Count() const { return m_count; }
  const ScriptVariable& At(int32_t index) const { return m_entries[index]; }

  // Index of the last entry whose name matches exactly, or -1.
  int32_t Find(std::string_view name) const;
  // Value by name; -1 for an unknown name.
  int32_t Get(std::string_view name) const;
  // Stores the value clamped to the entry's bounds; an unknown name is ignored. 1 set, 0 not.
  int32_t SetVariable(std::string_view name, int32_t value);
  // The same by index (0..1999); an index outside the table is ignored.
  int32_t SetVariableByIndex(int32_t index, int32_t value);
  // Every game variable gets its initial value back; globals ("G_" in any letter case) keep theirs.
  void ResetGameVariables();

  static bool IsGlobalName(std::string_view name);
  bool IsGlobal(int32_t index) const { return index >= 0 && index < m_count && IsGlobalName(m_entries[index].name); }

  // The 2,000 value fields in index order (what a save stores after the SaveImage).
  void CopyValues(int32_t (&out)[kEntries]) const;
  // The system data's global values: StoreGlobals writes each global's value at its index (other
  // positions are left as they are); LoadGlobals sets every global by index, clamped.
  void StoreGlobals(int32_t (&values)[kEntries]) const;
  void LoadGlobals(const int32_t (&values)[kEntries]);
  // A loaded save: every game variable set by index from the saved values (clamped); the
  // globals keep their current values.
  void LoadGameValues(const int32_t (&values)[kEntries]);

 private:
  static int32_t Clamp(const ScriptVariable& v, int32_t value);

  ScriptVariable m_entries[kEntries];
  int32_t m_count = 0;
  std::unordered_map<std::string_view, int32_t> m_lastIndex;  // name → last entry of that name
  bool m_warnedFull = false;
};

// The C run time's decimal conversion: blanks skipped, optional sign, digits up to the first
// other byte; values beyond 32 bits saturate.
int32_t DecimalValue(std::string_view text);

// A command argument as a number: the variable of that name (unless it holds -1), else its
// decimal value when not 0, else -1 for a text that starts with a double-byte character,
// else 0 when it starts with "0", otherwise -1.
int32_t EvaluateValue(const VariableTable& table, std::string_view text);
