// Watching a folder tree without inotify (the web and Windows forms): each poll compares every
// file's time and size with the last poll's (a source folder holds a few hundred files, so a
// scan is cheap).
#include <map>
#include <utility>

#include "platform/file_watch.h"

namespace platform {

namespace fs = std::filesystem;

struct FileWatch::State {
  fs::path root;
  std::map<std::string, std::pair<fs::file_time_type, uintmax_t>> files;  // path below the root → time, size

  std::map<std::string, std::pair<fs::file_time_type, uintmax_t>> scan() const {
    std::map<std::string, std::pair<fs::file_time_type, uintmax_t>> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (!name.empty() && name[0] == '.') {  // hidden files and folders are left out
        if (it->is_directory(ec)) it.disable_recursion_pending();
        continue;
      }
      if (!it->is_regular_file(ec)) continue;
      out[fs::relative(it->path(), root, ec).generic_string()] = {it->last_write_time(ec), it->file_size(ec)};
    }
    return out;
  }
};

FileWatch::FileWatch() = default;
FileWatch::~FileWatch() = default;

bool FileWatch::Start(const fs::path& root) {
  m_state = std::make_unique<State>();
  m_state->root = root;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return false;
  m_state->files = m_state->scan();
  return true;
}

std::vector<std::string> FileWatch::Poll() {
  std::vector<std::string> changed;
  if (!m_state) return changed;
  auto now = m_state->scan();
  for (const auto& [name, stamp] : now) {
    auto before = m_state->files.find(name);
    if (before == m_state->files.end() || before->second != stamp) changed.push_back(name);
  }
  for (const auto& entry : m_state->files) {
    if (!now.count(entry.first)) changed.push_back(entry.first);
  }
  m_state->files = std::move(now);
  return changed;
}

}  // namespace platform
