// CArchive: opening (header, scrambled table, name keys), lookup and reading of members.
#include "resources/archive.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "app/error_log.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "resources/lzss.h"
#include "resources/member_limits.h"
#include "resources/message_sink.h"

namespace {

// Reads named members out of an archive file. CArchive::Open loads the entry table, undoes its
// scrambling with the key given earlier to SetKey, decides whether the result is believable, and
// builds m_table, an index sorted by lower-case name, beside m_entries, which keeps the file's
// order. Read and ReadAll look a name up in the index, ReadAt takes a table position, and all
// three end in readMember, which copies or decompresses the data. No file handle is kept between
// calls: each read opens the path again.
struct FileCloser {
  // unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
  // fclose.
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens the archive for reading; a missing file gets the player's message.
File openArchiveFile(const std::string& path) {
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) {
    static const std::string missing = platform::sjis("ファイルが見当たりません");
    ShowResourceMessage(path + missing + "\n", "", false);
  }
  return f;
}

// Failure gives 0, the same as an empty file, so callers' size checks reject both. The file
// position is left at the end; readAt seeks for itself.
uint64_t fileSizeOf(std::FILE* f) {
  if (fseeko(f, 0, SEEK_END) != 0) return 0;
  off_t size = ftello(f);
  return size < 0 ? 0 : uint64_t(size);
}

// A short read counts as failure, though part of `out` may already be overwritten.
bool readAt(std::FILE* f, uint64_t offset, void* out, size_t size) {
  if (fseeko(f, off_t(offset), SEEK_SET) != 0) return false;
  return std::fread(out, 1, size, f) == size;
}

void setStatus(ArchiveReadStatus* status, ArchiveReadStatus value) {
  if (status) *status = value;
}

}  // namespace

// Tells a cut or damaged file from a wrong key by counting members that start exactly where the
// data before them ends. With dataStart 100 and members at 100 (50 bytes), 150 (30 bytes) and 200
// (10 bytes), the first two link and the third leaves a gap at 180: 2 * 2 > 3, so the table
// chains.
bool MembersChain(const std::vector<ArchiveEntry>& entries, uint64_t dataStart) {
  std::vector<std::pair<uint64_t, uint64_t>> spans;  // offset, end of the members with data
  for (const ArchiveEntry& e : entries)
    if (e.storedSize && strnlen(e.name, sizeof e.name) < sizeof e.name)
      spans.emplace_back(e.offset, uint64_t(e.offset) + e.storedSize);
  // Members with unterminated names are counted here although they were left out of `spans`, so
  // they weigh against the chain.
  size_t present = 0;
  for (const ArchiveEntry& e : entries) present += e.storedSize != 0;
  if (present == 0) return false;
  std::sort(spans.begin(), spans.end());
  size_t linked = 0;
  uint64_t end = dataStart;
  for (const auto& [offset, stop] : spans) {
    linked += offset == end;
    // The maximum keeps `end` from moving back when a member lies inside the span of an earlier
    // one.
    end = std::max(end, stop);
  }
  return linked * 2 > present;
}

// The folder is used only when there is no archive at all; a member missing from a given archive
// is not looked for among loose files.
int ReadResource(CArchive* archive, std::string_view name, std::vector<uint8_t>& out, const std::string& folder) {
  if (archive) return archive->ReadAll(name, out);
  auto path = platform::findPath(folder, name);
  return path && platform::readFile(*path, out) ? 1 : 0;
}

// Only the bytes A to Z change, whatever the locale. The index and the lookups must both use this
// function, or names would no longer meet in the binary search.
std::string ArchiveKeyOf(std::string_view name) {
  std::string key(name);
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = char(c + ('a' - 'A'));
  return key;
}

// Adds the key bytes modulo 256: 0xF0 with key byte 0x20 becomes 0x10. The key repeats over the
// table as one run and does not start again at each entry. An empty key leaves the table
// unchanged.
void UnscrambleTable(uint8_t* table, size_t size, std::string_view key) {
  if (key.empty()) return;
  for (size_t i = 0, k = 0; i < size; ++i) {
    table[i] = uint8_t(table[i] + uint8_t(key[k]));
    if (++k == key.size()) k = 0;
  }
}

// The exact inverse of UnscrambleTable: 0x10 minus 0x20 wraps round to 0xF0.
void ScrambleTable(uint8_t* table, size_t size, std::string_view key) {
  if (key.empty()) return;
  for (size_t i = 0, k = 0; i < size; ++i) {
    table[i] = uint8_t(table[i] - uint8_t(key[k]));
    if (++k == key.size()) k = 0;
  }
}

CArchive::CArchive() = default;
CArchive::~CArchive() = default;

// Bytes of the key after the first 255 are dropped. The key is applied while Open reads the table,
// so a new one has no effect on an archive already open.
int CArchive::SetKey(std::string_view key) {
  m_key = std::string(key.substr(0, 255));
  return 0;
}

int CArchive::Open(const std::string& path) {
  m_openStatus = ArchiveOpenStatus::kMissing;
  File f = openArchiveFile(path);
  // Returning before anything is cleared leaves the table and path of an archive opened earlier in
  // use; later failures leave no members.
  if (!f) return 0;
  m_table.clear();
  m_entries.clear();
  m_cache.Clear();  // cached bytes belong to the table they were read through
  m_opened = 0;
  m_openStatus = ArchiveOpenStatus::kDamaged;

  uint64_t size = fileSizeOf(f.get());
  ArchiveHeader header{};
  if (size < sizeof header || !readAt(f.get(), 0, &header, sizeof header)) {
    Log("CArchive::Open %s: no archive header", path.c_str());
    return 0;
  }
  // The product is formed in 64 bits, since a large count would overflow 32. The subtraction below
  // cannot wrap because the file is known to hold a header, and the check keeps a false count from
  // causing a huge allocation.
  uint64_t tableBytes = uint64_t(header.count) * kArchiveEntrySize;
  if (tableBytes > size - sizeof header) {
    Log("CArchive::Open %s: table of %u entries is larger than the file", path.c_str(), header.count);
    return 0;
  }
  // The table is read straight into the vector, which relies on ArchiveEntry having the layout and
  // size of an entry in the file.
  m_entries.resize(header.count);
  if (tableBytes && !readAt(f.get(), sizeof header, m_entries.data(), size_t(tableBytes))) {
    Log("CArchive::Open %s: table could not be read", path.c_str());
    m_entries.clear();
    return 0;
  }
  UnscrambleTable(reinterpret_cast<uint8_t*>(m_entries.data()), size_t(tableBytes), m_key);

  m_table.reserve(header.count);
  // A member whose data starts inside the header or the table, or at or past the end of the
  // file, or whose name has no NUL and whose data runs past the end, cannot be read; most of
  // them so make the archive unusable.
  const uint64_t dataStart = sizeof header + tableBytes;
  uint32_t unterminated = 0, outside = 0, undecodable = 0, present = 0;
  for (uint32_t i = 0; i < header.count; ++i) {
    const ArchiveEntry& e = m_entries[i];
    size_t nameLength = strnlen(e.name, sizeof e.name);
    bool noNul = nameLength == sizeof e.name;
    bool past = e.storedSize && uint64_t(e.offset) + e.storedSize > size;
    unterminated += noNul;
    outside += past;
    if (e.storedSize) {
      ++present;
      // A member with a proper name that starts inside the file but runs past its end is not
      // counted, so an archive that lost its tail can still open for the members that remain.
      undecodable += e.offset < dataStart || e.offset >= size || (noNul && past);
    }
    m_table.push_back(ArchiveMember{e, i, ArchiveKeyOf(std::string_view(e.name, nameLength))});
  }
  if (unterminated) Log("CArchive::Open %s: %u names without NUL (cut at 32 bytes)", path.c_str(), unterminated);
  if (outside) Log("CArchive::Open %s: %u members reach past the end of the file", path.c_str(), outside);
  // More than half must fail: with 10 members holding data, 5 bad ones are accepted and 6 are not.
  // A table without data gives 0 > 0 and opens.
  if (undecodable * 2 > present) {
    // A table read with its own key lays its members end to end after itself; a file cut short
    // keeps that chain, only its end lies past the file. A wrong key turns every byte of the
    // table: names lose their NUL and offsets point anywhere.
    const bool chained = MembersChain(m_entries, dataStart);
    Log("CArchive::Open %s: %s (%u of %u members cannot be read)", path.c_str(),
        chained ? "the file is cut short or damaged" : "the table does not decode with its key", undecodable, present);
    m_table.clear();
    m_entries.clear();
    m_openStatus = chained ? ArchiveOpenStatus::kDamaged : ArchiveOpenStatus::kKeyMismatch;
    return 0;
  }

  // One member per key; a later entry of the same name replaces an earlier one.
  std::stable_sort(m_table.begin(), m_table.end(),
                   [](const ArchiveMember& a, const ArchiveMember& b) { return a.key < b.key; });
  // Packs the index in place; `kept` is the number of finished rows. For keys a, b, b, c the
  // second b overwrites row 1 and c moves to row 2, leaving 3 rows. The sort must be stable, so
  // that the last of equal keys is also the later one in the file.
  size_t kept = 0;
  for (size_t i = 0; i < m_table.size(); ++i) {
    if (kept && m_table[kept - 1].key == m_table[i].key)
      m_table[kept - 1] = std::move(m_table[i]);
    else if (kept++ != i)
      m_table[kept - 1] = std::move(m_table[i]);
  }
  m_table.resize(kept);

  m_compressed = header.compressed;
  // This is the header's count, with duplicates and empty entries, so it can exceed the size of
  // m_table.
  m_entryCount = header.count;
  m_fileSize = size;
  m_path = path;
  m_opened = 1;
  m_openStatus = ArchiveOpenStatus::kOk;
  return 1;
}

// The pointer leads into m_table and is valid until the next Open. An entry without stored bytes
// counts as missing, and since the later duplicate wins, an empty one hides an earlier member of
// the same name.
const ArchiveMember* CArchive::Find(std::string_view name) const {
  std::string key = ArchiveKeyOf(name);
  auto it = std::lower_bound(m_table.begin(), m_table.end(), key,
                             [](const ArchiveMember& m, const std::string& k) { return m.key < k; });
  if (it == m_table.end() || it->key != key || it->entry.storedSize == 0) return nullptr;
  return &*it;
}

// Reports the size the table claims, without the checks ReadAll makes; a missing member sets it to
// 0.
int CArchive::GetSize(std::string_view name, uint32_t* size) const {
  const ArchiveMember* m = Find(name);
  if (size) *size = m ? m->entry.unpackedSize : 0;
  return m ? 1 : 0;
}

int CArchive::Read(std::string_view name, void* destination, size_t capacity, ArchiveReadStatus* status) {
  const ArchiveMember* m = Find(name);
  if (!m) {
    setStatus(status, ArchiveReadStatus::kMissing);
    return 0;
  }
  return readMember(m->entry, m->key, destination, capacity, status);
}

// Runs before the output is allocated, so that a damaged entry cannot demand memory its data could
// never fill.
ArchiveReadStatus CArchive::checkSize(const ArchiveEntry& e, std::string_view name) const {
  const std::string archive = std::filesystem::path(m_path).filename().string();
  if (uint64_t(e.offset) + e.storedSize > m_fileSize) {
    Log("CArchive::Read %s: %.*s: its %u stored bytes at %u lie past the end of the file (%llu bytes)", archive.c_str(),
        int(name.size()), name.data(), e.storedSize, e.offset, static_cast<unsigned long long>(m_fileSize));
    return ArchiveReadStatus::kOutsideFile;
  }
  // LZSS turns at most 2 stored bytes into 18; a member stored as is cannot be larger than the
  // file that holds it.
  const bool plausible = m_compressed ? uint64_t(e.unpackedSize) <= uint64_t(e.storedSize) * 9 + 18
                                      : uint64_t(e.unpackedSize) <= m_fileSize;
  // For 100 stored bytes a compressed member may claim up to 100 * 9 + 18 = 918 bytes; 919 is
  // refused.
  if (!plausible) {
    Log("CArchive::Read %s: %.*s: an unpacked size of %u bytes cannot come from %u stored bytes", archive.c_str(),
        int(name.size()), name.data(), e.unpackedSize, e.storedSize);
    return ArchiveReadStatus::kImplausible;
  }
  const MemberLimit limit = MemberLimitOf(name);
  if (e.unpackedSize > limit.bytes) {
    Log("CArchive::Read %s: %.*s: %u bytes, more than a %s may have (%u)", archive.c_str(), int(name.size()),
        name.data(), e.unpackedSize, limit.kind, limit.bytes);
    return ArchiveReadStatus::kTooLarge;
  }
  return ArchiveReadStatus::kOk;
}

// `out` keeps its old contents when the member is missing or fails the size check; if reading
// fails later it has already been resized.
int CArchive::ReadAll(std::string_view name, std::vector<uint8_t>& out, ArchiveReadStatus* status) {
  const ArchiveMember* m = Find(name);
  if (!m) {
    setStatus(status, ArchiveReadStatus::kMissing);
    return 0;
  }
  // The name as stored in the entry, not the lower-case key, goes to the limit lookup and the log.
  // strnlen bounds it, since a name may fill its field without a NUL.
  std::string_view stored(m->entry.name, strnlen(m->entry.name, sizeof m->entry.name));
  if (ArchiveReadStatus check = checkSize(m->entry, stored); check != ArchiveReadStatus::kOk) {
    setStatus(status, check);
    return 0;
  }
  out.resize(m->entry.unpackedSize);
  return readMember(m->entry, m->key, out.data(), out.size(), status);
}

// `position` counts in the file's own table order, not in the sorted index.
int CArchive::ReadAt(uint32_t position, std::vector<uint8_t>& out, ArchiveReadStatus* status) {
  if (position >= m_entries.size() || m_entries[position].storedSize == 0) {
    setStatus(status, ArchiveReadStatus::kMissing);
    return 0;
  }
  const ArchiveEntry& e = m_entries[position];
  std::string_view stored(e.name, strnlen(e.name, sizeof e.name));
  if (ArchiveReadStatus check = checkSize(e, stored); check != ArchiveReadStatus::kOk) {
    setStatus(status, check);
    return 0;
  }
  out.resize(e.unpackedSize);
  return readMember(e, ArchiveKeyOf(stored), out.data(), out.size(), status);
}

void CArchive::SetCacheLimit(uint32_t bytes) { m_cache.SetLimit(bytes); }

// Returns 1 for a truncated member too, with the rest of the buffer zeroed, so a caller that cares
// must look at the status.
int CArchive::readMember(const ArchiveEntry& e, std::string_view key, void* destination, size_t capacity,
                         ArchiveReadStatus* status) {
  if (capacity < e.unpackedSize) {
    Log("CArchive::Read %.*s: buffer of %zu bytes for %u", int(key.size()), key.data(), capacity, e.unpackedSize);
    setStatus(status, ArchiveReadStatus::kBufferTooSmall);
    return 0;
  }
  File f = openArchiveFile(m_path);
  if (!f) {
    setStatus(status, ArchiveReadStatus::kFileError);
    return 0;
  }
  uint64_t size = fileSizeOf(f.get());
  // Checked against the file as it is now: it may have changed since Open, and Read arrives here
  // without checkSize. It also bounds the buffer for the stored bytes by the file's size.
  if (uint64_t(e.offset) + e.storedSize > size) {
    Log("CArchive::Read %.*s: member lies past the end of %s", int(key.size()), key.data(), m_path.c_str());
    setStatus(status, ArchiveReadStatus::kOutsideFile);
    return 0;
  }
  auto* out = static_cast<uint8_t*>(destination);
  if (!m_compressed) {
    // Stored as is: the stored bytes are the member (never more than the unpacked size).
    uint32_t n = std::min(e.storedSize, e.unpackedSize);
    if (!readAt(f.get(), e.offset, out, n)) {
      setStatus(status, ArchiveReadStatus::kFileError);
      return 0;
    }
    // With 100 stored bytes for 120 unpacked, the last 20 bytes are cleared, so the caller never
    // sees what its buffer held before.
    if (n < e.unpackedSize) {
      std::memset(out + n, 0, e.unpackedSize - n);
      Log("CArchive::Read %.*s: %u stored bytes for %u (rest zeroed)", int(key.size()), key.data(), n,
          e.unpackedSize);
      setStatus(status, ArchiveReadStatus::kTruncated);
      return 1;
    }
    setStatus(status, ArchiveReadStatus::kOk);
    return 1;
  }
  // A member decoded before comes from the cache without reading its stored bytes again.
  if (m_cache.Lookup(key, out, e.unpackedSize)) {
    setStatus(status, ArchiveReadStatus::kOk);
    return 1;
  }
  std::vector<uint8_t> stored(e.storedSize);
  if (!readAt(f.get(), e.offset, stored.data(), stored.size())) {
    setStatus(status, ArchiveReadStatus::kFileError);
    return 0;
  }
  // All the stored bytes are in memory now, so the file is closed before the decoding starts.
  f.reset();
  LzssResult r = LzssDecode(stored.data(), stored.size(), out, e.unpackedSize);
  if (r.truncated) {
    Log("CArchive::Read %.*s: compressed data ends after %zu of %u bytes (rest zeroed)", int(key.size()),
        key.data(), r.produced, e.unpackedSize);
    setStatus(status, ArchiveReadStatus::kTruncated);
  } else {
    setStatus(status, ArchiveReadStatus::kOk);
  }
  m_cache.Offer(key, out, e.unpackedSize);
  return 1;
}
