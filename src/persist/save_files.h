// CSaveFiles: the numbered save files save/File<n>.sav — writing the game state with its header
// and thumbnail, reading it back into the game, the list's headers and their in-place changes.
#pragma once
#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "persist/persist_message.h"
#include "persist/save_file_layout.h"
#include "platform/file_system.h"

class CArchive;
class CGameData;
class CGameMain;
class PictureTable;
class ReadFlagTable;

struct SaveFileServices {
  CGameData* data = nullptr;
  // The game scene's picture table (copied into the state before a save; the thumbnail's pictures).
  PictureTable* pictures = nullptr;
  CArchive* pictArchive = nullptr;     // null: loose files
  ReadFlagTable* readFlags = nullptr;  // written after every save
  std::filesystem::path folder;        // save/
  std::string key;                     // the 8-byte scramble key
  // After a load: the game scene is reset and rebuilds pictures, windows and sounds from the
  // loaded state (during play at once; from the title after its fade).
  std::function<void()> restoreScene;
  // The overwrite question (platform message boxes when unset).
  MessageBoxFunction messageBox;
};

// What ReadSave found.
enum class LoadResult { kLoaded = 1, kNotOpened = 0, kDamaged = -1, kScriptMissing = -2 };
// What WriteSave did.
enum class WriteResult { kWritten = 1, kFailed = 0, kCancelled = 2 };

class CSaveFiles {
 public:
  CSaveFiles();
  void SetServices(SaveFileServices services) { m_services = std::move(services); }
  const SaveFileServices& Services() const { return m_services; }

  // save/File<n>.sav.
  std::filesystem::path SavePath(int32_t slot) const;
  // The quick and the automatic save beside the numbered ones, in their layout:
  // save/QuickSave.sav and save/AutoSave.sav (their names carry no slot, so the list skips them).
  std::filesystem::path QuickSavePath() const { return m_services.folder / "QuickSave.sav"; }
  std::filesystem::path AutoSavePath() const { return m_services.folder / "AutoSave.sav"; }

  // The header buffer (header and thumbnail): filled before a save, by a load.
  SaveHeaderBlock& HeaderBuffer() { return *m_headerBuffer; }
  // The header table, by slot 0 … 1,023.
  SaveHeader& Header(int32_t slot) { return m_headers[static_cast<size_t>(ClampSlot(slot))]; }
  void ClearHeaders();

  // The header buffer for a save made at `when`: the date fields and text, the colour
  // 0xB4DCDC, no protection, the scenario title of the state and the message window's text.
  void FillHeaderForSave(const std::tm& when);
  // Writes slot n: the overwrite question when the file exists ("上書きしてよろしいですか。" /
  // "保存", Cancel the default), the picture records, the thumbnail, the scrambled state and
  // variables, then the read flags. The file is written to a temporary file and renamed.
  WriteResult WriteSave(int32_t slot);
  // Why the last WriteSave failed (kNone when it did not).
  platform::WriteFault LastWriteFault() const { return m_lastFault; }
  // Loads slot n into the game: the header buffer, the state (the script buffer pointer
  // cleared), the non-global variables clamped, the script reloaded at its program counter, the
  // page marked read, then restoreScene. A file that is not exactly a save's size, or whose
  // script cannot be loaded, changes nothing.
  LoadResult ReadSave(int32_t slot);
  // The same for any file of the layout: writing asks nothing (the header buffer is written as
  // it is), reading loads as ReadSave does.
  WriteResult WriteSaveTo(const std::filesystem::path& path);
  LoadResult ReadSaveFrom(const std::filesystem::path& path);
  // A state block (the state and the 2,000 values) put into the game as a loaded save's is: the
  // script reloaded at the program counter, the non-global variables clamped, the page marked
  // read, then restoreScene. A block whose script cannot be loaded changes nothing. `head`, when
  // given, goes to the header buffer once the block is in.
  LoadResult RestoreState(const SaveDataBlock& block, const SaveHeaderBlock* head = nullptr);
  // The head of a file (header and thumbnail): 1 when it opened. *damaged (when given) says
  // whether it has another size than a save (the block is then zeroed).
  static int32_t ReadSaveHeader(const std::filesystem::path& path, SaveHeaderBlock& block, bool* damaged = nullptr);
  // The comment, colour and protection of header-table entry n written into the file's head;
  // the scrambled block stays byte for byte. 0 when the file cannot be read or written, which
  // a message box says (a file too short for its header, or the write's failure).
  int32_t RewriteSaveHeader(int32_t slot);

  // The thumbnail of the current state (the composition a save stores).
  void MakeThumbnail(uint8_t (&out)[kThumbnailHeight][kThumbnailPitch]);
  // The active message window's text with CR LF line breaks, at most 259 bytes.
  std::string DefaultComment() const;

 private:
  static int32_t ClampSlot(int32_t slot) { return slot < 0 ? 0 : slot >= kSaveSlots ? kSaveSlots - 1 : slot; }

  SaveFileServices m_services;
  std::unique_ptr<SaveHeaderBlock> m_headerBuffer;
  std::array<SaveHeader, kSaveSlots> m_headers{};
  platform::WriteFault m_lastFault = platform::WriteFault::kNone;
};

// The date text of a header: "%d/%02d/%02d/%02d:%02d".
std::string SaveDateText(int year, int month, int day, int hour, int minute);
// The thumbnail from an 800 × 600 picture of 24-bit B, G, R rows: stretched into 640 × 480,
// then every thumbnail byte the mean (rounded down) of its 5 × 5 block.
void ShrinkToThumbnail(const uint8_t* bgr800x600, uint8_t (&out)[kThumbnailHeight][kThumbnailPitch]);
