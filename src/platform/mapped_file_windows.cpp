// A whole file read into memory (Windows form of the mapped file).
#include <cstdio>
#include <cstdlib>

#include "platform/mapped_file.h"

namespace platform {

MappedFile::MappedFile(const std::string& path) {
  if (path.empty()) return;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    const long n = std::ftell(f);
    // ftell gives -1 on failure, which n > 0 turns away along with an empty file.
    if (n > 0 && n < 0x7FFFFFFF && std::fseek(f, 0, SEEK_SET) == 0) {
      void* p = std::malloc(static_cast<size_t>(n));
      // A short read counts as failure, so m_data is either null or holds all n bytes.
      if (p && std::fread(p, 1, static_cast<size_t>(n), f) == static_cast<size_t>(n)) {
        m_data = p;
        m_size = static_cast<size_t>(n);
      } else {
        // p may be null here when malloc failed; free accepts that.
        std::free(p);
      }
    }
  }
  std::fclose(f);
}

MappedFile::~MappedFile() { std::free(m_data); }

}  // namespace platform
