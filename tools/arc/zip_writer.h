// A zip archive (deflated members, the central directory at the end) written from files on disk
// or bytes in memory, as Windows' own Explorer opens it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

class ZipWriter {
 public:
  ZipWriter() = default;
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // Starts the archive in a temporary file beside `path`; Finish renames it there.
  bool Open(const std::filesystem::path& path);
  // Adds a member; `name` is its path inside the archive ('/'-separated).
  bool AddBytes(const std::string& name, const std::vector<uint8_t>& bytes);
  bool AddFile(const std::string& name, const std::filesystem::path& source);
  // Writes the central directory, flushes the file to the disk and renames it into place.
  bool Finish();
  const std::string& Error() const { return m_error; }

 private:
  struct Entry {
    std::string name;
    uint32_t crc = 0, packed = 0, size = 0, offset = 0;
    uint16_t method = 0;
  };
  bool write(const void* data, size_t size);
  bool fail(const std::string& why);

  std::FILE* m_file = nullptr;
  std::filesystem::path m_path, m_temp;
  std::vector<Entry> m_entries;
  uint64_t m_offset = 0;
  std::string m_error;
};
