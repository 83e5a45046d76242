// Splitting the CSV tables into rows and fields, and the field conversions (C run-time decimal
// numbers, fixed-size names).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Walks the rows of a table: a row is every line up to the next LF (the last line needs none; a
// final LF adds no row). Fields are split at "," and at CR, with no quoting; a CR right before the
// line end only ends the last field.
class CsvRows {
 public:
  CsvRows(const uint8_t* data, size_t size) : m_data(reinterpret_cast<const char*>(data)), m_size(size) {}
  // Fills `fields` with the next row's fields (views into the data); false after the last row.
  bool Next(std::vector<std::string_view>& fields);

 private:
  const char* m_data;
  size_t m_size;
  size_t m_pos = 0;
};

// The C run-time decimal conversion (atoi): leading blanks skipped, optional sign, digits up to
// the first other byte; 0 when there are none. Values beyond 32 bits saturate.
int32_t CsvNumber(std::string_view field);

// Copies a field into a fixed, NUL-terminated name of `size` bytes. A longer field is cut at
// size − 1 bytes, never inside a double-byte character; returns false when it was cut.
bool CsvCopyName(char* destination, size_t size, std::string_view field);

// The field at index i, or an empty one when the row is shorter.
inline std::string_view CsvField(const std::vector<std::string_view>& fields, size_t i) {
  return i < fields.size() ? fields[i] : std::string_view();
}
