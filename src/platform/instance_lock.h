// Single-instance locks: lock files that stand in for named mutexes. A lock belongs to one
// game folder, so two different games can run at once but one game cannot run twice.
#pragma once
#include <filesystem>
#include <string>

namespace platform {

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock() { Release(); }
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // The lock file of a name and a game folder: "<name>-<folder identity>.lock" in
  // $XDG_RUNTIME_DIR, else the temporary folder.
  static std::filesystem::path PathFor(const std::string& name, const std::filesystem::path& gameFolder);
  // True when another process holds the lock now.
  static bool IsHeld(const std::string& name, const std::filesystem::path& gameFolder);

  // Takes the lock; false when another process holds it or the file cannot be made.
  bool Acquire(const std::string& name, const std::filesystem::path& gameFolder);
  void Release();
  bool Held() const { return m_fd >= 0; }

 private:
  int m_fd = -1;
};

}  // namespace platform
