// MemberLimitOf: the per-kind limits of archive members.
#include "resources/member_limits.h"

#include <cctype>
#include <string>

namespace {

std::string extensionOf(std::string_view name) {
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return "";
  std::string ext(name.substr(dot + 1));
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

}  // namespace

MemberLimit MemberLimitOf(std::string_view name) {
  const std::string ext = extensionOf(name);
  // Far beyond anything an 800 × 600 game holds: a 4096 × 4096 picture in 24 bits is 48 MB, the
  // largest table (cg.csv, 200 rows) under 200 KB, a 2 MB script is large.
  if (ext == "bmp") return {64u << 20, "picture"};
  if (ext == "csv") return {4u << 20, "table"};
  if (ext == "ini") return {1u << 20, "settings file"};
  if (ext == "txt") return {64u << 20, "script"};
  return {256u << 20, "sound"};  // the sound archives' members: Ogg Vorbis, WAVE, MP3
}
