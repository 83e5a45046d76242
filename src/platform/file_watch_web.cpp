// Watching a folder tree, the web form: the page's files live in memory and change only through
// the engine itself, so there is nothing to watch; Start says so (the watch mode of the debug
// engine, which has no web form, is what asks).
#include "platform/file_watch.h"

namespace platform {

FileWatch::~FileWatch() = default;

bool FileWatch::Start(const std::filesystem::path& root) {
  m_root = root;
  return false;
}

std::vector<std::string> FileWatch::Poll() { return {}; }

void FileWatch::add(const std::filesystem::path&) {}

}  // namespace platform
