// The alias table's two uses shared by every form of the face map: the fontconfig document and
// the family a face name stands for.
#include "platform/font_alias_table.h"

#include <string>

#include "platform/font_face_map.h"
#include "platform/text_codec.h"

namespace platform {
namespace {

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

}  // namespace platform
