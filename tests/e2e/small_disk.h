// A small disk for the tests of full-disk behaviour: a tmpfs of a given size mounted in a mount
// namespace of the test process's own (so nothing outside the test sees it, and it goes away with
// the process), its free space taken up to what a test leaves free.
#pragma once
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace testsupport {

class SmallDisk {
 public:
  // Mounts a tmpfs of `bytes` at `folder` (made when missing). Mounted() says whether it could be
  // (mounting needs the right to make mounts: root, and a system that allows it).
  SmallDisk(const std::string& folder, size_t bytes) : m_folder(folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    static const bool ownNamespace = [] {
      if (::unshare(CLONE_NEWNS) != 0) return false;
      return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    (void)ownNamespace;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    m_mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return m_mounted; }

  // Free bytes on the disk.
  size_t Free() const {
    struct statvfs s {};
    if (::statvfs(m_folder.c_str(), &s) != 0) return 0;
    return static_cast<size_t>(s.f_bavail) * s.f_frsize;
  }
  // Writes a filler file so that about `bytes` stay free (rounded to the disk's blocks).
  void LeaveFree(size_t bytes) {
    const size_t free = Free();
    if (free <= bytes) return;
    const std::string filler = m_folder + "/filler-" + std::to_string(m_fillers++);
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    std::vector<char> block(4096, 'f');
    size_t left = free - bytes;
    while (left > 0) {
      const ssize_t n = ::write(fd, block.data(), left < block.size() ? left : block.size());
      if (n <= 0) break;
      left -= static_cast<size_t>(n);
    }
    ::close(fd);
  }

 private:
  std::string m_folder;
  bool m_mounted = false;
  int m_fillers = 0;
};

}  // namespace testsupport
