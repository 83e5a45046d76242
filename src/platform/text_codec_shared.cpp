// What every form of the text codec shares: the CP932 byte rules, built on the form's own
// converters, and telling UTF-8 text from CP932 by its bytes alone.
#include "platform/text_codec.h"
#include "platform/text_codec_forms.h"

namespace platform {

std::string sjis(std::string_view utf8) {
  std::string out;
  if (!utf8ToCp932(utf8, out)) return {};
  return out;
}

size_t cp932CharLength(std::string_view s) {
  if (s.empty()) return 0;
  unsigned char c = static_cast<unsigned char>(s[0]);
  if (c < 0x80) return 1;
  if (c >= 0xA1 && c <= 0xDF) return 1;  // half-width katakana
  if (!isLeadByte(c)) return 0;
  if (s.size() < 2) return 0;
  unsigned char t = static_cast<unsigned char>(s[1]);
  if (t < 0x40 || t == 0x7F || t > 0xFC) return 0;
  return cp932PairMapped(s.substr(0, 2)) ? 2 : 0;
}

bool looksLikeUtf8(std::string_view b) {
  bool wide = false;
  for (size_t i = 0; i < b.size();) {
    const unsigned char c = static_cast<unsigned char>(b[i]);
    size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 && c >= 0xC2 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > b.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(b[i + k]) & 0xC0) != 0x80) return false;
    wide |= n > 1;
    i += n;
  }
  return wide;
}

}  // namespace platform
