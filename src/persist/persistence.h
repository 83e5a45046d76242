// CPersistence: what outlives a run, gathered for the application — the save and system
// folders, the save files, sys/system.dat and the read-text flags, and the save/load dialog.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "persist/persist_folders.h"
#include "persist/read_flags.h"
#include "persist/save_files.h"
#include "persist/save_load_list.h"

class CArchive;
class CGameData;
class CGameMain;
namespace platform {
class Window;
}

class CPersistence {
  std::filesystem::path ExtraPath(int which) const;

 public:
  struct Setup {
    CGameData* data = nullptr;
    CGameMain* scene = nullptr;
    CArchive* scriptArchive = nullptr;
    CArchive* pictArchive = nullptr;
    std::filesystem::path installPath;
    std::string saveKey;      // 8 bytes
    std::string readFlagKey;  // 4 bytes
    bool looseFiles = false;  // scripts from loose files: no read flags
    std::function<void(uint32_t fps)> setFrameRate;
    platform::Window* owner = nullptr;
  };

  // Start-up: the folders, sys/system.dat (over the defaults already in the settings) and the
  // read-text flags ("既読が初期化されていません" when they cannot be had).
  void Start(Setup setup);
  // End of the game scene and shutdown: sys/system.dat and sys/kidoku.dat.
  void WriteSystemFiles();
  // sys/system.dat alone (after the options changed); a failure is said in a message box.
  void WriteSystemData();
  // Dialog 114 in save or load mode; 1 when a save was loaded.
  int32_t ShowSaveLoad(SaveDialogMode mode);

  // The quick save (F5, F9) and the automatic save: files of their own beside the numbered
  // ones, in their layout.
  enum class ExtraSave { kQuick, kAuto };
  // The state written with a header of the local time and the default comment, asking
  // nothing; true when written.
  bool WriteExtraSave(ExtraSave which);
  // Loads it as a numbered save loads (no question here).
  LoadResult LoadExtraSave(ExtraSave which);
  bool HasExtraSave(ExtraSave which) const;
  // A state block of `size` bytes (the state and the 2,000 values, as a save stores them
  // unscrambled) put into the game as a loaded save's is; true when it was.
  bool RestoreStateBlock(const void* block, size_t size);

  bool Started() const { return m_started; }
  const PersistFolders& Folders() const { return m_folders; }
  CSaveFiles& SaveFiles() { return m_saveFiles; }
  ReadFlagTable& ReadFlags() { return m_readFlags; }

 private:
  Setup m_setup;
  PersistFolders m_folders;
  CSaveFiles m_saveFiles;
  ReadFlagTable m_readFlags;
  bool m_started = false;
};
