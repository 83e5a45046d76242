// inotify over a folder tree, read without blocking.
#include "platform/file_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

namespace platform {

namespace fs = std::filesystem;

namespace {
// Reports changed files by draining a non-blocking inotify descriptor. Start opens the descriptor
// and lets State::add put a watch on the root and its subfolders. Poll turns each event's watch
// descriptor back into a folder through State::folders, joins the file name to it and returns the
// path below the root. Folder events are not reported; a new folder is given watches instead, so
// the map grows while Poll runs.
constexpr uint32_t kEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE;

bool hidden(const fs::path& p) {
  std::string n = p.filename().string();
  return !n.empty() && n[0] == '.';
}
}  // namespace

struct FileWatch::State {
  int fd = -1;
  fs::path root;
  std::map<int, fs::path> folders;  // watch descriptor → folder

  ~State() {
    if (fd >= 0) ::close(fd);
  }
  // An inotify watch covers one folder and not its subfolders, hence the recursion. The watch is
  // set before the listing, so a subfolder made in between shows up in one or the other.
  void add(const fs::path& folder) {
    int wd = inotify_add_watch(fd, folder.c_str(), kEvents);
    if (wd >= 0) folders[wd] = folder;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
      if (e.is_directory(ec) && !hidden(e.path())) add(e.path());
  }
};

FileWatch::FileWatch() = default;
FileWatch::~FileWatch() = default;

bool FileWatch::Start(const fs::path& root) {
  m_state = std::make_unique<State>();
  m_state->root = root;
  m_state->fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (m_state->fd < 0) return false;
  m_state->add(root);
  return !m_state->folders.empty();
}

std::vector<std::string> FileWatch::Poll() {
  std::vector<std::string> changed;
  if (!m_state || m_state->fd < 0) return changed;
  const int fd = m_state->fd;
  const fs::path& root = m_state->root;
  const auto& folders = m_state->folders;
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;  // EAGAIN: nothing more now
    for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
      // Stepping on before the checks lets every `continue` below reach the next event; `e` still
      // points at this one.
      at += ssize_t(sizeof(inotify_event)) + ssize_t(e->len);
      if (at > n) break;
      auto folder = folders.find(e->wd);
      // Events without a name, or from a descriptor not in the map, have no path to report.
      if (folder == folders.end() || e->len == 0) continue;
      // The kernel pads the name with NULs up to `len`, so strnlen finds its real end.
      fs::path path = folder->second / std::string(e->name, strnlen(e->name, e->len));
      if (hidden(path)) continue;
      std::error_code ec;
      if ((e->mask & IN_ISDIR) && (e->mask & (IN_CREATE | IN_MOVED_TO))) m_state->add(path);
      if (e->mask & IN_ISDIR) continue;
      // A file being written is told once, when it is closed (or moved in, as editors save).
      if ((e->mask & IN_CREATE) && fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0) continue;
      changed.push_back(fs::relative(path, root, ec).generic_string());
    }
  }
  return changed;
}

}  // namespace platform
