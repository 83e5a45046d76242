// CSV rows and fields, atoi-style numbers and bounded name copies.
#include "resources/csv_reader.h"

#include <cstring>

#include "platform/text_codec.h"

// Cuts table bytes into rows and fields and converts fields to numbers or fixed-size names. Next
// yields views, so the data must outlive them. A blank line is a row with one empty field, and
// "a,b," has three fields, the last empty.
bool CsvRows::Next(std::vector<std::string_view>& fields) {
  fields.clear();
  if (m_pos >= m_size) return false;
  size_t end = m_pos;
  while (end < m_size && m_data[end] != '\n') ++end;
  size_t lineEnd = end;
  if (lineEnd > m_pos && m_data[lineEnd - 1] == '\r') --lineEnd;
  size_t start = m_pos;
  for (size_t i = m_pos; i <= lineEnd; ++i) {
    if (i == lineEnd || m_data[i] == ',' || m_data[i] == '\r') {
      fields.emplace_back(m_data + start, i - start);
      start = i + 1;
    }
  }
  m_pos = end < m_size ? end + 1 : end;
  return true;
}

int32_t CsvNumber(std::string_view f) {
  size_t i = 0;
  while (i < f.size() && (f[i] == ' ' || (f[i] >= '\t' && f[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < f.size() && (f[i] == '+' || f[i] == '-')) negative = f[i++] == '-';
  int64_t v = 0;
  for (; i < f.size() && f[i] >= '0' && f[i] <= '9'; ++i) {
    v = v * 10 + (f[i] - '0');
    // Clamping at 2^31 after each digit keeps v * 10 from overflowing and still lets "-2147483648"
    // through exactly.
    if (v > int64_t(INT32_MAX) + 1) v = int64_t(INT32_MAX) + 1;
  }
  if (negative) return int32_t(-v);
  return v > INT32_MAX ? INT32_MAX : int32_t(v);
}

bool CsvCopyName(char* dst, size_t size, std::string_view f) {
  if (size == 0) return f.empty();
  size_t n = 0;
  while (n < f.size()) {
    // A lead byte and its follower move as one: with size 4, "ab" plus a double-byte character is
    // cut to "ab".
    size_t step = platform::isLeadByte(uint8_t(f[n])) && n + 1 < f.size() ? 2 : 1;
    if (n + step > size - 1) break;
    n += step;
  }
  if (n) std::memcpy(dst, f.data(), n);
  std::memset(dst + n, 0, size - n);
  return n == f.size();
}
