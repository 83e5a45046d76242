// Windows face names → font files, without fontconfig (the web and Windows forms): the faces map
// by the same alias table the Linux desktop loads into fontconfig to the font files found in
// the form's font folders (font_folders.h): the IPA fonts the page or the game bundle carries,
// else the system's own.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/font_face_map.h"
#include "platform/font_alias_table.h"
#include "platform/font_folders.h"
#include "platform/text_codec.h"

namespace platform {
namespace {

// The families and their files, as Debian's fonts-ipafont packages name them, then the
// system's own Japanese fonts of the same kind (Windows: MS Gothic and MS Mincho).
struct Bundled {
  const char* family;
  const char* file;
  int index;
};
constexpr Bundled kBundled[] = {
    {"IPAGothic", "ipag.ttf", 0},     {"IPAPGothic", "ipagp.ttf", 0},    {"IPAMincho", "ipam.ttf", 0},
    {"IPAPMincho", "ipamp.ttf", 0},   {"IPAGothic", "msgothic.ttc", 0}, {"IPAPGothic", "msgothic.ttc", 2},
    {"IPAMincho", "msmincho.ttc", 0}, {"IPAPMincho", "msmincho.ttc", 1},
};

bool present(const std::string& path) {
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fclose(f);
    return true;
  }
  return false;
}

FontFile bundled(std::string_view family) {
  for (const Bundled& b : kBundled) {
    if (!sameFontName(family, b.family)) continue;
    for (const std::string& folder : FontFolders()) {
      const std::string path = folder + "/" + b.file;
      if (present(path)) return {path, b.index, b.family};
    }
  }
  return {};
}

}  // namespace

// The page runs one thread: no lock is needed around the cache-free lookups.
FontFile resolveFace(std::string_view faceCp932) {
  FontFile file = bundled(aliasFamily(faceCp932));
  if (file.path.empty()) file = bundled("IPAGothic");
  return file;
}

std::vector<std::string> listJapaneseFamilies() {
  std::vector<std::string> out;
  for (const Bundled& b : kBundled) {
    if (!bundled(b.family).path.empty()) out.push_back(b.family);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace platform
