// CSaveFiles: writing, reading and rewriting the save files.
#include "persist/save_files.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "app/error_log.h"
#include "graphics/picture_table.h"
#include "persist/read_flags.h"
#include "persist/scramble.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "script/interpreter.h"
#include "state/game_data.h"
#include "state/save_image_limits.h"

namespace fs = std::filesystem;

namespace {

// Zeroes the whole field, then copies at most N - 1 bytes, so the text ends in a NUL and no old
// bytes stay behind it. A longer text is cut: the 18-byte dateText takes 17 bytes.
template <size_t N>
void CopyText(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

}  // namespace

// The year comes first and the other parts are padded to two digits, for example
// "2024/05/06/07:08". Comparing two such texts as strings therefore orders them by time, which the
// list's date sort relies on.
std::string SaveDateText(int year, int month, int day, int hour, int minute) {
  char text[64];
  std::snprintf(text, sizeof text, "%d/%02d/%02d/%02d:%02d", year, month, day, hour, minute);
  return text;
}

CSaveFiles::CSaveFiles() : m_headerBuffer(std::make_unique<SaveHeaderBlock>()) {
  std::memset(m_headerBuffer.get(), 0, sizeof(SaveHeaderBlock));
}

// Slot 12 gives "File12.sav". The slot is not clamped here as Header() does. The save list reads
// the number back from behind the four letters, so both must change together.
fs::path CSaveFiles::SavePath(int32_t slot) const {
  return m_services.folder / ("File" + std::to_string(slot) + ".sav");
}

void CSaveFiles::ClearHeaders() { std::memset(m_headers.data(), 0, sizeof(SaveHeader) * m_headers.size()); }

// Joins the current window's cells into one text. Without game data the comment is empty.
std::string CSaveFiles::DefaultComment() const {
  if (!m_services.data) return {};
  const CGameData& data = *m_services.data;
  const WindowText& text = data.saveImage.windows[data.CurrentWindow()];
  // The stored count bounds the loop over text.cells, so it is held between 0 and kCells first.
  const int32_t count = std::min<int32_t>(std::max<int32_t>(text.cellCount, 0), WindowText::kCells);
  std::string comment;
  // One byte of the field is left for the NUL, which gives 259 bytes of text.
  constexpr size_t kLimit = sizeof(SaveHeader::comment) - 1;
  for (int32_t i = 0; i < count; ++i) {
    const CharCell& cell = text.cells[i];
    // A line feed cell grows to two bytes. Other cells are read with strnlen because a character
    // may fill its cell with no NUL after it. With 258 bytes collected, a two-byte unit would make
    // 260, so the loop ends there.
    std::string unit = cell.ch[0] == '\n' ? std::string("\r\n") : std::string(cell.ch, strnlen(cell.ch, sizeof cell.ch));
    // Whole characters only: a cut never leaves half of a double-byte character behind.
    if (comment.size() + unit.size() > kLimit) break;
    comment += unit;
  }
  return comment;
}

// Run this before WriteSave or WriteSaveTo, which store the buffer's header as they find it. The
// thumbnail is zeroed here too and drawn only when the file is written.
void CSaveFiles::FillHeaderForSave(const std::tm& when) {
  SaveHeaderBlock& block = *m_headerBuffer;
  std::memset(&block, 0, sizeof block);
  SaveHeader& h = block.header;
  // std::tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  h.year = when.tm_year + 1900;
  h.month = when.tm_mon + 1;
  h.day = when.tm_mday;
  h.hour = when.tm_hour;
  h.minute = when.tm_min;
  CopyText(h.dateText, SaveDateText(h.year, h.month, h.day, h.hour, h.minute));
  // In COLORREF order this is red 0xDC, green 0xDC and blue 0xB4.
  h.colour = 0xB4DCDC;
  h.protect = 0;
  if (m_services.data) {
    const SaveImage& image = m_services.data->saveImage;
    CopyText(h.title, std::string_view(image.sceneName, strnlen(image.sceneName, sizeof image.sceneName)));
  }
  CopyText(h.comment, DefaultComment());
}

WriteResult CSaveFiles::WriteSave(int32_t slot) {
  if (!m_services.data) return WriteResult::kFailed;
  const fs::path path = SavePath(slot);
  // Reset before the question, so a cancelled save does not report the fault of an earlier one.
  m_lastFault = platform::WriteFault::kNone;
  std::error_code ec;
  // The error_code form does not throw. If the check itself fails, the file counts as absent and
  // the write is tried without a question.
  if (fs::exists(path, ec)) {
    int32_t answer = ShowPersistMessage(m_services.messageBox, "上書きしてよろしいですか。", "保存",
                                        platform::MB_OKCANCEL | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
    if (answer != platform::IDOK) return WriteResult::kCancelled;
  }
  return WriteSaveTo(path);
}

// Gathers the state into one layout in memory and writes it in a single call. Nothing here asks
// about an existing file.
WriteResult CSaveFiles::WriteSaveTo(const fs::path& path) {
  if (!m_services.data) return WriteResult::kFailed;
  CGameData& data = *m_services.data;
  m_lastFault = platform::WriteFault::kNone;
  platform::makeFolders(m_services.folder);
  // The picture records must be in the state before it is copied into the file image below.
  if (m_services.pictures) m_services.pictures->CopyRecords(data.saveImage.pictures);
  MakeThumbnail(m_headerBuffer->thumbnail);

  auto file = std::make_unique<SaveFileLayout>();
  std::memcpy(&file->head, m_headerBuffer.get(), sizeof(SaveHeaderBlock));
  std::memcpy(&file->data.image, &data.saveImage, sizeof(SaveImage));
  // Cleared in the copy alone: a pointer means nothing to a later run, while the running game
  // still needs its own.
  file->data.image.scriptBuffer = 0;
  data.variables.CopyValues(file->data.values);
  // Scrambles the state block of the copy and leaves the head plain, so the list can read headers
  // and thumbnails without the key.
  Scramble(ScrambleMode::kAdd, m_services.key, reinterpret_cast<uint8_t*>(&file->data), sizeof(SaveDataBlock));
  if (!platform::writeFile(path, file.get(), sizeof(SaveFileLayout), &m_lastFault)) {
    Log("WriteSave: %s cannot be written", path.string().c_str());
    return WriteResult::kFailed;
  }
  // Reached only after a successful write. The outcome of the flag file does not change the
  // result.
  if (m_services.readFlags) m_services.readFlags->SaveReadFlags();
  return WriteResult::kWritten;
}

// Reads just the head, so listing many slots stays cheap. A damaged file still returns 1, because
// it opened and its slot is in use; 0 means it could not be opened.
int32_t CSaveFiles::ReadSaveHeader(const fs::path& path, SaveHeaderBlock& block, bool* damaged) {
  std::memset(&block, 0, sizeof block);
  if (damaged) *damaged = false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // The size is the whole test for damage at this point. A failed tellg gives -1, which differs as
  // well.
  if (size != static_cast<std::streamoff>(sizeof(SaveFileLayout))) {
    if (damaged) *damaged = true;
    return 1;
  }
  in.seekg(0, std::ios::beg);
  if (!in.read(reinterpret_cast<char*>(&block), sizeof block)) {
    std::memset(&block, 0, sizeof block);
    if (damaged) *damaged = true;
  }
  // Texts from the file end inside their fields whatever the file holds; the colour is a
  // 24-bit COLORREF and the protection a flag.
  block.header.colour &= 0xFFFFFF;
  // Any nonzero value becomes 1, since the list tests protect for exactly 1.
  block.header.protect = block.header.protect != 0 ? 1 : 0;
  block.header.dateText[sizeof block.header.dateText - 1] = 0;
  block.header.title[sizeof block.header.title - 1] = 0;
  block.header.comment[sizeof block.header.comment - 1] = 0;
  return 1;
}

LoadResult CSaveFiles::ReadSave(int32_t slot) { return ReadSaveFrom(SavePath(slot)); }

LoadResult CSaveFiles::ReadSaveFrom(const fs::path& path) {
  if (!m_services.data) return LoadResult::kNotOpened;
  std::vector<uint8_t> bytes;
  if (!platform::readFile(path, bytes)) return LoadResult::kNotOpened;
  const std::string name = path.filename().string();
  // Checked before the copy below, which takes sizeof(SaveFileLayout) bytes from the buffer.
  if (bytes.size() != sizeof(SaveFileLayout)) {
    Log("ReadSave: %s has %zu bytes instead of %zu; not loaded", name.c_str(), bytes.size(), sizeof(SaveFileLayout));
    return LoadResult::kDamaged;
  }
  auto file = std::make_unique<SaveFileLayout>();
  std::memcpy(file.get(), bytes.data(), sizeof(SaveFileLayout));
  // Undoes the kAdd pass of WriteSaveTo, so key, start and length must match the ones used there.
  Scramble(ScrambleMode::kSubtract, m_services.key, reinterpret_cast<uint8_t*>(&file->data), sizeof(SaveDataBlock));
  const LoadResult result = RestoreState(file->data, &file->head);
  if (result == LoadResult::kScriptMissing) Log("ReadSave: the script of %s cannot be loaded; not loaded", name.c_str());
  return result;
}

LoadResult CSaveFiles::RestoreState(const SaveDataBlock& block, const SaveHeaderBlock* head) {
  if (!m_services.data) return LoadResult::kNotOpened;
  CGameData& data = *m_services.data;
  // The state as it was, put back if the block's script cannot be loaded: the game goes on
  // where it was instead of running the old script on the new state (the variables are only
  // set once the script has loaded).
  auto before = std::make_unique<SaveImage>(data.saveImage);

  std::memcpy(&data.saveImage, &block.image, sizeof(SaveImage));
  data.saveImage.scriptBuffer = 0;
  ClampSaveImage(data.saveImage);
  // The counter and the script name are copied out before LoadScript is given the state to work
  // on. The counter is set again once the script is in.
  const int32_t pc = data.saveImage.pc;
  char script[sizeof data.saveImage.scriptName];
  std::memcpy(script, data.saveImage.scriptName, sizeof script);
  if (!LoadScript(data, script)) {
    std::memcpy(&data.saveImage, before.get(), sizeof(SaveImage));
    Log("RestoreState: the script %s cannot be loaded", script);
    return LoadResult::kScriptMissing;
  }
  // Past this point the load can no longer fail, so the header buffer changes only together with
  // the state.
  if (head) std::memcpy(m_headerBuffer.get(), head, sizeof(SaveHeaderBlock));
  data.variables.LoadGameValues(block.values);
  data.saveImage.pc = pc;
  // Called after pc is back in place, since the read flags take their position from the loaded
  // state.
  if (m_services.readFlags) m_services.readFlags->OnScriptLoaded(data, script);
  data.pageRead = 1;
  if (m_services.restoreScene) m_services.restoreScene();
  return LoadResult::kLoaded;
}

// Reads the whole file, replaces three header fields from the table and writes everything back.
// Date and title stay as the file has them. Any file of at least 37,224 bytes is accepted, even if
// its state block is incomplete.
int32_t CSaveFiles::RewriteSaveHeader(int32_t slot) {
  const fs::path path = SavePath(slot);
  std::vector<uint8_t> bytes;
  if (!platform::readFile(path, bytes) || bytes.size() < sizeof(SaveHeaderBlock)) {
    // A file too short to hold its header: the change stays in the list only.
    Log("RewriteSaveHeader: %s is damaged; the change is not stored", path.string().c_str());
    ShowPersistMessage(m_services.messageBox,
                       ("データが壊れているため、変更を書き込めませんでした。\n" + path.string()).c_str(), "警告！",
                       platform::MB_OK | platform::MB_ICONWARNING);
    return 0;
  }
  const SaveHeader& entry = Header(slot);
  SaveHeader header;
  std::memcpy(&header, bytes.data(), sizeof header);
  std::memcpy(header.comment, entry.comment, sizeof header.comment);
  header.colour = entry.colour;
  header.protect = entry.protect;
  std::memcpy(bytes.data(), &header, sizeof header);
  platform::WriteFault fault = platform::WriteFault::kNone;
  if (!platform::writeFile(path, bytes.data(), bytes.size(), &fault)) {
    ReportWriteFailure(m_services.messageBox, path, fault);
    return 0;
  }
  return 1;
}
