// Watching a folder tree for changed files (inotify on Linux; on Windows a comparison of the
// files' times at each poll): what the watch mode of tsumugi-debug reloads from.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class FileWatch {
 public:
  FileWatch();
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
  struct State;  // the system's own form of the watch
  std::unique_ptr<State> m_state;
};

}  // namespace platform
