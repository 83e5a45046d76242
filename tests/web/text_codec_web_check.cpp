// The web form's CP932 codec (tables generated from iconv at build time) against the desktop's
// converter, glibc's iconv "CP932", for every character: both forms must convert alike.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <string>

#include "platform/text_codec.h"

namespace {

// iconv's conversion of the whole input, or nothing when any of it does not convert.
bool Iconv(const char* to, const char* from, const std::string& in, std::string& out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  char buf[64];
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = buf;
  size_t dstLeft = sizeof buf;
  const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  out.assign(buf, dst - buf);
  return r != static_cast<size_t>(-1) && srcLeft == 0;
}

std::string Utf8(uint32_t u) {
  std::string s;
  if (u < 0x80) {
    s += static_cast<char>(u);
  } else if (u < 0x800) {
    s += static_cast<char>(0xC0 | (u >> 6));
    s += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (u >> 12));
    s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (u & 0x3F));
  }
  return s;
}

TEST(WebTextCodec, EveryCp932CharacterDecodesAsIconvDecodesIt) {
  int mapped = 0;
  for (int lead = 0x80; lead <= 0xFF; ++lead) {
    for (int trail = platform::isLeadByte(lead) ? 0x40 : 0x100; trail <= 0x100; ++trail) {
      std::string in(1, static_cast<char>(lead));
      if (trail < 0x100) in += static_cast<char>(trail);
      std::string expected;
      if (!Iconv("UTF-8", "CP932", in, expected)) continue;
      ++mapped;
      EXPECT_EQ(platform::cp932ToUtf8(in), expected) << std::hex << lead << " " << trail;
      EXPECT_EQ(platform::cp932CharLength(in), in.size()) << std::hex << lead << " " << trail;
    }
  }
  EXPECT_GT(mapped, 7000);
  // Bytes that are not CP932 become U+FFFD one at a time, so the rest still converts.
  EXPECT_EQ(platform::cp932ToUtf8("a\x81\x20z"), "a\xEF\xBF\xBD z");
  EXPECT_EQ(platform::cp932ToUtf8(std::string("\x82", 1)), "\xEF\xBF\xBD");
  EXPECT_EQ(platform::cp932CharLength("\x81\x7F"), 0u);
}

TEST(WebTextCodec, EveryCharacterEncodesAsIconvEncodesIt) {
  int encoded = 0;
  for (uint32_t u = 1; u <= 0xFFFF; ++u) {
    if (u >= 0xD800 && u <= 0xDFFF) continue;
    const std::string in = Utf8(u);
    std::string expected, ours;
    const bool theirs = Iconv("CP932", "UTF-8", in, expected);
    EXPECT_EQ(platform::utf8ToCp932(in, ours), theirs) << std::hex << u;
    if (theirs) {
      ++encoded;
      EXPECT_EQ(ours, expected) << std::hex << u;
    }
  }
  EXPECT_GT(encoded, 7000);
  std::string out;
  EXPECT_FALSE(platform::utf8ToCp932("\xC0\xAF", out)) << "an overlong form";
  EXPECT_FALSE(platform::utf8ToCp932("\xED\xA0\x80", out)) << "a surrogate";
  EXPECT_FALSE(platform::utf8ToCp932("\xF0\x9F\x98\x80", out)) << "past the BMP";
  EXPECT_EQ(platform::sjis("ＭＳ ゴシック"), "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E");
}

}  // namespace
