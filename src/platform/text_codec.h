// Conversion between the engine's CP932 text and UTF-8 at the edges (files, logs, UI).
#pragma once
#include <string>
#include <string_view>

namespace platform {

// CP932 → UTF-8. Bytes that are not valid CP932 become U+FFFD; never fails.
std::string cp932ToUtf8(std::string_view cp932);

// UTF-8 → CP932. Returns false (and leaves `out` with what converted so far) when the text is
// not valid UTF-8 or holds a character CP932 cannot represent.
bool utf8ToCp932(std::string_view utf8, std::string& out);

// Convenience for literals known to convert: returns the CP932 bytes, or an empty string.
std::string sjis(std::string_view utf8);

// The Shift-JIS lead-byte test of the C run time: 0x81–0x9F and 0xE0–0xFC.
constexpr bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Length in bytes of a valid CP932 character starting at s[0], or 0 when the bytes there are
// not valid CP932 (a lead byte without a valid trail, or an unused single byte).
size_t cp932CharLength(std::string_view s);

// True when the bytes hold characters beyond ASCII and are valid UTF-8 throughout: text saved as
// UTF-8 (CP932 text beyond ASCII is almost never valid UTF-8).
bool looksLikeUtf8(std::string_view bytes);

}  // namespace platform
