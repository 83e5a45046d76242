// Windows face names → font files, the web form: the page bundles the IPA fonts into the
// in-memory file system (fonts/ beside the engine's files; see docs/web.md), so the faces map
// to those files by the same alias table the desktop loads into fontconfig.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/font_face_map.h"
#include "platform/font_alias_table.h"
#include "platform/text_codec.h"

namespace platform {
namespace {

// The bundled families and their files, as Debian's fonts-ipafont packages name them.
struct Bundled {
  const char* family;
  const char* path;
};
constexpr Bundled kBundled[] = {
    {"IPAGothic", "/fonts/ipag.ttf"},
    {"IPAPGothic", "/fonts/ipagp.ttf"},
    {"IPAMincho", "/fonts/ipam.ttf"},
    {"IPAPMincho", "/fonts/ipamp.ttf"},
};

bool present(const char* path) {
  if (FILE* f = std::fopen(path, "rb")) {
    std::fclose(f);
    return true;
  }
  return false;
}

FontFile bundled(std::string_view family) {
  for (const Bundled& b : kBundled) {
    if (sameFontName(family, b.family) && present(b.path)) return {b.path, 0, b.family};
  }
  return {};
}

std::string buildAliasDocument() {
  std::string xml =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
  for (const FontAlias& a : kFontAliases) {
    xml += "  <alias binding=\"same\"><family>";
    xml += a.face;
    xml += "</family><prefer><family>";
    xml += a.family;
    xml += "</family></prefer></alias>\n";
  }
  xml += "</fontconfig>\n";
  return xml;
}

}  // namespace

std::string_view fontAliasDocument() {
  static const std::string xml = buildAliasDocument();
  return xml;
}

std::string aliasFamily(std::string_view faceCp932) {
  std::string utf8 = cp932ToUtf8(faceCp932);
  for (const FontAlias& a : kFontAliases) {
    if (sameFontName(utf8, a.face)) return a.family;
  }
  return utf8;
}

// The page runs one thread: no lock is needed around the cache-free lookups.
FontFile resolveFace(std::string_view faceCp932) {
  FontFile file = bundled(aliasFamily(faceCp932));
  if (file.path.empty()) file = bundled("IPAGothic");
  return file;
}

std::vector<std::string> listJapaneseFamilies() {
  std::vector<std::string> out;
  for (const Bundled& b : kBundled) {
    if (present(b.path)) out.push_back(b.family);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace platform
