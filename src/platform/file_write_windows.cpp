// Durable whole-file writes, the Windows form: a temporary file, _commit (FlushFileBuffers), and
// a rename over the old file that is written through to the disk.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>

#include "platform/file_system.h"
#include "platform/host.h"

namespace platform {
namespace {

// Writes a file so that its name points at either the old content or the complete new one.
// writeFile fills a ".tmp" neighbour, commits and closes it, then moves it over the target; a
// failure after the open goes through Fail, which closes, deletes and reports. probeFolder tries a
// folder out with a single byte. Errors travel as errno numbers, passed by value so that the
// cleanup calls cannot change them, and WriteFaultOf sorts them into kinds.
bool Fail(int errorNumber, const fs::path& tmp, int fd, WriteFault* fault) {
  if (fd >= 0) ::_close(fd);
  ::_wunlink(tmp.c_str());
  if (fault) *fault = WriteFaultOf(errorNumber);
  return false;
}

// Binary mode matters: in text mode the C runtime would turn each "\n" byte into "\r\n".
int OpenNew(const fs::path& path) {
  return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

}  // namespace

WriteFault WriteFaultOf(int errorNumber) {
  switch (errorNumber) {
    case 0: return WriteFault::kNone;
    case ENOSPC: return WriteFault::kNoSpace;
    case EACCES:
    case EPERM:
    case EROFS: return WriteFault::kDenied;
    default: return WriteFault::kOther;
  }
}

WriteFault probeFolder(const fs::path& folder) {
  const fs::path probe = folder / ".tsumugi-write-test";
  const int fd = OpenNew(probe);
  if (fd < 0) return WriteFaultOf(errno);
  const char byte = 'w';
  const int n = ::_write(fd, &byte, 1);
  // Taken before the close and the delete, which may overwrite errno. A write of 0 bytes sets no
  // error and is counted as a full disk.
  const int e = n == 1 ? 0 : n < 0 ? errno : ENOSPC;
  ::_close(fd);
  ::_wunlink(probe.c_str());
  return WriteFaultOf(e);
}

bool writeFile(const fs::path& path, const void* data, size_t size, WriteFault* fault) {
  if (fault) *fault = WriteFault::kNone;
  fs::path tmp = path;
  tmp += ".tmp";
  const int fd = OpenNew(tmp);
  if (fd < 0) {
    if (fault) *fault = WriteFaultOf(errno);
    return false;
  }
  const char* p = static_cast<const char*>(data);
  size_t left = size;
  while (left > 0) {
    // _write returns its count as an int, so a piece is held to 1 GiB: 2.5 GiB goes out as 1, 1
    // and 0.5 GiB.
    const unsigned chunk = left > (1u << 30) ? (1u << 30) : static_cast<unsigned>(left);
    const int n = ::_write(fd, p, chunk);
    if (n <= 0) return Fail(n < 0 ? errno : ENOSPC, tmp, fd, fault);
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The data reaches the disk before the name points at it.
  if (::_commit(fd) != 0) return Fail(errno, tmp, fd, fault);
  // The descriptor is given up even when closing fails, so Fail gets -1 and does not close it
  // again.
  if (::_close(fd) != 0) return Fail(errno, tmp, -1, fault);
  if (!MoveFileExW(tmp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = GetLastError();
    // MoveFileExW reports through GetLastError and not errno, so its codes are translated into the
    // errno numbers that Fail expects.
    return Fail(error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ? ENOSPC
                : error == ERROR_ACCESS_DENIED                              ? EACCES
                                                                            : EIO,
                tmp, -1, fault);
  }
  HostFileWritten(path);
  return true;
}

}  // namespace platform
