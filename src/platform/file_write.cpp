// Durable whole-file writes: a temporary file, fsync, rename, fsync of the folder.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_system.h"
#include "platform/host.h"

namespace platform {
namespace {

// Flushes a folder's entries (the rename) to the disk. Some file systems cannot sync a folder
// (EINVAL); that is no failure of the write.
void SyncFolder(const fs::path& folder) {
  const fs::path dir = folder.empty() ? fs::path(".") : folder;
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool Fail(int errorNumber, const fs::path& tmp, int fd, WriteFault* fault) {
  if (fd >= 0) ::close(fd);
  ::unlink(tmp.c_str());
  if (fault) *fault = WriteFaultOf(errorNumber);
  return false;
}

}  // namespace

WriteFault WriteFaultOf(int errorNumber) {
  switch (errorNumber) {
    case 0: return WriteFault::kNone;
    case ENOSPC:
    case EDQUOT: return WriteFault::kNoSpace;
    case EACCES:
    case EPERM:
    case EROFS: return WriteFault::kDenied;
    default: return WriteFault::kOther;
  }
}

WriteFault probeFolder(const fs::path& folder) {
  const fs::path probe = folder / ".tsumugi-write-test";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return WriteFaultOf(errno);
  const char byte = 'w';
  ssize_t n;
  do {
    n = ::write(fd, &byte, 1);
  } while (n < 0 && errno == EINTR);
  const int e = n == 1 ? 0 : n < 0 ? errno : ENOSPC;
  ::close(fd);
  ::unlink(probe.c_str());
  return WriteFaultOf(e);
}

bool writeFile(const fs::path& path, const void* data, size_t size, WriteFault* fault) {
  if (fault) *fault = WriteFault::kNone;
  fs::path tmp = path;
  tmp += ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int e = errno;
    // An open that failed made nothing, unless the name was already there: leave that alone.
    if (fault) *fault = WriteFaultOf(e);
    return false;
  }
  const char* p = static_cast<const char*>(data);
  size_t left = size;
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Fail(n < 0 ? errno : ENOSPC, tmp, fd, fault);
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The data reaches the disk before the name points at it.
  if (::fsync(fd) != 0 && errno != EINVAL) return Fail(errno, tmp, fd, fault);
  const int closed = ::close(fd);
  if (closed != 0 && errno != EINTR) return Fail(errno, tmp, -1, fault);
  if (::rename(tmp.c_str(), path.c_str()) != 0) return Fail(errno, tmp, -1, fault);
  SyncFolder(path.parent_path());
  HostFileWritten(path);
  return true;
}

}  // namespace platform
