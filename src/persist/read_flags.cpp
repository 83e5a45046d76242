// The read-text flag table: building, loading (with the rebuild of a stale file), saving,
// lookups and the page-wait rule.
#include "persist/read_flags.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "app/error_log.h"
#include "persist/damaged_file.h"
#include "persist/scramble.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"
#include "resources/archive.h"
#include "state/game_data.h"
#include "state/script_text.h"

namespace {

// Remembers which page waits the player has already passed, one byte for each "<KW>" in the
// archive's scripts. The table is a single byte image laid out like its file: member count, name
// fields, first-flag indexes, then the flags. After Configure, LoadReadFlags adopts the stored
// image or rebuilds it for the current archive. OnScriptLoaded then selects the script's range and
// TestAndMarkPageRead tests and sets flags as pages go by. Names are plain in memory and scrambled
// only in the copy that WriteImage saves.
constexpr size_t kNameSize = ReadFlagTable::kNameSize;

// Copies through memcpy because the indexes may lie at unaligned addresses; the value is in the
// machine's byte order.
uint32_t ReadU32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

void WriteU32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

bool EndsWithCsv(std::string_view name) {
  if (name.size() < 4) return false;
  return ArchiveKeyOf(name.substr(name.size() - 4)) == ".csv";
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ArchiveKeyOf(a) == ArchiveKeyOf(b);
}

}  // namespace

void ReadFlagTable::ShowError(const char* utf8Text, const std::string& caption) const {
  ShowPersistMessage(m_show, utf8Text, caption, platform::MB_OK);
}

void ReadFlagTable::Configure(CArchive* scriptArchive, std::filesystem::path file, std::string key,
                              bool looseFiles) {
  m_archive = scriptArchive;
  m_file = std::move(file);
  m_key = std::move(key);
  m_looseFiles = looseFiles;
}

// Each member takes 36 bytes, its name field and a four-byte index, and whatever follows is flags.
// Two members with 3 and 2 markers make an image of 4 + 72 + 5 = 81 bytes, so the result is 5.
uint32_t ReadFlagTable::FlagCount() const {
  return m_image.empty() ? 0 : static_cast<uint32_t>(m_image.size() - 4 - size_t{36} * m_count);
}

uint32_t ReadFlagTable::First(uint32_t index) const {
  return ReadU32(m_image.data() + 4 + kNameSize * m_count + size_t{4} * index);
}

// A member's range ends where the next begins, and the last one's at the flag count. With indexes
// 0 and 3 and five flags, the ranges are 0–2 and 3–4.
uint32_t ReadFlagTable::End(uint32_t index) const { return index + 1 < m_count ? First(index + 1) : FlagCount(); }

std::string ReadFlagTable::Name(uint32_t index) const {
  if (index >= m_count) return {};
  const char* p = reinterpret_cast<const char*>(m_image.data() + 4 + kNameSize * index);
  return std::string(p, strnlen(p, kNameSize));
}

// Checks the layout before changing any member, so a rejected image leaves the table as it was.
// The sizes are computed in 64 bits, so a huge stored count cannot wrap around and pass.
bool ReadFlagTable::AdoptImage(std::vector<uint8_t> bytes) {
  if (bytes.size() < 4) return false;
  const uint64_t n = ReadU32(bytes.data());
  const uint64_t fixed = 4 + 36 * n;
  if (fixed > bytes.size()) return false;
  const uint64_t flags = bytes.size() - fixed;
  uint64_t previous = 0;
  for (uint64_t i = 0; i < n; ++i) {
    const uint64_t first = ReadU32(bytes.data() + 4 + kNameSize * n + 4 * i);
    // Indexes must start at 0, never fall and stay within the flags; otherwise End minus First
    // could wrap or reach outside the image.
    if (first < previous || first > flags || (i == 0 && first != 0)) return false;
    previous = first;
  }
  // Only the names are scrambled, which is why the indexes could be checked before this step.
  ScrambleFixed(ScrambleMode::kSubtract, m_key, bytes.data() + 4, kNameSize * n);
  m_image = std::move(bytes);
  m_count = static_cast<uint32_t>(n);
  return true;
}

// Scans raw bytes from each '<' to the next '>', lead byte or end. In "<KW>" at offset 0 the scan
// stops at 3, leaving two bytes between, so it counts. Members ending in .csv have no markers, and
// a member that cannot be read is reported and counted as 0.
int32_t ReadFlagTable::CountMarkersInMember(std::string_view name) {
  if (m_looseFiles) return 0;
  if (EndsWithCsv(name)) return 0;
  std::vector<uint8_t> bytes;
  if (!m_archive || !m_archive->ReadAll(name, bytes)) {
    ShowError("既読情報がありません", platform::cp932ToUtf8(name));
    return 0;
  }
  int32_t count = 0;
  size_t i = 0;
  while (i < bytes.size()) {
    if (bytes[i] != '<') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    while (j < bytes.size() && bytes[j] != '>' && !platform::isLeadByte(bytes[j])) ++j;
    // Only a tag closed by '>' counts: "<KW" before a double-byte character or the end of the
    // member is no page wait for the interpreter either, and counting it would shift every
    // later page onto its neighbour's flag.
    if (j < bytes.size() && bytes[j] == '>' && j - (i + 1) == 2 && bytes[i + 1] == 'K' && bytes[i + 2] == 'W') {
      ++count;
    }
    // Resumes at the byte that stopped the scan, which is past the '<', so the loop always
    // advances.
    i = j;
  }
  return count;
}

std::vector<ReadFlagTable::Member> ReadFlagTable::CurrentMembers() {
  std::vector<Member> members;
  if (!m_archive) return members;
  for (const ArchiveEntry& e : m_archive->Entries()) {
    std::string name(e.name, strnlen(e.name, sizeof e.name));
    // The stored name is cut to leave room for a closing zero in its field, while the markers are
    // counted under the full name so that the archive can find the member.
    members.push_back(Member{ArchiveKeyOf(name).substr(0, kNameSize - 1), CountMarkersInMember(name)});
  }
  return members;
}

// The buffer starts zeroed, which both pads the names and marks every page unread. The indexes are
// running sums: marker counts 3, 0 and 2 give 0, 3 and 3.
std::vector<uint8_t> ReadFlagTable::MakeImage(const std::vector<Member>& members) {
  const size_t n = members.size();
  size_t total = 0;
  for (const Member& m : members) total += static_cast<size_t>(m.markers);
  std::vector<uint8_t> image(4 + 36 * n + total, 0);
  WriteU32(image.data(), static_cast<uint32_t>(n));
  uint32_t first = 0;
  for (size_t i = 0; i < n; ++i) {
    std::memcpy(image.data() + 4 + kNameSize * i, members[i].name.data(), members[i].name.size());
    WriteU32(image.data() + 4 + kNameSize * n + 4 * i, first);
    first += static_cast<uint32_t>(members[i].markers);
  }
  return image;
}

int32_t ReadFlagTable::WriteImage() {
  if (m_image.empty()) return 0;
  // Scrambles a copy, because lookups go on using the plain names in m_image.
  std::vector<uint8_t> out = m_image;
  ScrambleFixed(ScrambleMode::kAdd, m_key, out.data() + 4, kNameSize * m_count);
  platform::makeFolders(m_file.parent_path());
  platform::WriteFault fault = platform::WriteFault::kNone;
  if (!platform::writeFile(m_file, out.data(), out.size(), &fault)) {
    ReportWriteFailure(m_show, m_file, fault);
    return 0;
  }
  return 1;
}

int32_t ReadFlagTable::BuildReadFlags() {
  if (m_looseFiles) return 0;
  std::vector<Member> members = CurrentMembers();
  m_image = MakeImage(members);
  m_count = static_cast<uint32_t>(members.size());
  return WriteImage();
}

// A missing file gives a new table and a matching one is adopted whole. A damaged or outdated one
// is replaced by a table for the current archive, with the usable flags carried over, and written
// back at once.
int32_t ReadFlagTable::LoadReadFlags() {
  if (m_looseFiles) return 1;
  std::vector<uint8_t> bytes;
  if (!platform::readFile(m_file, bytes)) {
    BuildReadFlags();
    return 1;
  }
  std::vector<Member> members = CurrentMembers();
  ReadFlagTable stored;
  stored.m_key = m_key;
  // AdoptImage takes its own copy, so the raw bytes are still here for SalvageFlags when it
  // refuses them.
  if (!stored.AdoptImage(bytes)) {
    // Damaged: the file is kept aside, and the flags of every member whose record can still be
    // read whole are taken into a table for the archive as it is.
    m_image = MakeImage(members);
    m_count = static_cast<uint32_t>(members.size());
    const int32_t kept = SalvageFlags(bytes, members);
    Log("LoadReadFlags: %s is damaged; the flags of %d scripts kept", m_file.string().c_str(), kept);
    // The rename happens while the arguments are evaluated, before WriteImage puts the new table
    // at the same path.
    ReportDamagedFile(m_show, m_file, KeepDamagedFile(m_file), "読み取れた既読情報はそのまま使います。");
    WriteImage();
    return 1;
  }
  // The member counts are compared first, so the loop cannot index past the end of members. Order
  // matters too: the same scripts in another order lead to a rebuild.
  bool same = stored.m_count == members.size();
  for (uint32_t i = 0; same && i < stored.m_count; ++i) {
    same = stored.Name(i) == members[i].name &&
           stored.End(i) - stored.First(i) == static_cast<uint32_t>(members[i].markers);
  }
  if (same) {
    m_image = std::move(stored.m_image);
    m_count = stored.m_count;
    return 1;
  }
  // The scripts changed since the file was written: a table for the archive as it is, with the
  // flags of every member that kept its name and its marker count.
  std::map<std::string, uint32_t> old;
  for (uint32_t i = 0; i < stored.m_count; ++i) old.emplace(stored.Name(i), i);
  m_image = MakeImage(members);
  m_count = static_cast<uint32_t>(members.size());
  int32_t kept = 0;
  for (uint32_t i = 0; i < m_count; ++i) {
    auto it = old.find(members[i].name);
    if (it == old.end()) continue;
    const uint32_t from = stored.First(it->second), length = stored.End(it->second) - from;
    // With a different marker count, old flags could fall on the wrong pages, so a script that
    // went from 5 to 6 markers starts unread.
    if (length != static_cast<uint32_t>(members[i].markers) || length == 0) continue;
    std::memcpy(m_image.data() + 4 + 36 * size_t{m_count} + First(i),
                stored.m_image.data() + 4 + 36 * size_t{stored.m_count} + from, length);
    ++kept;
  }
  Log("LoadReadFlags: %s does not match the Script archive; rebuilt, the flags of %d scripts kept",
      m_file.string().c_str(), kept);
  WriteImage();
  return 1;
}

// Expects m_image and m_count to be set up for members already, since it copies straight into that
// table. Returns how many members got their flags back.
int32_t ReadFlagTable::SalvageFlags(const std::vector<uint8_t>& bytes, const std::vector<Member>& members) {
  if (bytes.size() < 4) return 0;
  const uint64_t n = ReadU32(bytes.data());
  const uint64_t fixed = 4 + 36 * n;
  if (fixed > bytes.size()) return 0;  // the names and indices themselves are cut: nothing is sound
  const uint64_t available = bytes.size() - fixed;
  std::vector<uint8_t> names(bytes.begin() + 4, bytes.begin() + static_cast<std::ptrdiff_t>(4 + kNameSize * n));
  ScrambleFixed(ScrambleMode::kSubtract, m_key, names.data(), names.size());
  // Reads an index from the raw bytes, which are not scrambled there. It is widened to 64 bits so
  // that adding a length to a corrupt value cannot wrap.
  const auto first = [&](uint64_t i) { return uint64_t{ReadU32(bytes.data() + 4 + kNameSize * n + 4 * i)}; };
  std::map<std::string, uint64_t> stored;
  for (uint64_t i = 0; i < n; ++i) {
    const char* p = reinterpret_cast<const char*>(names.data() + kNameSize * i);
    stored.emplace(std::string(p, strnlen(p, kNameSize)), i);
  }
  int32_t kept = 0;
  for (uint32_t j = 0; j < m_count; ++j) {
    const uint64_t length = static_cast<uint64_t>(std::max(members[j].markers, 0));
    auto it = stored.find(members[j].name);
    if (length == 0 || it == stored.end()) continue;
    const uint64_t i = it->second, from = first(i);
    // The member's record reads whole: its flags lie in the file and end where the next
    // member's begin (the last member: anywhere inside the file).
    if (from + length > available) continue;
    // A record of 3 flags starting at 5 is accepted only if the next member starts at 8; any other
    // value means one of the indexes or the length is wrong.
    if (i + 1 < n && first(i + 1) != from + length) continue;
    std::memcpy(m_image.data() + 4 + 36 * size_t{m_count} + First(j), bytes.data() + fixed + from, length);
    ++kept;
  }
  return kept;
}

int32_t ReadFlagTable::SaveReadFlags() {
  if (m_looseFiles) return 0;
  return WriteImage();
}

int32_t ReadFlagTable::FindScriptIndex(std::string_view name) {
  if (m_looseFiles) return -1;
  if (m_image.empty()) {
    ShowError("既読情報が設定されていません");
    return 0;
  }
  for (uint32_t i = 0; i < m_count; ++i) {
    if (EqualNoCase(Name(i), name)) return static_cast<int32_t>(i);
  }
  ShowError("既読ファイル名が検索できませんでした");
  return -1;
}

// Counts the markers up to and including statement s, so the first page wait itself gives 1. A
// statement starting with '#' at or before s gives -1.
int32_t ReadFlagTable::MarkerIndex(const ScriptText& text, int32_t s) const {
  if (m_looseFiles) return -1;
  int32_t count = 0;
  for (int32_t i = 0; i <= s && i < text.Count(); ++i) {
    std::string_view t = text.Text(i);
    if (!t.empty() && t[0] == '#') return -1;
    if (t.substr(0, 4) == "<KW>") ++count;
  }
  return count;
}

// Returns whether the flag exists, not whether it is set; the value goes to flag, which may be
// null. An index of -1, as the lookups give for no match, is refused here.
int32_t ReadFlagTable::GetReadFlag(int32_t script, int32_t marker, uint8_t* flag) const {
  if (m_looseFiles) return 0;
  if (m_image.empty()) {
    ShowError("既読情報が設定されていません");
    return 0;
  }
  if (script < 0 || static_cast<uint32_t>(script) >= m_count || marker < 0) return 0;
  const uint32_t first = First(static_cast<uint32_t>(script));
  // Compares with the script's own range, so a marker too many cannot reach the next script's
  // flags.
  if (static_cast<uint32_t>(marker) >= End(static_cast<uint32_t>(script)) - first) return 0;
  if (flag) *flag = m_image[4 + 36 * size_t{m_count} + first + static_cast<uint32_t>(marker)];
  return 1;
}

// GetReadFlag serves as the range check; its value is not used. The change stays in memory until
// the image is written.
int32_t ReadFlagTable::SetReadFlag(int32_t script, int32_t marker, uint8_t value) {
  uint8_t current = 0;
  if (!GetReadFlag(script, marker, &current)) return 0;
  m_image[4 + 36 * size_t{m_count} + First(static_cast<uint32_t>(script)) + static_cast<uint32_t>(marker)] = value;
  return 1;
}

// Stores one running count per statement, so a page wait needs no rescan. The texts "A", "<KW>",
// "B", "<KW>" give 0, 1, 1, 2, and entries from a '#' statement onward stay -1.
void ReadFlagTable::IndexMarkers(const ScriptText& text) {
  m_markerIndex.assign(static_cast<size_t>(text.Count()), -1);
  int32_t count = 0;
  for (int32_t i = 0; i < text.Count(); ++i) {
    std::string_view t = text.Text(i);
    if (!t.empty() && t[0] == '#') break;
    if (t.substr(0, 4) == "<KW>") ++count;
    m_markerIndex[static_cast<size_t>(i)] = count;
  }
}

void ReadFlagTable::OnScriptLoaded(CGameData& data, const char* name) {
  // Must come before readMarker is set below, which takes its start from the new index.
  IndexMarkers(data.scriptText);
  data.readFileIndex = FindScriptIndex(name ? name : "");
  data.readMarker = m_markerIndex.empty() ? -1 : m_markerIndex[0];
  if (m_looseFiles) data.readMarker = -1;
}

// Returns 1 if the page was read before; on the first visit it returns 0 and sets the flag, so the
// next visit returns 1.
int32_t ReadFlagTable::TestAndMarkPageRead(CGameData& data) {
  if (m_looseFiles || m_image.empty()) return 0;
  // The page wait just parsed is the statement before the program counter. Its flag is the
  // number of markers before it, so a member's markers use its own range 0 … count − 1.
  const int32_t s = data.saveImage.pc - 1;
  if (s < 0 || static_cast<size_t>(s) >= m_markerIndex.size()) return 0;
  std::string_view t = data.scriptText.Text(s);
  if (t.substr(0, 4) != "<KW>" || m_markerIndex[static_cast<size_t>(s)] < 0) return 0;
  // The count includes this marker, so the second "<KW>" has count 2 and uses flag 1.
  data.readMarker = m_markerIndex[static_cast<size_t>(s)] - 1;
  uint8_t flag = 0;
  int32_t read = 0;
  if (GetReadFlag(data.readFileIndex, data.readMarker, &flag)) {
    read = flag == 1 ? 1 : 0;
    if (!read) SetReadFlag(data.readFileIndex, data.readMarker, 1);
  }
  // Steps past this marker, bringing readMarker back to the count that includes it.
  ++data.readMarker;
  return read;
}
