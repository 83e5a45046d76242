// The mapping of Windows face names to installed font files, through fontconfig.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An installed font file and the face inside it.
struct FontFile {
  std::string path;
  int index = 0;
  std::string family;  // the family fontconfig reports (UTF-8)
  bool operator==(const FontFile&) const = default;
};

// The aliases the engine ships, as a fontconfig document (loaded from memory): the common
// Japanese Windows faces map to the IPA gothic and mincho families.
std::string_view fontAliasDocument();

// The face that a Windows face name (CP932) stands for: the alias target, or the name itself.
// "ＭＳ ゴシック" → "IPAGothic", "ＭＳ Ｐ明朝" → "IPAPMincho", …; unknown names are returned as
// given (converted to UTF-8).
std::string aliasFamily(std::string_view faceCp932);

// Resolves a face name (CP932) to a font file: the alias target or the installed family of that
// name; anything else falls back to the Japanese gothic. The IPA files are tried by path when
// fontconfig finds nothing. Empty path when no font at all is installed. Results are cached.
FontFile resolveFace(std::string_view faceCp932);

// The Japanese TrueType/OpenType families installed, as CP932 names, sorted and unique (the font
// page of the options offers these).
std::vector<std::string> listJapaneseFamilies();

}  // namespace platform
