// Windows face names → installed fonts: a shipped alias table loaded into fontconfig from memory.
#include "platform/font_face_map.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/font_alias_table.h"
#include "platform/program_folder.h"
#include "platform/text_codec.h"

namespace platform {
namespace {

// Finds a font file for a Windows face name and lists the Japanese families fontconfig knows. A
// single FaceMap, made on first use, holds the fontconfig configuration, a cache and the mutex
// that guards both. resolve goes from the cache to a fontconfig match for the wanted family, then
// to the gothic, then to known file paths. The two free functions at the end are the way in.
constexpr const char* kGothic = "IPAGothic";

// The IPA files as Debian installs them, for a fontconfig that finds nothing.
constexpr const char* kFallbackFiles[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
};

class FaceMap {
 public:
  FaceMap() {
    // May come back null; match and japaneseFamilies then return nothing, and resolve is left with
    // the files that byPath can open.
    m_config = FcInitLoadConfigAndFonts();
    if (m_config) {
      const std::string_view xml = fontAliasDocument();  // a static string: NUL follows its end
      FcConfigParseAndLoadFromMemory(m_config, reinterpret_cast<const FcChar8*>(xml.data()), FcTrue);
      // A bundled engine carries its fonts in fonts/ beside itself (or share/tsumugi/fonts).
      for (const auto& folder : shippedFontFolders())
        FcConfigAppFontAddDir(m_config, reinterpret_cast<const FcChar8*>(folder.c_str()));
    }
  }
  ~FaceMap() {
    if (m_config) FcConfigDestroy(m_config);
  }
  FaceMap(const FaceMap&) = delete;
  FaceMap& operator=(const FaceMap&) = delete;

  // The lock is held for the whole lookup. match and byPath run under it and must not take it
  // themselves, since std::mutex is not recursive.
  FontFile resolve(std::string_view faceCp932) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string key(faceCp932);
    auto it = m_cache.find(key);
    if (it != m_cache.end()) return it->second;
    // fontconfig is asked for the name as given; our aliases turn the Windows faces into the IPA
    // families, and a match is taken only when it really is the family the name stands for.
    std::string family = aliasFamily(faceCp932);
    // The request keeps the original name while the check uses the alias target: "MS Gothic" is
    // asked for, and "IPAGothic" must come back.
    FontFile file = family.empty() ? FontFile{} : match(cp932ToUtf8(faceCp932), family);
    if (file.path.empty()) file = match(kGothic, kGothic);
    if (file.path.empty()) file = byPath();
    // Keyed by the CP932 bytes as given. Fallbacks and empty results are stored too, so a font
    // installed later is not noticed for a name already asked for.
    m_cache.emplace(key, file);
    return file;
  }

  std::vector<std::string> japaneseFamilies() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    if (!m_config) return out;
    FcPattern* pattern = FcPatternCreate();
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    // The listed patterns carry just these two properties, so whatever the loop reads must be
    // named here.
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, nullptr);
    FcFontSet* set = FcFontList(m_config, pattern, objects);
    if (set) {
      for (int i = 0; i < set->nfont; ++i) {
        FcChar8* format = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FONTFORMAT, 0, &format) != FcResultMatch) continue;
        std::string_view fmt(reinterpret_cast<const char*>(format));
        // Keeps outline fonts and drops other formats, such as bitmap ones.
        if (fmt != "TrueType" && fmt != "CFF") continue;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
        std::string cp932;
        // A family whose name cannot be written in CP932 is left out, as callers get and pass
        // names in that encoding.
        if (utf8ToCp932(reinterpret_cast<const char*>(family), cp932) && !cp932.empty()) out.push_back(cp932);
      }
      FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcLangSetDestroy(langs);
    FcPatternDestroy(pattern);
    // unique removes only neighbouring duplicates, so the sort has to come first. Several files of
    // one family, such as regular and bold, give the same name.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }

 private:
  // The font fontconfig picks for `request` when it is of the family `expect`, else an empty path.
  FontFile match(const std::string& request, const std::string& family) {
    if (!m_config) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.c_str()));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    // FcFontMatch needs both substitutions done beforehand: this one applies the configuration's
    // rules, our aliases among them, and the next fills in what is still unset.
    FcConfigSubstitute(m_config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(m_config, pattern, &result);
    FontFile file;
    if (found) {
      // fontconfig offers its nearest font even when the family is not installed, so the match
      // counts only if one of its family names equals `family`. A font can carry several names,
      // for instance one per language.
      bool hasFamily = false;
      FcChar8* name = nullptr;
      for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (sameFontName(reinterpret_cast<const char*>(name), family)) hasFamily = true;
      }
      FcChar8* path = nullptr;
      int index = 0;
      if (hasFamily && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch) {
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        // The strings belong to `found`, so they are copied before it is destroyed.
        file.path = reinterpret_cast<const char*>(path);
        file.index = index;
        file.family = family;
      }
      FcPatternDestroy(found);
    }
    FcPatternDestroy(pattern);
    return file;
  }

  static std::vector<std::string> shippedFontFolders() {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& folder : ShippedPartFolders("share/tsumugi")) {
      if (std::filesystem::is_directory(folder / "fonts", ec)) out.push_back((folder / "fonts").string());
    }
    return out;
  }

  // Works without fontconfig by taking the first file that opens: shipped folders come before the
  // system paths, and within a folder the gothic before the mincho.
  static FontFile byPath() {
    for (const std::string& folder : shippedFontFolders()) {
      for (const char* name : {"ipag.ttf", "ipam.ttf"}) {
        const std::string path = folder + "/" + name;
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
          std::fclose(f);
          return {path, 0, kGothic};
        }
      }
    }
    for (const char* path : kFallbackFiles) {
      if (FILE* f = std::fopen(path, "rb")) {
        std::fclose(f);
        return {path, 0, kGothic};
      }
    }
    return {};
  }

  std::mutex m_mutex;
  FcConfig* m_config = nullptr;
  std::map<std::string, FontFile> m_cache;
};

FaceMap& faceMap() {
  // Built once, at the first call, even when threads race to it; loading the configuration is thus
  // paid for only when a font is needed.
  static FaceMap map;
  return map;
}

}  // namespace

FontFile resolveFace(std::string_view faceCp932) { return faceMap().resolve(faceCp932); }

std::vector<std::string> listJapaneseFamilies() { return faceMap().japaneseFamilies(); }

}  // namespace platform
