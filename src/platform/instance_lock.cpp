// Lock files with flock(2): the kernel drops them when the process ends, however it ends; the
// holder removes its file when it lets go.
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace fs = std::filesystem;
namespace {

// The folder's device and inode: a bind mount or a symbolic link leads to the same game. A
// folder that cannot be examined is named by a hash of its absolute path instead.
std::string FolderIdentity(const fs::path& folder) {
  char buf[48];
  struct stat st {};
  if (stat(folder.c_str(), &st) == 0) {
    snprintf(buf, sizeof buf, "%llx-%llx", static_cast<unsigned long long>(st.st_dev),
             static_cast<unsigned long long>(st.st_ino));
    return buf;
  }
  std::error_code ec;
  std::string s = fs::absolute(folder, ec).lexically_normal().string();
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  snprintf(buf, sizeof buf, "p%016llx", static_cast<unsigned long long>(h));
  return buf;
}

const char* Env(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

fs::path UserDataBase() {
  if (const char* xdg = Env("XDG_DATA_HOME")) return fs::path(xdg) / "tsumugi";
  if (const char* home = Env("HOME")) return fs::path(home) / ".local" / "share" / "tsumugi";
  return {};
}

bool SameFile(int fd, const fs::path& path) {
  struct stat a {}, b {};
  return fstat(fd, &a) == 0 && stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::vector<fs::path> InstanceLock::Candidates(const std::string& name, const fs::path& gameFolder) {
  const std::string file = name + "-" + FolderIdentity(gameFolder) + ".lock";
  std::vector<fs::path> places;
  if (const char* runtime = Env("XDG_RUNTIME_DIR")) places.push_back(fs::path(runtime) / file);
  if (fs::path data = UserDataBase(); !data.empty()) places.push_back(data / file);
  std::error_code ec;
  fs::path temp = fs::temp_directory_path(ec);
  if (!ec && !temp.empty()) {
    // The temporary folder is shared: another user's lock of the same name must not stand in
    // the way (and cannot be opened).
    places.push_back(temp / (name + "-u" + std::to_string(getuid()) + "-" + FolderIdentity(gameFolder) + ".lock"));
  }
  return places;
}

bool InstanceLock::IsHeld(const std::string& name, const fs::path& gameFolder) {
  for (const fs::path& path : Candidates(name, gameFolder)) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);  // closing drops our probe lock, if we got it
    if (held) return true;
  }
  return false;
}

InstanceLock::Result InstanceLock::Acquire(const std::string& name, const fs::path& gameFolder) {
  Release();
  // A copy started with other surroundings (no XDG_RUNTIME_DIR, say) took its lock elsewhere.
  if (IsHeld(name, gameFolder)) return Result::kHeldElsewhere;
  const fs::path data = UserDataBase();
  for (const fs::path& path : Candidates(name, gameFolder)) {
    // The per-user data folder is made when missing; the runtime and temporary folders are not.
    std::error_code ec;
    if (!data.empty() && path.parent_path() == data) fs::create_directories(data, ec);
    for (int attempt = 0; attempt < 4; ++attempt) {
      int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
      if (fd < 0) break;  // the next place
      if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        close(fd);
        if (busy) return Result::kHeldElsewhere;
        break;
      }
      // The last holder removes its file as it lets go: the lock counts only on the file the
      // path still names.
      if (SameFile(fd, path)) {
        m_fd = fd;
        m_path = path;
        return Result::kTaken;
      }
      close(fd);
    }
  }
  return Result::kUnavailable;
}

void InstanceLock::Release() {
  if (m_fd < 0) return;
  // Removed while still held, so that whoever opened it meanwhile sees it gone (above).
  unlink(m_path.c_str());
  flock(m_fd, LOCK_UN);
  close(m_fd);
  m_fd = -1;
  m_path.clear();
}

}  // namespace platform
