// Single-instance locks, the Windows form: a lock file in %LOCALAPPDATA%\Tsumugi\locks opened
// without sharing, so a second open fails while the first holder lives; the system closes it
// when the process ends, however it ends. The game folder is known by its volume and file index.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/instance_lock.h"

namespace platform {
namespace {

std::string FolderIdentity(const std::filesystem::path& folder) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
  HANDLE h = CreateFileW(absolute.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = h != INVALID_HANDLE_VALUE && GetFileInformationByHandle(h, &info);
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  char buf[40];
  if (known) {
    snprintf(buf, sizeof buf, "%08lx-%08lx%08lx", static_cast<unsigned long>(info.dwVolumeSerialNumber),
             static_cast<unsigned long>(info.nFileIndexHigh), static_cast<unsigned long>(info.nFileIndexLow));
    return buf;
  }
  uint64_t hash = 1469598103934665603ull;  // FNV-1a of the path, when the folder cannot be opened
  for (unsigned char c : absolute.generic_string()) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash));
  return buf;
}

std::filesystem::path LockFolder() {
  std::error_code ec;
  const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
  std::filesystem::path dir = local && *local ? std::filesystem::path(local) / "Tsumugi" / "locks"
                                              : std::filesystem::temp_directory_path(ec) / "Tsumugi";
  std::filesystem::create_directories(dir, ec);
  return dir;
}

int OpenExclusive(const std::filesystem::path& path) {
  int fd = -1;
  if (_wsopen_s(&fd, path.c_str(), _O_RDWR | _O_CREAT | _O_BINARY | _O_NOINHERIT, _SH_DENYRW, _S_IREAD | _S_IWRITE) != 0)
    return -1;
  return fd;
}

}  // namespace

std::vector<std::filesystem::path> InstanceLock::Candidates(const std::string& name,
                                                            const std::filesystem::path& gameFolder) {
  return {LockFolder() / (name + "-" + FolderIdentity(gameFolder) + ".lock")};
}

bool InstanceLock::IsHeld(const std::string& name, const std::filesystem::path& gameFolder) {
  for (const std::filesystem::path& path : Candidates(name, gameFolder)) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) continue;
    const int fd = OpenExclusive(path);
    if (fd < 0 && errno == EACCES) return true;
    if (fd >= 0) _close(fd);
  }
  return false;
}

InstanceLock::Result InstanceLock::Acquire(const std::string& name, const std::filesystem::path& gameFolder) {
  Release();
  for (const std::filesystem::path& path : Candidates(name, gameFolder)) {
    m_fd = OpenExclusive(path);
    if (m_fd >= 0) {
      m_path = path;
      return Result::kTaken;
    }
    if (errno == EACCES) return Result::kHeldElsewhere;
  }
  return Result::kUnavailable;
}

void InstanceLock::Release() {
  if (m_fd < 0) return;
  _close(m_fd);
  m_fd = -1;
  std::error_code ec;
  std::filesystem::remove(m_path, ec);  // a holder that came meanwhile keeps its open file
  m_path.clear();
}

}  // namespace platform
