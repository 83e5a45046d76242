// The engine's own pictures and the check of Pict.arc for them.
#include "resources/engine_pictures.h"

#include "platform/text_codec.h"
#include "resources/archive.h"

// Holds the names of the pictures the engine draws itself, looks them up in an archive and words
// the result for the player. The list is built once, on the first call, and lives until the
// program ends, so callers may keep the reference. Names with Japanese letters go through
// platform::sjis because the list is in CP932.
const std::vector<std::string>& EnginePictureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n{platform::sjis("ブランドロゴ.bmp"), platform::sjis("NVAロゴ.bmp")};
    for (const char* name :
         {"title_base001.bmp", "title_base002.bmp", "title_base003.bmp", "title_base004.bmp", "title_base005.bmp",
          "Title_button.bmp", "WIN1.BMP", "syswin.bmp", "namechip.bmp", "system.bmp", "cgmode_back.bmp",
          "cgmode_button.bmp", "cgmode_lock.bmp", "cgmode_page1.bmp", "kaisou_back.bmp", "kaisou_button.bmp",
          "kaisou_lock.bmp", "kaisou_mode_page1.bmp", "sound_back.bmp", "sound_button.bmp", "sound_mode_page1_off.bmp",
          "sound_mode_page1_on.bmp", "sound_mode_page1_play.bmp", "profile_back.bmp", "profile_button.bmp"})
      n.emplace_back(name);
    return n;
  }();
  return names;
}

std::vector<std::string> MissingEnginePictures(const CArchive& pict) {
  std::vector<std::string> missing;
  // IsOpen is tested before Find, so a closed archive is not searched and every name is reported,
  // in list order.
  for (const std::string& name : EnginePictureNames())
    if (!pict.IsOpen() || !pict.Find(name)) missing.push_back(name);
  return missing;
}

std::string MissingEnginePicturesMessage(const std::vector<std::string>& missing) {
  std::string list;
  for (const std::string& name : missing) list += (list.empty() ? "" : ", ") + name;
  // The list is CP932 already, so only the literals around it are converted.
  return platform::sjis("エンジンが描く画像がPict.arcにありません：") + list +
         platform::sjis("\n(Pict.arc lacks pictures the engine draws itself: ") + list +
         platform::sjis(". Add them to Pict.arc; see the list in docs/demo.md.)");
}
