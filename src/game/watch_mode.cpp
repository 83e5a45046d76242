// The watch mode: preparing the run's game folder, building and watching the source folder.
#include "game/watch_mode.h"

#include <cstdio>

#include "app/error_log.h"
#include "game/development_mode.h"
#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "resources/message_sink.h"

namespace fs = std::filesystem;

// The command line is changed only once the engine, the arguments and the folder have passed their
// checks. It sets gameDirGiven itself, so a second call on the same command line would be refused
// with 2.
int PrepareWatchedGame(CommandLine& cl) {
  if (cl.watchSource.empty()) return 0;
  if (!kDevelopmentMode) {
    std::fprintf(stderr, "tsumugi: --watch is a tool of tsumugi-debug\n");
    return 2;
  }
  if (cl.gameDirGiven) {
    std::fprintf(stderr, "tsumugi: --watch plays its source folder: give no GAMEDIR with it\n");
    return 2;
  }
  std::error_code ec;
  if (!fs::is_directory(cl.watchSource, ec)) {
    std::fprintf(stderr, "tsumugi: %s is not a folder\n", cl.watchSource.string().c_str());
    return 1;
  }
  // Made absolute, so both paths hold if the working directory changes later. A source "/x/a/../b"
  // becomes "/x/b", and the game folder "/x/b/.tsumugi-watch".
  cl.watchSource = fs::absolute(cl.watchSource, ec).lexically_normal();
  cl.gameDir = cl.watchSource / kWatchFolderName;
  cl.gameDirGiven = true;
  if (!platform::makeFolders(cl.gameDir)) {
    std::fprintf(stderr, "tsumugi: cannot create %s\n", cl.gameDir.string().c_str());
    return 1;
  }
  return 0;
}

CWatchMode::CWatchMode(fs::path source, fs::path game)
    : CNamedObject("CWatchMode"), m_source(std::move(source)), m_game(std::move(game)) {}

uint32_t CWatchMode::Build(const std::string& key) {
  std::vector<std::string> problems;
  // Problems do not discard the result: the archives that were written are still reported to the
  // caller.
  uint32_t written = m_build.Update(m_source, m_game, key, problems);
  if (!problems.empty()) {
    std::string text;
    for (const std::string& p : problems) {
      Log("watch: %s", p.c_str());
      text += p + "\n";
    }
    std::string cp932;
    platform::utf8ToCp932(text, cp932);  // what does not convert is cut; the log has it whole
    ShowErrorMessage(cp932);
  }
  return written;
}

void CWatchMode::Start() {
  // When watching is refused, ReloadDue skips polling and Shift+R still works.
  m_watching = m_watch.Start(m_source);
  std::fprintf(stderr, m_watching ? "watch: watching %s\n" : "watch: cannot watch %s (inotify refused)\n",
               m_source.string().c_str());
}

// A change is held back until a call finds no further ones, so a burst of file writes leads to one
// reload. Changes seen in frames 10 and 11 give kChanged in frame 12.
CWatchMode::Due CWatchMode::ReloadDue() {
  bool quiet = true;
  if (m_watching)
    for (const std::string& path : m_watch.Poll()) {
      Log("watch: %s changed", path.c_str());
      m_changed = true;
      quiet = false;
    }
  // A request by hand does not wait for quiet, and it clears the pending change so the same edit
  // is not reported again.
  if (m_requested) {
    m_requested = false;
    m_changed = false;
    return Due::kByHand;
  }
  if (m_changed && quiet) {
    m_changed = false;
    return Due::kChanged;
  }
  return Due::kNothing;
}

int32_t CWatchMode::WndProc(platform::Window*, uint32_t message, WParam wParam, LParam) {
  if (message == WM_KEYDOWN && wParam == VK_SHIFT) m_shift = true;
  if (message == WM_KEYUP && wParam == VK_SHIFT) m_shift = false;
  if (message == WM_KEYUP && wParam == 'R' && m_shift) {
    // Only noted here; the reload is left to the next ReloadDue, outside message handling.
    m_requested = true;
    return 1;
  }
  return 0;
}
