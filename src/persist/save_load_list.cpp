// SaveLoadList: filling, sorting and the actions of the save/load dialog.
#include "persist/save_load_list.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <system_error>

#include "app/error_log.h"
#include "app/system_data.h"
#include "persist/save_files.h"
#include "platform/file_system.h"
#include "platform/local_time.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"

namespace fs = std::filesystem;
using namespace save_dialog;

namespace {

// The dialog's texts are written here in UTF-8 and used in CP932.
std::string Text(const char* utf8) { return platform::sjis(utf8); }

// The slot of a save file name: the decimal digits after its first four characters up to the
// ".", -1 when they are not all digits or leave 1 … 1,023.
int32_t SlotOfName(const std::string& name) {
  // The first four characters are skipped without being compared. "File12.sav" has its dot at 6,
  // so positions 4 and 5 give 12. "File.sav" has no digits, and "QuickSave.sav" fails at the 'k'
  // in position 4; both give -1.
  const size_t dot = name.find('.');
  if (name.size() < 5 || dot == std::string::npos || dot <= 4) return -1;
  int32_t slot = 0;
  for (size_t i = 4; i < dot; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
    slot = slot * 10 + (name[i] - '0');
    // Leaving as soon as the value passes 1,023 also rules out overflow: the largest value reached
    // is 1,023 * 10 + 9 = 10,239, however many digits follow.
    if (slot > kLastSaveSlot) return -1;
  }
  return slot >= kFirstSaveSlot ? slot : -1;
}

// Stops at the first NUL or at the field's end, so a field without a NUL is not read past its
// size.
std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

}  // namespace

// Cancel is the default button, so callers go on only when the answer is exactly IDOK.
int32_t SaveLoadList::Ask(const char* text, const char* caption) const {
  return ShowPersistMessage(m_services.messageBox, text, caption,
                            platform::MB_OKCANCEL | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
}

void SaveLoadList::Warn(const char* text, const char* caption) const {
  ShowPersistMessage(m_services.messageBox, text, caption, platform::MB_OK | platform::MB_ICONWARNING);
}

// The hue in whole degrees, 0 to 359, used to sort rows by colour. For 0xB4DCDC red and green are
// 220 and blue is 180, so the result is 60 * (40 / 40) = 60.
int32_t ColourHue(uint32_t colour) {
  const int r = static_cast<int>(colour & 0xFF), g = static_cast<int>((colour >> 8) & 0xFF),
            b = static_cast<int>((colour >> 16) & 0xFF);
  const int max = std::max({r, g, b}), min = std::min({r, g, b}), delta = max - min;
  // Greys, black and white have no hue and would divide by zero below. They get 0, the same as
  // pure red.
  if (max == 0 || delta == 0) return 0;
  double h;
  if (max == r) {
    h = 60.0 * (static_cast<double>(g - b) / delta);
  } else if (max == g) {
    h = 60.0 * (static_cast<double>(b - r) / delta + 2);
  } else {
    h = 60.0 * (static_cast<double>(r - g) / delta + 4);
  }
  // Red as the largest part with more blue than green gives a negative angle. Red 255 with blue
  // 128 gives about -30.1, which becomes 329.
  if (h < 0) h += 360;
  return static_cast<int32_t>(h);
}

SaveLoadList::SaveLoadList(Services services, SaveDialogMode mode) : m_services(std::move(services)), m_mode(mode) {
  // An entry holds its own slot number when the slot has a file, and -1 when it has none.
  m_present.fill(-1);
}

int32_t SaveLoadList::SortKey() const {
  const int32_t key = m_services.settings ? m_services.settings->saveSortKey : 0;
  // The stored key comes from the settings, so a value outside the known range falls back to
  // sorting by number.
  return key >= kSortByNumber && key <= kSortByColour ? key : kSortByNumber;
}

std::string SaveLoadList::Prompt() const {
  return Text(m_mode == SaveDialogMode::kLoad ? "ロードするファイルを選択して下さい" : "セーブするファイルを選択して下さい");
}

std::string SaveLoadList::ButtonText() const { return Text(m_mode == SaveDialogMode::kLoad ? "ロード" : "セーブ"); }

std::string SaveLoadList::Tooltip(int32_t control) const {
  switch (control) {
    case kComment: return Text("コメント入力領域");
    case kSetComment: return Text("コメントを決定");
    case kSortImportance: return Text("重要度順に並び替え");
    case kSortNumber: return Text("番号順に並び替え");
    case kSortColour: return Text("設定色順に並び替え");
    case kSortDate: return Text("日付順に並び替え");
    case kSave: return Text("データを保存してゲームに戻る");
    case kApply: return Text(m_mode == SaveDialogMode::kLoad ? "データを読込" : "データを保存");
    case kDelete: return Text("選択中のデータを削除");
    case kColour: return Text("データの色を設定");
    case kBack: return Text("戻る");
    case kLoadQuick: return Text("クイックセーブを読込 ") + ExtraDate(control);
    case kLoadAuto: return Text("オートセーブを読込 ") + ExtraDate(control);
    default: return {};
  }
}

bool SaveLoadList::Enabled(int32_t control) const {
  switch (control) {
    case kSave:
    // In load mode both count as enabled whatever is selected; SaveOrLoad itself insists on
    // exactly one row. In save mode they follow SelectionChanged.
    case kApply: return m_mode == SaveDialogMode::kLoad || m_saveEnabled;
    case kDelete: return m_deleteEnabled;
    case kColour: return m_colourEnabled;
    case kComment: return m_commentEnabled;
    case kSetComment: return m_setCommentEnabled;
    case kLoadQuick:
    // A date text stands for "the file is there and whole". Fill stores "-" when the header's own
    // text is empty, so such a save can still be loaded.
    case kLoadAuto: return m_mode == SaveDialogMode::kLoad && !ExtraDate(control).empty();
    default: return true;
  }
}

bool SaveLoadList::Visible(int32_t control) const {
  if (control == kApply || control == kLoadQuick || control == kLoadAuto) {
    // Both sides must agree. In save mode kApply gives true == true and shows, while the quick
    // button gives false == true and hides; load mode is the reverse.
    return (control == kApply) == (m_mode == SaveDialogMode::kSave);
  }
  return true;
}

std::string SaveLoadList::ExtraDate(int32_t button) const {
  if (button == kLoadQuick) return m_quickDate;
  if (button == kLoadAuto) return m_autoDate;
  return {};
}

// Fill must run first, because it recreates the rows in slot order and marks the last-used one as
// selected. Sort then moves whole rows, so the mark travels with its slot. The result marker stays
// 1 until a load succeeds.
void SaveLoadList::Open() {
  m_resultMarker = 1;
  Fill();
  const int32_t key = SortKey();
  Sort(key, m_services.settings ? m_services.settings->saveSortDirection : 0);
  const int32_t last = m_services.settings ? m_services.settings->lastSaveSlot : 0;
  // Needed apart from SelectionChanged: when the last-used slot has no row, nothing is selected,
  // and that call returns without showing a slot.
  ShowSlot(last);
  SelectionChanged();
  if (m_services.setFrameRate) m_services.setFrameRate(30);
}

void SaveLoadList::SetRowEmpty(Row& row, bool afterDelete) {
  row.date = afterDelete ? "0000/00/00/00:00" : "0000 00/00 00:00";
  row.title = "NO DATA";
  row.colour = kWhite;
  row.checked = false;
}

void SaveLoadList::SetRowFromHeader(Row& row, const SaveHeader& header, bool damaged) {
  // The header of a file with the wrong size was zeroed, so its black colour and empty texts are
  // replaced with readable ones. The row is left unchecked, so it can be overwritten or deleted.
  if (damaged) {
    row.date = "0000/00/00/00:00";
    row.title = Text("データが壊れています");
    row.colour = kWhite;
    row.checked = false;
    return;
  }
  row.date = FieldText(header.dateText, sizeof header.dateText);
  row.title = FieldText(header.title, sizeof header.title);
  row.colour = header.colour & 0xFFFFFF;
  row.checked = header.protect == 1;
}

// Rebuilds the rows, the header table and the presence marks from the save folder. The header
// table is indexed by slot, the rows by position on screen.
void SaveLoadList::Fill() {
  m_rows.clear();
  m_fileCount = 0;
  m_present.fill(-1);
  m_damaged.fill(false);
  m_pageCount = 1;
  CSaveFiles* files = m_services.files;
  if (files) files->ClearHeaders();
  const fs::path folder = files ? files->Services().folder : fs::path();
  std::error_code ec;
  auto block = std::make_unique<SaveHeaderBlock>();
  const std::vector<std::string> names = files ? platform::listFiles(folder, "", ".sav") : std::vector<std::string>{};
  for (const std::string& name : names) {
    // A folder can carry a save's name, and it must not take up a slot.
    if (fs::is_directory(folder / name, ec)) continue;
    const int32_t slot = SlotOfName(name);
    if (slot < 0) {
      Log("Save list: %s is not a save slot 1 to %d; skipped", name.c_str(), kLastSaveSlot);
      continue;
    }
    ++m_fileCount;
    bool damaged = false;
    if (CSaveFiles::ReadSaveHeader(folder / name, *block, &damaged)) {
      m_present[static_cast<size_t>(slot)] = slot;
      m_damaged[static_cast<size_t>(slot)] = damaged;
      // SlotOfName has limited the slot to 1 to 1,023, so it can index the header table and both
      // marker arrays directly.
      files->Header(slot) = block->header;
    }
    // Enough pages to reach the highest slot in use. Slots count from 1, hence the - 1: slot
    // kRowsPerPage is still on page 1 and the next slot opens page 2.
    m_pageCount = std::max(m_pageCount, (slot - 1) / kRowsPerPage + 1);
  }
  // The quick and automatic saves are offered by buttons of their own.
  m_quickDate.clear();
  m_autoDate.clear();
  if (files) {
    for (auto [path, date] : {std::pair{files->QuickSavePath(), &m_quickDate}, std::pair{files->AutoSavePath(), &m_autoDate}}) {
      bool damaged = false;
      if (CSaveFiles::ReadSaveHeader(path, *block, &damaged) && !damaged) {
        *date = FieldText(block->header.dateText, sizeof block->header.dateText);
        if (date->empty()) *date = "-";
      }
    }
  }
  // When the files could fill all these rows, one more page offers empty slots. The cap below
  // limits this, and a file beyond the last page gets no row.
  if (m_fileCount >= m_pageCount * kRowsPerPage) ++m_pageCount;
  m_pageCount = std::min(m_pageCount, kMaxPages);
  m_rows.resize(static_cast<size_t>(m_pageCount * kRowsPerPage));
  for (size_t r = 0; r < m_rows.size(); ++r) {
    Row& row = m_rows[r];
    // Position and slot are tied together only until the first sort. Later code must go through
    // row.slot to find a file or a header.
    row.slot = static_cast<int32_t>(r) + 1;
    if (Present(row.slot) && files) {
      SetRowFromHeader(row, files->Header(row.slot), Damaged(row.slot));
    } else {
      SetRowEmpty(row, false);
    }
  }
  const int32_t last = m_services.settings ? m_services.settings->lastSaveSlot : 0;
  for (Row& row : m_rows) row.selected = row.slot == last;
  ++m_revision;
}

bool SaveLoadList::SortBefore(const Row& a, const Row& b, int32_t key, int32_t direction) const {
  // Whether b belongs before a.
  const bool reverse = direction != 0;
  if (key != kSortByNumber) {
    const bool usedA = Present(a.slot), usedB = Present(b.slot);
    // Except when sorting by number, rows with a file come before empty ones in both directions.
    if (usedA != usedB) return usedB;
  }
  switch (key) {
    // The zero-padded texts compare as dates. Direction 0 puts the newest save first.
    case kSortByDate: return reverse ? b.date < a.date : b.date > a.date;
    // Direction 0 puts the protected rows on top.
    case kSortByImportance: return reverse ? (!b.checked && a.checked) : (b.checked && !a.checked);
    case kSortByColour: {
      const int32_t ha = ColourHue(a.colour), hb = ColourHue(b.colour);
      // Direction 0 runs from the lowest hue up, so greys and white, with hue 0, lead together
      // with the reds.
      return reverse ? hb > ha : hb < ha;
    }
    default: return reverse ? b.slot > a.slot : b.slot < a.slot;
  }
}

// A plain exchange sort: after each pass of i, the row that belongs there is in place. Slots 3, 1,
// 2 by number become 1, 3, 2 after the first pass and 1, 2, 3 after the second. Row indices taken
// before the call no longer point at the same slots.
void SaveLoadList::Sort(int32_t key, int32_t direction) {
  m_sorting = true;
  for (size_t i = 0; i < m_rows.size(); ++i) {
    for (size_t j = i + 1; j < m_rows.size(); ++j) {
      if (SortBefore(m_rows[i], m_rows[j], key, direction)) std::swap(m_rows[i], m_rows[j]);
    }
  }
  m_sorting = false;
  ++m_revision;
}

// Pressing the current key again reverses the order; a new key keeps the direction in force. Both
// values go into the settings, so the next Open starts with them.
void SaveLoadList::SortButton(int32_t key) {
  if (!m_services.settings) {
    Sort(key, 0);
    return;
  }
  SystemData& s = *m_services.settings;
  if (s.saveSortKey == key) {
    s.saveSortDirection = s.saveSortDirection ? 0 : 1;
  } else {
    s.saveSortKey = key;
  }
  Sort(key, s.saveSortDirection);
}

// Returns positions in m_rows in ascending order, not slots. They hold until the rows are sorted
// or refilled.
std::vector<int32_t> SaveLoadList::SelectedRows() const {
  std::vector<int32_t> rows;
  for (size_t r = 0; r < m_rows.size(); ++r) {
    if (m_rows[r].selected) rows.push_back(static_cast<int32_t>(r));
  }
  return rows;
}

void SaveLoadList::ShowSlot(int32_t slot) {
  m_shownSlot = slot;
  // Picture and comment are emptied first, so every early return below leaves a blank preview
  // instead of the previous slot's.
  std::memset(m_thumbnail, 0, sizeof m_thumbnail);
  m_comment.clear();
  if (!m_services.files || slot < 0 || slot >= kSaveSlots) return;
  const SaveHeader& h = m_services.files->Header(slot);
  // The comment comes from the header table, even for a slot without a file. Code that empties a
  // slot must therefore clear its comment there as well.
  m_comment = FieldText(h.comment, sizeof h.comment);
  if (!Present(slot)) return;
  auto block = std::make_unique<SaveHeaderBlock>();
  bool damaged = false;
  // The table holds no thumbnails, so the head is read from disk again each time a slot is shown.
  if (CSaveFiles::ReadSaveHeader(m_services.files->SavePath(slot), *block, &damaged) && !damaged) {
    std::memcpy(m_thumbnail, block->thumbnail, sizeof m_thumbnail);
  }
}

void SaveLoadList::SelectRows(const std::vector<int32_t>& rows) {
  // The given rows replace the old selection; positions outside the list are ignored.
  for (Row& row : m_rows) row.selected = false;
  for (int32_t r : rows) {
    if (r >= 0 && static_cast<size_t>(r) < m_rows.size()) m_rows[static_cast<size_t>(r)].selected = true;
  }
  ++m_revision;
  SelectionChanged();
}

void SaveLoadList::ToggleCheck(int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= m_rows.size()) return;
  Row& r = m_rows[static_cast<size_t>(row)];
  r.checked = !r.checked;
  if (m_services.files) {
    // The table must be changed first, because RewriteSaveHeader takes the new value from it. For
    // a slot without a file the check stays in memory.
    m_services.files->Header(r.slot).protect = r.checked ? 1 : 0;
    if (Present(r.slot)) m_services.files->RewriteSaveHeader(r.slot);
  }
  ++m_revision;
  // Protection decides whether saving and deleting are allowed, so the buttons have to be worked
  // out again.
  SelectionChanged();
}

// Derives the enabled states and the preview from the selected rows. Call it after a change to the
// selection or to a row's check.
void SaveLoadList::SelectionChanged() {
  if (m_sorting) return;
  const std::vector<int32_t> selected = SelectedRows();
  if (selected.empty()) {
    // With no row selected the preview stays as it was and the actions that need a file are
    // switched off.
    m_saveEnabled = true;
    m_deleteEnabled = m_colourEnabled = m_commentEnabled = m_setCommentEnabled = false;
    return;
  }
  bool anyProtected = false;
  // One protected row is enough to block deleting for the whole selection.
  for (int32_t r : selected) anyProtected = anyProtected || m_rows[static_cast<size_t>(r)].checked;
  const bool several = selected.size() > 1;
  // With several rows selected, the topmost one in the current order supplies the preview and
  // decides whether a file is present.
  const int32_t first = m_rows[static_cast<size_t>(selected[0])].slot;
  ShowSlot(first);
  const bool hasFile = Present(first);
  m_saveEnabled = !anyProtected && !several;
  m_deleteEnabled = !anyProtected && hasFile;
  m_colourEnabled = hasFile;
  m_commentEnabled = !several && hasFile;
  m_setCommentEnabled = false;
}

void SaveLoadList::EditComment(const std::string& text) {
  // Cut to 259 bytes, which is what the header field can hold beside its NUL.
  m_comment = text.substr(0, sizeof(SaveHeader::comment) - 1);
  if (!m_services.files || m_shownSlot < 0) return;
  const SaveHeader& h = m_services.files->Header(m_shownSlot);
  // The button is enabled only while the draft differs from the stored comment, so typing the old
  // text again disables it.
  m_setCommentEnabled = m_comment != FieldText(h.comment, sizeof h.comment);
}

void SaveLoadList::SetComment() {
  if (!m_services.files || m_shownSlot < 0 || !m_setCommentEnabled) return;
  SaveHeader& h = m_services.files->Header(m_shownSlot);
  // The field is cleared first, so a shorter comment leaves no tail of the old one and the NUL is
  // in place.
  std::memset(h.comment, 0, sizeof h.comment);
  std::memcpy(h.comment, m_comment.data(), std::min(m_comment.size(), sizeof h.comment - 1));
  m_services.files->RewriteSaveHeader(m_shownSlot);
  m_setCommentEnabled = false;
}

void SaveLoadList::Command(int32_t id) {
  switch (id) {
    case platform::IDOK:
      // Works as kApply does, so a save started this way leaves the dialog open.
      SaveOrLoad(kApply);
      break;
    case platform::IDCANCEL:
    case kBack:
      Close();
      break;
    case kSetComment:
      SetComment();
      break;
    case kSortImportance:
      SortButton(kSortByImportance);
      break;
    case kSortNumber:
      SortButton(kSortByNumber);
      break;
    case kSortColour:
      SortButton(kSortByColour);
      break;
    case kSortDate:
      SortButton(kSortByDate);
      break;
    case kSave:
    case kApply:
      // The enabled state is tested again here, so a command for a disabled button has no effect.
      if (Enabled(id)) SaveOrLoad(id);
      break;
    case kDelete:
      if (m_deleteEnabled) DeleteSelected();
      break;
    case kColour:
      if (m_colourEnabled) ColourSelected();
      break;
    case kLoadQuick:
    case kLoadAuto:
      if (Enabled(id)) LoadExtra(id);
      break;
    default:
      break;
  }
}

void SaveLoadList::SaveOrLoad(int32_t button) {
  const bool load = m_mode == SaveDialogMode::kLoad;
  if (Ask(load ? "ロードしてもよろしいですか" : "セーブしてもよろしいですか", load ? "ロード" : "セーブ") != platform::IDOK) {
    return;
  }
  // Only kSave closes the dialog after saving. A successful load closes it whichever button was
  // used.
  m_closeAfterSaving = button == kSave;
  const std::vector<int32_t> selected = SelectedRows();
  // The question comes before this test; with no row or several rows selected, nothing further
  // happens.
  if (selected.size() != 1) return;
  if (load) {
    LoadSlot(selected[0]);
  } else {
    SaveSlot(selected[0]);
  }
}

void SaveLoadList::LoadSlot(int32_t row) {
  const int32_t slot = m_rows[static_cast<size_t>(row)].slot;
  // Stored before the load is tried, so the next Open selects this slot even if the load fails.
  if (m_services.settings) m_services.settings->lastSaveSlot = slot;
  CSaveFiles* files = m_services.files;
  if (!files) return;
  files->HeaderBuffer().header = files->Header(slot);
  FinishLoad(files->ReadSave(slot));
}

// Independent of the selected row; it also leaves lastSaveSlot alone, because these files have no
// slot number.
void SaveLoadList::LoadExtra(int32_t button) {
  CSaveFiles* files = m_services.files;
  if (!files || Ask("ロードしてもよろしいですか", "ロード") != platform::IDOK) return;
  FinishLoad(files->ReadSaveFrom(button == kLoadQuick ? files->QuickSavePath() : files->AutoSavePath()));
}

void SaveLoadList::FinishLoad(LoadResult result) {
  // Only a completed load sets the marker to 0 and closes the dialog. After any other result the
  // user can pick another save.
  if (result == LoadResult::kLoaded) {
    m_resultMarker = 0;
    Close();
  } else if (result == LoadResult::kDamaged) {
    Warn("データが壊れています", "警告！");
  } else if (result == LoadResult::kNotOpened) {
    Warn("データが選択されていません", "警告！");
  }
}

// Applies Fill's rule for a spare page after a save. The new rows continue the slot numbers: with
// two pages the first new slot is 2 * kRowsPerPage + 1. Appending can move m_rows in memory, so
// references to rows held by a caller become invalid.
void SaveLoadList::AddPageIfFull() {
  if (m_pageCount >= kMaxPages || m_fileCount < m_pageCount * kRowsPerPage) return;
  for (int i = 0; i < kRowsPerPage; ++i) {
    Row row;
    row.slot = m_pageCount * kRowsPerPage + i + 1;
    SetRowEmpty(row, false);
    m_rows.push_back(row);
  }
  ++m_pageCount;
}

void SaveLoadList::SaveSlot(int32_t rowIndex) {
  CSaveFiles* files = m_services.files;
  if (!files) return;
  Row& row = m_rows[static_cast<size_t>(rowIndex)];
  // Tested here as well because IDOK reaches SaveOrLoad without the Enabled check.
  if (row.checked) {
    Warn("重要度保護がかかっていますので上書きが出来ません。重要度チェックをはずしてから再度上書きしてください。", "警告！");
    return;
  }
  const int32_t slot = row.slot;
  if (m_services.settings) m_services.settings->lastSaveSlot = slot;
  // The row and the table entry are changed before the file is written, so the old values are kept
  // to undo both.
  const uint32_t colourBefore = row.colour;
  const SaveHeader headerBefore = files->Header(slot);
  row.colour = kSavedColour;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (m_services.localTime) {
    local = m_services.localTime();
  } else {
    local = platform::LocalTime(now);
  }
  // The order matters: WriteSave stores the header buffer, so it has to be filled first. The table
  // then gets the same header for the row.
  files->FillHeaderForSave(local);
  files->Header(slot) = files->HeaderBuffer().header;
  const WriteResult result = files->WriteSave(slot);
  if (result != WriteResult::kWritten) {
    // Nothing was written: the row and the slot's header stay as the file has them.
    row.colour = colourBefore;
    files->Header(slot) = headerBefore;
    ++m_revision;
    // A cancelled overwrite is undone silently; only a real failure shows a message.
    if (result == WriteResult::kFailed) {
      // A full disk says so and what to do; the first line is the box's own text.
      const bool full = files->LastWriteFault() == platform::WriteFault::kNoSpace;
      ShowPersistMessage(m_services.messageBox,
                         full ? "保存に失敗しました\nディスクの空き容量が足りません。空きを作ってから、もう一度お試し下さい。"
                              : "保存に失敗しました",
                         "ERROR", platform::MB_OK | platform::MB_ICONERROR);
    }
    return;
  }
  // Must come before the slot is marked present, otherwise a new file would not be counted.
  // Overwriting leaves the count alone.
  if (!Present(slot)) ++m_fileCount;
  m_present[static_cast<size_t>(slot)] = slot;
  m_damaged[static_cast<size_t>(slot)] = false;
  AddPageIfFull();
  // Looked up again by index, because AddPageIfFull may have moved the rows and left the earlier
  // reference dangling.
  Row& saved = m_rows[static_cast<size_t>(rowIndex)];
  SetRowFromHeader(saved, files->Header(slot), false);
  // The selection moves to the first row without a file.
  for (Row& r : m_rows) r.selected = false;
  // "First" means first in the current sort order. When every row has a file, nothing is selected
  // afterwards.
  for (Row& r : m_rows) {
    if (!Present(r.slot)) {
      r.selected = true;
      ShowSlot(r.slot);
      break;
    }
  }
  // The newly selected row has no file, so there is nothing to delete, colour or comment.
  m_deleteEnabled = m_colourEnabled = m_commentEnabled = m_setCommentEnabled = false;
  ++m_revision;
  if (m_closeAfterSaving) Close();
}

void SaveLoadList::DeleteKey() {
  bool anyProtected = false;
  for (int32_t r : SelectedRows()) anyProtected = anyProtected || m_rows[static_cast<size_t>(r)].checked;
  // Protected rows disable the delete button, but the key still goes through for them so that
  // DeleteSelected can explain the refusal.
  if (m_deleteEnabled || anyProtected) DeleteSelected();
}

void SaveLoadList::DeleteSelected() {
  const std::vector<int32_t> selected = SelectedRows();
  // All rows are checked before the question and before any file is removed, so one protected row
  // stops the whole deletion.
  for (int32_t r : selected) {
    if (m_rows[static_cast<size_t>(r)].checked) {
      Warn("重要度保護がかかっていますので削除が出来ません。\n重要度チェックをはずしてから再度上書きしてください。", "警告！");
      return;
    }
  }
  if (Ask("本当に削除してよろしいですか。", "削除") != platform::IDOK) return;
  CSaveFiles* files = m_services.files;
  for (int32_t r : selected) {
    Row& row = m_rows[static_cast<size_t>(r)];
    SetRowEmpty(row, true);
    // A row without a file is only reset; the file count and the marks must not change for it.
    if (!Present(row.slot) || !files) continue;
    std::error_code ec;
    // The error_code form reports a failure through ec instead of throwing, so the loop goes on to
    // the remaining rows.
    fs::remove(files->SavePath(row.slot), ec);
    if (ec) Log("Save list: File%d.sav cannot be deleted", row.slot);
    m_present[static_cast<size_t>(row.slot)] = -1;
    m_damaged[static_cast<size_t>(row.slot)] = false;
    // Cleared, and the presence mark removed, before ShowSlot runs: it takes the comment from the
    // table and skips the thumbnail of an absent slot, so the preview comes out blank.
    std::memset(files->Header(row.slot).comment, 0, sizeof(SaveHeader::comment));
    ShowSlot(row.slot);
    --m_fileCount;
  }
  m_deleteEnabled = m_colourEnabled = m_setCommentEnabled = m_commentEnabled = false;
  ++m_revision;
}

void SaveLoadList::ColourSelected() {
  uint32_t colour = kWhite;
  // Cancelling the colour dialog leaves the rows and files as they are.
  if (!m_services.chooseColour || !m_services.chooseColour(&colour)) return;
  CSaveFiles* files = m_services.files;
  for (int32_t r : SelectedRows()) {
    Row& row = m_rows[static_cast<size_t>(r)];
    row.colour = colour & 0xFFFFFF;
    if (!files) continue;
    // The table entry is set first because RewriteSaveHeader copies the colour from it. A slot
    // without a file keeps the colour in memory until the next Fill.
    files->Header(row.slot).colour = row.colour;
    if (Present(row.slot)) files->RewriteSaveHeader(row.slot);
  }
  ++m_revision;
}
