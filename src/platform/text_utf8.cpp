// Telling UTF-8 text from CP932 by its bytes alone (every form of the text codec shares it).
#include "platform/text_codec.h"

namespace platform {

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
