// CMoviePlayer: starting, showing and ending a movie, shared by both players.
#include "audio/movie_player.h"

#include <cstdio>

#include "graphics/draw.h"
#include "platform/message_box.h"
#include "platform/text_codec.h"

// CTask is the first base, so its label is built from the name before that name is moved into
// CNamedObject.
CMoviePlayer::CMoviePlayer(std::string name, CTaskList& tasks, CNVAWindow& window)
    : CTask(name + "::EventProc"), CNamedObject(std::move(name)), m_tasks(tasks), m_window(window) {}

bool CMoviePlayer::CanRead(const std::filesystem::path& path) {
  std::FILE* f = std::fopen(path.string().c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  std::error_code ec;
  // On POSIX systems fopen can open a directory for reading, so directories are ruled out
  // separately.
  return !std::filesystem::is_directory(path, ec);
}

void CMoviePlayer::ShowError(const char* utf8Text, const char* caption) {
  platform::MessageBox(m_window.Handle(), platform::sjis(utf8Text), caption, platform::MB_OK | platform::MB_ICONERROR);
}

void CMoviePlayer::Begin() {
  m_window.Handlers().Add(this);
  // Finish leaves both flags set, so a replayed player must clear them before it is linked again.
  killed = 0;
  SetRemoved(0);
  m_tasks.Insert(this, CTaskList::kScene);
  if (m_draw) m_draw->SetPresentSuppressed(1);
  m_skipRequested = 0;
}

void CMoviePlayer::ShowFrame(bool changed) {
  if (m_draw && m_playback.Surface().HasPixels()) m_draw->ShowInWindow(&m_playback.Surface(), changed);
}

void CMoviePlayer::Finish() {
  if (m_draw) {
    m_draw->ShowInWindow(nullptr);
    m_draw->SetPresentSuppressed(0);
  }
  // Signal drops its target, so a repeated Finish does not notify the waiting side twice.
  if (m_signalOnEnd == 1) m_link.Signal();
  killed = 1;
  SetRemoved(1);
  // While busy, the players' event and window procedures return early; a successful Play clears
  // it.
  m_link.SetBusy(1);
}

bool CMoviePlayer::IsSkipInput(uint32_t message, WParam wParam) const {
  if (m_skipAllowed != 1) return false;
  return (message == WM_KEYUP && wParam == VK_RETURN) || message == WM_LBUTTONUP;
}
