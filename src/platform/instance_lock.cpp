// Lock files with flock(2): the kernel drops them when the process ends, however it ends.
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// Hashes the canonical path, so relative spellings and symlinks of one folder give the same 16 hex
// digits. Programs built with another hash would look at other files and miss each other's lock.
std::string FolderIdentity(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::path canon = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
  std::string s = canon.string();
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char buf[17];
  snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// O_CLOEXEC keeps a program started from here from inheriting the descriptor, and with it the
// lock.
int OpenLockFile(const std::filesystem::path& path) { return open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); }

}  // namespace

std::filesystem::path InstanceLock::PathFor(const std::string& name, const std::filesystem::path& gameFolder) {
  const char* runtime = getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  std::filesystem::path dir = runtime && *runtime ? std::filesystem::path(runtime) : std::filesystem::temp_directory_path(ec);
  if (dir.empty()) dir = "/tmp";
  return dir / (name + "-" + FolderIdentity(gameFolder) + ".lock");
}

bool InstanceLock::IsHeld(const std::string& name, const std::filesystem::path& gameFolder) {
  int fd = OpenLockFile(PathFor(name, gameFolder));
  if (fd < 0) return false;
  // flock ties a lock to the open file, so one taken through an InstanceLock in this process shows
  // as held too. Other errors count as not held.
  bool held = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(fd);  // closing drops our probe lock, if we got it
  return held;
}

bool InstanceLock::Acquire(const std::string& name, const std::filesystem::path& gameFolder) {
  // Without this, taking the same lock again would conflict with our own descriptor. A failed
  // attempt therefore leaves no lock held.
  Release();
  int fd = OpenLockFile(PathFor(name, gameFolder));
  if (fd < 0) return false;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  m_fd = fd;
  return true;
}

void InstanceLock::Release() {
  if (m_fd >= 0) {
    flock(m_fd, LOCK_UN);
    close(m_fd);
    // Lets Release run again, as the destructor does.
    m_fd = -1;
  }
}

}  // namespace platform
