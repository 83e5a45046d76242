// A gzip-compressed POSIX tar archive written from files on disk or bytes in memory.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class TarGzWriter {
 public:
  TarGzWriter();
  ~TarGzWriter();
  TarGzWriter(const TarGzWriter&) = delete;
  TarGzWriter& operator=(const TarGzWriter&) = delete;

  // Starts the archive in a temporary file beside `path`; Finish renames it there.
  bool Open(const std::filesystem::path& path);
  // Adds a folder entry and a file entry; `name` is the path inside the archive ('/'-separated,
  // at most 255 bytes), `mode` the permission bits.
  bool AddFolder(const std::string& name, uint32_t mode = 0755);
  bool AddBytes(const std::string& name, const std::vector<uint8_t>& bytes, uint32_t mode = 0644);
  bool AddFile(const std::string& name, const std::filesystem::path& source, uint32_t mode = 0644);
  // Writes the end of the archive, flushes it to the disk and renames it into place.
  bool Finish();
  // Why the last call failed.
  const std::string& Error() const { return m_error; }

 private:
  bool header(const std::string& name, uint64_t size, uint32_t mode, char type);
  bool write(const void* data, size_t size);
  bool fail(const std::string& why);

  struct Stream;
  std::unique_ptr<Stream> m_stream;
  std::filesystem::path m_path, m_temp;
  std::string m_error;
};
