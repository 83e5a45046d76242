// CArchive: reader of the packed archive files (scrambled file table, stored or LZSS members,
// per-archive decode cache). Every reader of game data takes one of these, or none for loose files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "resources/archive_entry.h"
#include "resources/decode_cache.h"

// A member of the table: its entry as stored (the name as packed) and its position in the file table
// (0 for the first entry), which keys the picture-seen flags.
struct ArchiveMember {
  ArchiveEntry entry;
  uint32_t position;
  std::string key;  // the name after lower-casing ASCII letters
};

// How the last read of a member went, beyond its 1/0 result (for tools and diagnostics).
enum class ArchiveReadStatus {
  kOk,
  kMissing,         // no such member, or its stored size is 0
  kFileError,       // the archive file could not be opened or read
  kBufferTooSmall,  // the destination cannot hold the unpacked size
  kOutsideFile,     // the member's bytes lie (partly) past the end of the archive file
  kTruncated,       // compressed bytes ran out before the unpacked size (rest zeroed)
  kImplausible,     // its unpacked size cannot come from its stored bytes (not allocated)
  kTooLarge,        // larger than any member of its kind may be (MemberLimitOf; not allocated)
};

// Why the last Open failed.
enum class ArchiveOpenStatus {
  kOk,
  kMissing,      // the file could not be opened
  kDamaged,      // no header, a table larger than the file, or most members past its end while
                 // the table decodes (they lie end to end: the file is cut short)
  kKeyMismatch,  // the table does not decode with the key: most members' data starts outside
                 // the data area, or has a name without NUL and runs past the end of the file,
                 // and the members do not lie end to end
};

class CArchive {
 public:
  CArchive();
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  // Stores the table key (at most 255 bytes are kept). Always 0.
  int SetKey(std::string_view key);
  // Reads the header and the table of the archive at path; 1 on success, 0 on failure (a missing
  // file shows "<path>ファイルが見当たりません"; a damaged table is logged). Replaces any table.
  // A table whose members mostly cannot be where they say is what a wrong key produces: it is
  // refused (OpenStatus() says kKeyMismatch). A few damaged entries are logged and kept.
  int Open(const std::string& path);
  ArchiveOpenStatus OpenStatus() const { return m_openStatus; }

  // The member of that name (ASCII letters compared without case), or nullptr when absent or
  // its stored size is 0.
  const ArchiveMember* Find(std::string_view name) const;
  // 1 and the unpacked size when the member exists; 0 and size 0 otherwise.
  int GetSize(std::string_view name, uint32_t* size) const;
  // Copies the member's unpacked bytes into destination, which holds capacity bytes (at least
  // the unpacked size, else 0 is returned and nothing is written). 1 on success, 0 otherwise.
  int Read(std::string_view name, void* destination, size_t capacity, ArchiveReadStatus* status = nullptr);
  // GetSize, allocate, Read: the calling pattern of every reader. 1 on success, 0 otherwise.
  // Nothing is allocated for a member whose stored bytes lie outside the file, whose unpacked
  // size its stored bytes cannot give, or which is larger than its kind allows (MemberLimitOf);
  // the log names the archive and the member.
  int ReadAll(std::string_view name, std::vector<uint8_t>& out, ArchiveReadStatus* status = nullptr);
  // Sets the decode cache's limit in bytes (0 turns the cache off).
  void SetCacheLimit(uint32_t bytes);

  bool IsOpen() const { return m_opened != 0; }
  const std::string& Path() const { return m_path; }
  const std::string& Key() const { return m_key; }
  uint32_t Compressed() const { return m_compressed; }
  uint32_t EntryCount() const { return m_entryCount; }
  // Every entry of the file table in file order (also the absent ones with stored size 0).
  const std::vector<ArchiveEntry>& Entries() const { return m_entries; }
  // Reads the member at a table position (for tools: works for duplicate names too), with the
  // checks of ReadAll.
  int ReadAt(uint32_t position, std::vector<uint8_t>& out, ArchiveReadStatus* status = nullptr);
  CDecodeCache& Cache() { return m_cache; }

 private:
  // The checks before allocating: kOk, kOutsideFile, kImplausible or kTooLarge (logged).
  ArchiveReadStatus checkSize(const ArchiveEntry& entry, std::string_view name) const;
  int readMember(const ArchiveEntry& entry, std::string_view key, void* destination, size_t capacity,
                 ArchiveReadStatus* status);

  std::string m_path;
  std::string m_key;
  uint32_t m_compressed = 0;
  uint32_t m_entryCount = 0;
  int32_t m_opened = 0;
  ArchiveOpenStatus m_openStatus = ArchiveOpenStatus::kOk;
  uint64_t m_fileSize = 0;
  std::vector<ArchiveEntry> m_entries;  // file order
  std::vector<ArchiveMember> m_table;   // sorted by key, one member per key (the last entry wins)
  CDecodeCache m_cache;
};

// Reads a whole member of the archive or, with no archive, the loose file of that name (letter
// case ignored) below `folder`. 1 on success, 0 when it is missing or cannot be read.
int ReadResource(CArchive* archive, std::string_view name, std::vector<uint8_t>& out, const std::string& folder = ".");

// The name rule of the archives: ASCII "A"–"Z" become small letters, every other byte (also the
// second byte of a double-byte character) stays.
std::string ArchiveKeyOf(std::string_view name);

// True when most members of the table (those with data and a terminated name) lie end to end
// from dataStart on, as a table read with its own key does, whether or not the file still holds
// them all: what tells a file cut short from a wrong key.
bool MembersChain(const std::vector<ArchiveEntry>& entries, uint64_t dataStart);

// Unscrambles (adds the key, one running index over the whole table) or scrambles (subtracts) a
// file table in place. An empty key leaves it unchanged.
void UnscrambleTable(uint8_t* table, size_t size, std::string_view key);
void ScrambleTable(uint8_t* table, size_t size, std::string_view key);
