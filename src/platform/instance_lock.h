// Single-instance locks: lock files that stand in for named mutexes. A lock belongs to one
// user and one game folder (its device and inode, so every path to the folder is the same
// game), so two different games can run at once but one game cannot run twice.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class InstanceLock {
 public:
  enum class Result {
    kTaken,          // this process holds the lock now
    kHeldElsewhere,  // another process holds it
    kUnavailable,    // no place would take a lock file
  };

  InstanceLock() = default;
  ~InstanceLock() { Release(); }
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Where the lock file of a name and a game folder may be, in the order they are tried:
  // "<name>-<folder identity>.lock" in $XDG_RUNTIME_DIR, then in the per-user data folder
  // ($XDG_DATA_HOME/tsumugi, else ~/.local/share/tsumugi), then
  // "<name>-u<user id>-<folder identity>.lock" in the temporary folder.
  static std::vector<std::filesystem::path> Candidates(const std::string& name, const std::filesystem::path& gameFolder);
  // True when another process holds the lock now, in any of those places. Makes no file.
  static bool IsHeld(const std::string& name, const std::filesystem::path& gameFolder);

  // Takes the lock in the first place that will have its file, unless another process holds
  // it in any place.
  Result Acquire(const std::string& name, const std::filesystem::path& gameFolder);
  // Removes the lock file and lets go of it.
  void Release();
  bool Held() const { return m_fd >= 0; }
  const std::filesystem::path& Path() const { return m_path; }

 private:
  int m_fd = -1;
  std::filesystem::path m_path;
};

}  // namespace platform
