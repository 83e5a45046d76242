// CPersistence: start-up and shutdown of the persistent files.
#include "persist/persistence.h"

#include <cstring>
#include <ctime>
#include <system_error>

#include "platform/file_system.h"
#include "platform/local_time.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "persist/damaged_file.h"
#include "persist/system_file.h"
#include "script/game_main.h"
#include "state/game_data.h"

// Ties the persistent files to the running game. Start chooses the folders first, because the
// paths of the settings, read flags and saves all depend on them, then loads the settings and
// flags and hands the save files their services. It sets m_started last, and the methods that
// write, load or restore do nothing until then. The setup keeps plain pointers, so the game data
// must be non-null and outlive this object, as must the scene and archives when given.
void CPersistence::Start(Setup setup) {
  m_setup = std::move(setup);
  CGameData& data = *m_setup.data;
  m_folders = ChoosePersistFolders(m_setup.installPath);
  if (m_folders.copiedFiles > 0) {
    // Said once: later starts find the per-user folder made and copy nothing.
    const std::string text = platform::sjis("ゲームのフォルダに書き込めないため、セーブデータとシステムデータを次のフォルダにコピーしました。"
                                            "元のファイルはそのまま残っています。\n") +
                             platform::sjis(m_folders.user.string());
    platform::MessageBox(m_setup.owner, text, platform::sjis("お知らせ"), platform::MB_OK | platform::MB_ICONINFORMATION);
  }
  SystemFileRead read;
  LoadSystemData(m_folders.sys / "system.dat", data.systemData, data.variables, &read);
  if (read.damaged) {
    // The empty function makes the report use the platform's own message box.
    ReportDamagedFile({}, m_folders.sys / "system.dat", read.keptAs, "読み取れた設定はそのまま使います。");
  }

  m_readFlags.Configure(m_setup.scriptArchive, m_folders.sys / "kidoku.dat", m_setup.readFlagKey, m_setup.looseFiles);
  if (!m_readFlags.LoadReadFlags()) {
    platform::MessageBox(nullptr, platform::sjis("既読が初期化されていません"), "ERROR", platform::MB_OK);
  }

  SaveFileServices services;
  services.data = &data;
  services.pictures = m_setup.scene ? &m_setup.scene->Pictures() : nullptr;
  services.pictArchive = m_setup.pictArchive;
  services.readFlags = &m_readFlags;
  services.folder = m_folders.save;
  services.key = m_setup.saveKey;
  // The lambda captures this and looks up the scene when it is called, so the object must stay at
  // the same address while m_saveFiles holds it.
  services.restoreScene = [this] {
    // During play the scene rebuilds at once; from the title it starts after the title's fade.
    CGameMain* scene = m_setup.scene;
    if (scene && scene->Running()) {
      scene->ResetForLoad();
      scene->RestoreAfterLoad();
    }
  };
  m_saveFiles.SetServices(std::move(services));
  m_started = true;
}

void CPersistence::WriteSystemFiles() {
  if (!m_started) return;
  WriteSystemData();
  m_readFlags.SaveReadFlags();
}

void CPersistence::WriteSystemData() {
  if (!m_started) return;
  CGameData& data = *m_setup.data;
  const std::filesystem::path file = m_folders.sys / "system.dat";
  platform::WriteFault fault = platform::WriteFault::kNone;
  if (!SaveSystemData(file, data.systemData, data.variables, &fault)) ReportWriteFailure({}, file, fault);
}

// Any value other than kQuick gives the automatic save's path.
std::filesystem::path CPersistence::ExtraPath(int which) const {
  return which == static_cast<int>(ExtraSave::kQuick) ? m_saveFiles.QuickSavePath() : m_saveFiles.AutoSavePath();
}

bool CPersistence::WriteExtraSave(ExtraSave which) {
  if (!m_started) return false;
  std::time_t now = std::time(nullptr);
  // The header has to be filled before WriteSaveTo, which stores it with the state.
  m_saveFiles.FillHeaderForSave(platform::LocalTime(now));
  return m_saveFiles.WriteSaveTo(ExtraPath(static_cast<int>(which))) == WriteResult::kWritten;
}

LoadResult CPersistence::LoadExtraSave(ExtraSave which) {
  if (!m_started) return LoadResult::kNotOpened;
  return m_saveFiles.ReadSaveFrom(ExtraPath(static_cast<int>(which)));
}

// The error_code form keeps a missing or unreadable path from throwing; it just counts as no save.
bool CPersistence::HasExtraSave(ExtraSave which) const {
  std::error_code ec;
  return m_started && std::filesystem::is_regular_file(ExtraPath(static_cast<int>(which)), ec);
}

// The size must match exactly before anything is copied, since memcpy reads a whole SaveDataBlock
// from the caller. Copying into a block of its own also means the caller's pointer needs no
// particular alignment.
bool CPersistence::RestoreStateBlock(const void* block, size_t size) {
  if (!m_started || size != sizeof(SaveDataBlock)) return false;
  auto state = std::make_unique<SaveDataBlock>();
  std::memcpy(state.get(), block, sizeof(SaveDataBlock));
  return m_saveFiles.RestoreState(*state) == LoadResult::kLoaded;
}
