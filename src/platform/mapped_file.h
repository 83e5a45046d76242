// Internal to the platform layer: a whole file's bytes, mapped read-only where the system maps
// files (only the pages read cost memory), read into memory elsewhere.
#pragma once
#include <cstddef>
#include <string>

namespace platform {

class MappedFile {
 public:
  // Nothing (data() null) when the file cannot be opened, is empty or is 2 GiB or more.
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  void* data() const { return m_data; }
  size_t size() const { return m_size; }

 private:
  void* m_data = nullptr;
  size_t m_size = 0;
};

}  // namespace platform
