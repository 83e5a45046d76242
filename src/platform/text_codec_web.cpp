// CP932 ↔ UTF-8, the web form: the browser build's C library has no CP932 converter, so the
// conversion runs on tables generated from the desktop's converter (glibc iconv, "CP932") by
// scripts/cp932-table.py at build time. Results equal the desktop form's character for character.
#include <algorithm>
#include <cstdint>

#include "platform/text_codec.h"
#include "platform/text_codec_forms.h"

namespace platform {
namespace {

struct Cp932Pair {
  uint16_t unicode;
  uint16_t code;
};

#include "cp932_table.inc"

int leadIndex(unsigned char c) {
  if (c >= 0x81 && c <= 0x9F) return c - 0x81;
  if (c >= 0xE0 && c <= 0xFC) return c - 0xE0 + 31;
  return -1;
}

// The character of the CP932 bytes at s (1 or 2 of them, put in `length`), or 0 when none.
uint32_t decodeOne(std::string_view s, size_t& length) {
  unsigned char c = static_cast<unsigned char>(s[0]);
  length = 1;
  if (c < 0x80) return c == 0 ? 0x110000 : c;  // NUL converts to itself: marked apart from "none"
  int lead = leadIndex(c);
  if (lead < 0) return kCp932Single[c - 0x80];
  if (s.size() < 2) return 0;
  unsigned char t = static_cast<unsigned char>(s[1]);
  if (t < 0x40 || t > 0xFC) return 0;
  uint16_t u = kCp932Double[lead * 189 + (t - 0x40)];
  if (u) length = 2;
  return u;
}

void appendUtf8(std::string& out, uint32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// One UTF-8 character at s: its code point and length, or false for a malformed sequence
// (overlong forms, surrogates and values past U+10FFFF are malformed, as iconv has them).
bool decodeUtf8(std::string_view s, uint32_t& u, size_t& length) {
  unsigned char c = static_cast<unsigned char>(s[0]);
  if (c < 0x80) {
    u = c, length = 1;
    return true;
  }
  uint32_t min;
  if (c >= 0xC2 && c <= 0xDF) u = c & 0x1F, length = 2, min = 0x80;
  else if (c >= 0xE0 && c <= 0xEF) u = c & 0x0F, length = 3, min = 0x800;
  else if (c >= 0xF0 && c <= 0xF4) u = c & 0x07, length = 4, min = 0x10000;
  else return false;
  if (s.size() < length) return false;
  for (size_t i = 1; i < length; ++i) {
    unsigned char t = static_cast<unsigned char>(s[i]);
    if ((t & 0xC0) != 0x80) return false;
    u = (u << 6) | (t & 0x3F);
  }
  return u >= min && u <= 0x10FFFF && !(u >= 0xD800 && u <= 0xDFFF);
}

}  // namespace

std::string cp932ToUtf8(std::string_view cp932) {
  std::string out;
  out.reserve(cp932.size() * 3 / 2);
  while (!cp932.empty()) {
    size_t length = 1;
    uint32_t u = decodeOne(cp932, length);
    if (u == 0x110000) out += '\0';
    else if (u) appendUtf8(out, u);
    else out += "\xEF\xBF\xBD";  // not CP932: one byte at a time, so the rest still converts
    cp932.remove_prefix(length);
  }
  return out;
}

bool utf8ToCp932(std::string_view utf8, std::string& out) {
  out.clear();
  while (!utf8.empty()) {
    uint32_t u = 0;
    size_t length = 0;
    if (!decodeUtf8(utf8, u, length)) return false;
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else {
      auto it = std::lower_bound(std::begin(kCp932FromUnicode), std::end(kCp932FromUnicode), u,
                                 [](const Cp932Pair& p, uint32_t v) { return p.unicode < v; });
      if (it == std::end(kCp932FromUnicode) || it->unicode != u) return false;
      if (it->code > 0xFF) out += static_cast<char>(it->code >> 8);
      out += static_cast<char>(it->code & 0xFF);
    }
    utf8.remove_prefix(length);
  }
  return true;
}

bool cp932PairMapped(std::string_view pair) {
  size_t length = 0;
  return decodeOne(pair, length) && length == 2;
}

}  // namespace platform
