// Watching a folder tree for changed files (inotify): what the watch mode of tsumugi-debug
// reloads from.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace platform {

class FileWatch {
 public:
  FileWatch() = default;
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  // Watches `root` and every folder below it (hidden ones left out), also folders made later.
  // False when the system refuses (no inotify, or too many watches).
  bool Start(const std::filesystem::path& root);
  // The files written, moved in, made or deleted since the last call, as paths below the root
  // ('/' separated); never blocks. Empty when nothing changed.
  std::vector<std::string> Poll();

 private:
  void add(const std::filesystem::path& folder);
  int m_fd = -1;
  std::filesystem::path m_root;
  std::map<int, std::filesystem::path> m_folders;  // watch descriptor → folder
};

}  // namespace platform
