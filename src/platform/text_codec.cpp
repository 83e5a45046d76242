// CP932 ↔ UTF-8 with iconv. "CP932" (not "SHIFT_JIS") keeps 0x5C a backslash and knows the
// NEC and IBM rows.
#include "platform/text_codec.h"
#include "platform/text_codec_forms.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace platform {
namespace {

// iconv descriptors are not thread-safe; one per direction, guarded.
struct Converter {
  iconv_t cd;
  std::mutex mutex;
  Converter(const char* to, const char* from) : cd(iconv_open(to, from)) {}
  ~Converter() {
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
};

Converter& toUtf8() {
  static Converter c("UTF-8", "CP932");
  return c;
}
Converter& fromUtf8() {
  static Converter c("CP932", "UTF-8");
  return c;
}

// Converts as much as possible; on an invalid sequence calls onBad, which may append a
// replacement and returns how many input bytes to skip (0 to stop).
template <typename OnBad>
bool run(Converter& conv, std::string_view in, std::string& out, OnBad onBad) {
  std::lock_guard lock(conv.mutex);
  if (conv.cd == reinterpret_cast<iconv_t>(-1)) return false;
  iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  bool ok = true;
  char buf[1024];
  while (srcLeft > 0) {
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    size_t r = iconv(conv.cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, dst - buf);
    if (r != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    ok = false;
    size_t skip = onBad(out);
    if (skip == 0) return false;
    skip = std::min(skip, srcLeft);
    src += skip;
    srcLeft -= skip;
    iconv(conv.cd, nullptr, nullptr, nullptr, nullptr);
  }
  return ok;
}

}  // namespace

std::string cp932ToUtf8(std::string_view cp932) {
  std::string out;
  out.reserve(cp932.size() * 3 / 2);
  // Walk invalid bytes one character at a time so the rest still converts.
  run(toUtf8(), cp932, out, [](std::string& o) {
    o += "\xEF\xBF\xBD";
    return size_t{1};
  });
  return out;
}

bool utf8ToCp932(std::string_view utf8, std::string& out) {
  out.clear();
  return run(fromUtf8(), utf8, out, [](std::string&) { return size_t{0}; });
}

bool cp932PairMapped(std::string_view pair) {
  std::string out;
  return run(toUtf8(), pair, out, [](std::string&) { return size_t{0}; });
}

}  // namespace platform
