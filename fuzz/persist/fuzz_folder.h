// The temporary folder of a fuzz target that reads files: made on first use, removed when the
// process ends.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

inline const std::filesystem::path& FuzzFolder(const char* name) {
  static struct Folder {
    std::filesystem::path path;
    explicit Folder(const char* n)
        : path(std::filesystem::temp_directory_path() / ("tsumugi-fuzz-" + std::string(n) + "-" + std::to_string(::getpid()))) {
      std::error_code ec;
      std::filesystem::create_directories(path, ec);
    }
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  } folder(name);
  return folder.path;
}
