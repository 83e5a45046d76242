// The start-up loading order of archives and tables.
#include "resources/load_data.h"

#include <cstdio>
#include <filesystem>

#include "app/error_log.h"
#include "platform/text_codec.h"
#include "resources/archive.h"
#include "resources/csv_loader.h"
#include "resources/message_sink.h"

namespace {

// Opens the game's archives in a fixed order, reads the start-up tables from the script archive or
// from loose files, and gives up with 0 at the first required step that fails. A required archive
// goes through openRequired, which sets the key, opens the file and on failure picks the message
// from OpenStatus. The two voice archives are optional and cannot stop the start. Sound channels
// are bound last, once archives and tables are ready.
bool openRequired(CArchive* archive, const std::string& key, const std::string& path, const char* message) {
  archive->SetKey(key);
  if (archive->Open(path)) return true;
  if (archive->OpenStatus() == ArchiveOpenStatus::kKeyMismatch) {
    ShowErrorMessage(KeyMismatchMessage(path));
  } else if (archive->OpenStatus() == ArchiveOpenStatus::kDamaged) {
    ShowErrorMessage(DamagedArchiveMessage(path));
  } else {
    ShowErrorMessage(platform::sjis(message));
  }
  return false;
}

bool canOpen(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

}  // namespace

std::string KeyMismatchMessage(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  return platform::sjis(name + "のキーが一致しません。tsumugi.iniのArchiveKey=か--archive-keyでゲームのキーを指定して下さい。\n"
                        "(The key of " + name + " does not match: give the game's key with ArchiveKey= in "
                        "tsumugi.ini or with --archive-key.)");
}

std::string DamagedArchiveMessage(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  return platform::sjis(name + "が壊れています（途中で切れているか、書き換えられています）。ゲームを入れ直して下さい。\n"
                        "(" + name + " is damaged: it is cut short or overwritten. Install the game again, or "
                        "pack the archive again.)");
}

int LoadData(LoadDataContext& c) {
  // A null pointer here or among the archives ends the load without a message; the three
  // callbacks, in contrast, may be empty.
  if (!c.install || !c.tables || !c.variables || !c.variableCount) return 0;
  for (CArchive* a : c.archives)
    if (!a) return 0;
  const auto& paths = c.install->archivePaths;
  for (CArchive* a : c.archives) a->SetCacheLimit(0);
  // The archive is opened only further down, so the callback can keep the pointer but must not
  // count on reading from it yet.
  if (c.givePictArchive) c.givePictArchive(c.archives[kPictArchive]);

  // With loose scripts the && stops before openRequired, so the script archive gets neither key
  // nor Open.
  if (!c.scriptsFromFiles &&
      !openRequired(c.archives[kScriptArchive], c.key, paths[kScriptArchive], "スクリプトのアーカイブがありません"))
    return 0;
  if (!openRequired(c.archives[kPictArchive], c.key, paths[kPictArchive], "画像のアーカイブがありません")) return 0;
  if (!openRequired(c.archives[kBgmArchive], c.key, paths[kBgmArchive], "ＢＧＭのアーカイブがありません")) return 0;
  if (!openRequired(c.archives[kSeArchive], c.key, paths[kSeArchive], "ＳＥのアーカイブがありません")) return 0;
  for (int v : {kVoice0Archive, kVoice1Archive}) {
    c.archives[v]->SetKey(c.key);
    // canOpen tells an absent voice file, passed over silently, from one that exists but fails to
    // open, which is logged.
    if (canOpen(paths[v]) && !c.archives[v]->Open(paths[v])) Log("LoadData: %s is not a usable archive", paths[v].c_str());
  }

  CsvSource source;
  source.archive = c.scriptsFromFiles ? nullptr : c.archives[kScriptArchive];
  source.fromFiles = c.scriptsFromFiles;
  source.scriptFolder = c.scriptFolder;
  {
    // Every table that is missing or damaged is named in one box.
    ResourceMessageBatch messages;
    const int read = LoadStartupTables(source, *c.tables, c.variables, c.variableCapacity, c.variableCount);
    // Runs before the result is tested so that its messages join the same batch, which is shown
    // when this block ends, also on return 0.
    if (c.readMoreTables) c.readMoreTables();
    if (!read) return 0;
  }

  if (c.bindSoundChannels) c.bindSoundChannels();
  return 1;
}
