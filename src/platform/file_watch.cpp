// inotify over a folder tree, read without blocking.
#include "platform/file_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace fs = std::filesystem;

namespace {
constexpr uint32_t kEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE;

bool hidden(const fs::path& p) {
  std::string n = p.filename().string();
  return !n.empty() && n[0] == '.';
}
}  // namespace

FileWatch::~FileWatch() {
  if (m_fd >= 0) ::close(m_fd);
}

void FileWatch::add(const fs::path& folder) {
  int wd = inotify_add_watch(m_fd, folder.c_str(), kEvents);
  if (wd >= 0) m_folders[wd] = folder;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_directory(ec) && !hidden(e.path())) add(e.path());
}

bool FileWatch::Start(const fs::path& root) {
  if (m_fd >= 0) ::close(m_fd);
  m_folders.clear();
  m_root = root;
  m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (m_fd < 0) return false;
  add(root);
  return !m_folders.empty();
}

std::vector<std::string> FileWatch::Poll() {
  std::vector<std::string> changed;
  if (m_fd < 0) return changed;
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    ssize_t n = ::read(m_fd, buffer, sizeof buffer);
    if (n <= 0) break;  // EAGAIN: nothing more now
    for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
      at += ssize_t(sizeof(inotify_event)) + ssize_t(e->len);
      if (at > n) break;
      auto folder = m_folders.find(e->wd);
      if (folder == m_folders.end() || e->len == 0) continue;
      fs::path path = folder->second / std::string(e->name, strnlen(e->name, e->len));
      if (hidden(path)) continue;
      std::error_code ec;
      if ((e->mask & IN_ISDIR) && (e->mask & (IN_CREATE | IN_MOVED_TO))) add(path);
      if (e->mask & IN_ISDIR) continue;
      // A file being written is told once, when it is closed (or moved in, as editors save).
      if ((e->mask & IN_CREATE) && fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0) continue;
      changed.push_back(fs::relative(path, m_root, ec).generic_string());
    }
  }
  return changed;
}

}  // namespace platform
