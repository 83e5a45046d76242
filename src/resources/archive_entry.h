// The on-disk layout of a packed archive: the 8-byte header and the 44-byte table entries.
#pragma once
#include <cstddef>
#include <cstdint>

// Archive header: entry count and the compressed flag (0 = stored, anything else = LZSS).
struct ArchiveHeader {
  uint32_t count;
  uint32_t compressed;
};
static_assert(sizeof(ArchiveHeader) == 8);

// One entry of the file table as stored (after unscrambling). Little-endian.
struct ArchiveEntry {
  char name[32];          // CP932, NUL-terminated, zero-padded
  uint32_t unpackedSize;  // size after decompression (= stored size when not compressed)
  uint32_t storedSize;    // bytes at the offset; 0 means the member is absent
  uint32_t offset;        // from the start of the archive file
};
static_assert(sizeof(ArchiveEntry) == 44);
static_assert(offsetof(ArchiveEntry, unpackedSize) == 32);
static_assert(offsetof(ArchiveEntry, storedSize) == 36);
static_assert(offsetof(ArchiveEntry, offset) == 40);

constexpr size_t kArchiveHeaderSize = sizeof(ArchiveHeader);
constexpr size_t kArchiveEntrySize = sizeof(ArchiveEntry);
