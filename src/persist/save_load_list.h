// The save/load dialog's behaviour apart from its drawing: the list of up to 10 pages of 10
// rows, sorting, protection, comments, colours, saving, loading and deleting, and which
// controls are enabled. The view shows what this holds and forwards the player's actions.
#pragma once
#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "persist/persist_message.h"
#include "persist/save_file_layout.h"

enum class LoadResult;  // save_files.h

class CSaveFiles;
struct SystemData;

// Control ids of dialog 114.
namespace save_dialog {
inline constexpr int32_t kDialogId = 114;
inline constexpr int32_t kThumbnail = 1058;
inline constexpr int32_t kComment = 1059;
inline constexpr int32_t kSortImportance = 1061;
inline constexpr int32_t kSortNumber = 1062;
inline constexpr int32_t kSortColour = 1063;
inline constexpr int32_t kSortDate = 1064;
inline constexpr int32_t kList = 1065;
inline constexpr int32_t kSave = 1067;
inline constexpr int32_t kApply = 1068;
inline constexpr int32_t kDelete = 1069;
inline constexpr int32_t kColour = 1070;
inline constexpr int32_t kBack = 1071;
inline constexpr int32_t kSetComment = 1081;
inline constexpr int32_t kPrompt = 1000;  // the dialog's instruction text
// Load mode only: the quick save (F5) and the automatic save, beside the numbered slots.
inline constexpr int32_t kLoadQuick = 1090;
inline constexpr int32_t kLoadAuto = 1091;
}  // namespace save_dialog

enum class SaveDialogMode : uint8_t { kSave = 0, kLoad = 1 };

// Sort keys as the settings store them.
enum SaveSortKey : int32_t { kSortByNumber = 0, kSortByDate = 1, kSortByImportance = 2, kSortByColour = 3 };

// The HSV hue of a COLORREF in whole degrees (0 for grey).
int32_t ColourHue(uint32_t colour);

class SaveLoadList {
 public:
  static constexpr int kRowsPerPage = 10;
  static constexpr int kMaxPages = 10;
  static constexpr uint32_t kWhite = 0xFFFFFF;
  static constexpr uint32_t kSavedColour = 0xB4DCDC;  // RGB(220, 220, 180)

  struct Row {
    int32_t slot = 0;
    std::string date;   // CP932
    std::string title;
    uint32_t colour = kWhite;
    bool checked = false;
    bool selected = false;
  };

  // What the dialog asks outside itself: a colour chooser (true with the colour on OK), the
  // local time of a save, and the frame rate.
  struct Services {
    CSaveFiles* files = nullptr;
    SystemData* settings = nullptr;  // sort key and direction, last-used slot
    std::function<bool(uint32_t* colour)> chooseColour;
    std::function<std::tm()> localTime;
    std::function<void(uint32_t fps)> setFrameRate;
    MessageBoxFunction messageBox;  // platform message boxes when unset
  };

  SaveLoadList(Services services, SaveDialogMode mode);

  // WM_INITDIALOG: fill, sort by the stored key and direction, show the last-used slot.
  void Open();
  // Filling the list from save/*.sav.
  void Fill();
  void Sort(int32_t key, int32_t direction);
  // A sort button: the same key again reverses the direction; the key is stored.
  void SortButton(int32_t key);

  // The player's actions, by control id: buttons, Enter (kOk), Escape/close (kCancel).
  void Command(int32_t id);
  // The list's Delete key: as "削除", and a selection holding a protected row is told why
  // nothing is deleted (the button itself is disabled then).
  void DeleteKey();
  void SelectRows(const std::vector<int32_t>& rows);
  // A row's check box changed (the protection of its slot).
  void ToggleCheck(int32_t row);
  void EditComment(const std::string& text);

  // --- what the view shows ---
  SaveDialogMode Mode() const { return m_mode; }
  const std::vector<Row>& Rows() const { return m_rows; }
  int32_t PageCount() const { return m_pageCount; }
  int32_t FileCount() const { return m_fileCount; }
  bool Present(int32_t slot) const { return slot >= 0 && slot < kSaveSlots && m_present[static_cast<size_t>(slot)] != -1; }
  bool Damaged(int32_t slot) const { return slot >= 0 && slot < kSaveSlots && m_damaged[static_cast<size_t>(slot)]; }
  int32_t SortKey() const;
  const std::string& CommentText() const { return m_comment; }
  // The thumbnail of the slot shown (black when it has no file): 128 × 96 B, G, R rows.
  const uint8_t* Thumbnail() const { return &m_thumbnail[0][0]; }
  int32_t ShownSlot() const { return m_shownSlot; }
  bool Enabled(int32_t control) const;
  bool Visible(int32_t control) const;
  std::string Prompt() const;       // CP932
  std::string ButtonText() const;   // 1067: "セーブ" / "ロード"
  std::string Tooltip(int32_t control) const;
  bool Closed() const { return m_closed; }
  // 1 when a save was loaded during this opening.
  int32_t Result() const { return m_resultMarker == 0 ? 1 : 0; }
  // Whether the view must read the rows again (filled, sorted, a row changed).
  uint32_t Revision() const { return m_revision; }

 private:
  void SetRowEmpty(Row& row, bool afterDelete);
  void SetRowFromHeader(Row& row, const SaveHeader& header, bool damaged);
  void SelectionChanged();
  void ShowSlot(int32_t slot);
  std::vector<int32_t> SelectedRows() const;
  bool SortBefore(const Row& a, const Row& b, int32_t key, int32_t direction) const;
  void SaveOrLoad(int32_t button);
  void SaveSlot(int32_t row);
  void LoadSlot(int32_t row);
  // The quick or automatic save (kLoadQuick, kLoadAuto), after the load question.
  void LoadExtra(int32_t button);
  // Closes the dialog after a load that worked, else warns why it did not.
  void FinishLoad(LoadResult result);
  // The date text of the quick or automatic save, empty when there is none.
  std::string ExtraDate(int32_t button) const;
  void DeleteSelected();
  void ColourSelected();
  void SetComment();
  void AddPageIfFull();
  void Close() { m_closed = true; }
  int32_t Ask(const char* text, const char* caption) const;
  void Warn(const char* text, const char* caption) const;

  Services m_services;
  SaveDialogMode m_mode;
  int32_t m_resultMarker = 1;
  bool m_sorting = false;
  bool m_closeAfterSaving = false;
  bool m_closed = false;
  std::vector<Row> m_rows;
  std::array<int32_t, kSaveSlots> m_present{};
  std::array<bool, kSaveSlots> m_damaged{};
  int32_t m_fileCount = 0;
  int32_t m_pageCount = 1;
  std::string m_comment;
  int32_t m_shownSlot = -1;
  uint8_t m_thumbnail[kThumbnailHeight][kThumbnailPitch]{};
  // Enabled states of the buttons that change with the selection.
  bool m_saveEnabled = true;
  bool m_deleteEnabled = false;
  bool m_colourEnabled = false;
  bool m_commentEnabled = false;
  bool m_setCommentEnabled = false;
  // The quick and automatic saves found when filling (their header's date text).
  std::string m_quickDate, m_autoDate;
  uint32_t m_revision = 0;
};
