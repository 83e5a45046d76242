// Internal to the platform layer: the faces Japanese games name and the IPA family each stands
// for, shared by the desktop form of the face map (fontconfig) and the web form (bundled files).
#pragma once
#include <algorithm>
#include <cctype>
#include <string_view>

namespace platform {

struct FontAlias {
  const char* face;  // UTF-8
  const char* family;
};

inline constexpr FontAlias kFontAliases[] = {
    {"ＭＳ ゴシック", "IPAGothic"},   {"MS Gothic", "IPAGothic"},     {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"MS PGothic", "IPAPGothic"},      {"MS UI Gothic", "IPAPGothic"},  {"ＭＳ 明朝", "IPAMincho"},
    {"MS Mincho", "IPAMincho"},        {"ＭＳ Ｐ明朝", "IPAPMincho"},    {"MS PMincho", "IPAPMincho"},
    {"メイリオ", "IPAPGothic"},        {"Meiryo", "IPAPGothic"},        {"Meiryo UI", "IPAPGothic"},
    {"游ゴシック", "IPAGothic"},       {"Yu Gothic", "IPAGothic"},      {"游明朝", "IPAMincho"},
    {"Yu Mincho", "IPAMincho"},        {"HGゴシックM", "IPAGothic"},    {"HG明朝B", "IPAMincho"},
};

// Family names compare without regard to ASCII letter case.
inline bool sameFontName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace platform
