// CMovieStreamPlayer: Play, the frame, the end, Reopen and Stop.
#include "audio/movie_stream_player.h"

#include "graphics/draw.h"

CMovieStreamPlayer::CMovieStreamPlayer(CTaskList& tasks, CNVAWindow& window)
    : CMoviePlayer("CMovieStreamPlayer", tasks, window) {
  BindProc<&CMovieStreamPlayer::EventProc>(0);
}

int32_t CMovieStreamPlayer::BackBufferFormat() const {
  return m_draw ? m_draw->BackBuffer().PixelFormatCode() : 8888;
}

int32_t CMovieStreamPlayer::Play(const std::filesystem::path& path) {
  if (!CanRead(path)) {
    ShowError("ムービーファイルが見当たりません。", "ERROR");
    return 0;
  }
  if (m_playback.Open(path, BackBufferFormat()) != 0) {
    m_playback.Release();
    ShowError("ムービー再生で初期化エラーが発生しました。", "ERROR.DxShow");
    return 0;
  }
  Begin();
  // The full-screen menu strip stays away while the movie owns the window.
  m_window.SetIgnoredMessage(WM_MOUSEMOVE);
  m_playback.Start(0);
  m_link.SetBusy(0);
  m_path = path;
  m_skipRequested = 0;
  return 1;
}

uint8_t CMovieStreamPlayer::EventProc() {
  if (m_link.StillWaiting()) return 0;
  bool changed = false;
  // A back buffer without pixels (a display being rebuilt) skips this frame's decoding.
  if (!m_draw || m_draw->BackBuffer().HasPixels()) changed = m_playback.Update();
  ShowFrame(changed);
  if (!m_playback.Ended() && m_skipRequested != 1) return 0;
  End();
  return 0;
}

void CMovieStreamPlayer::End() {
  // What the window shows stays on the screen: the last movie frame goes into the back buffer.
  if (m_draw && m_playback.Surface().HasPixels()) {
    CDirectDrawSurface& back = m_draw->BackBuffer();
    back.Blt(0, 0, back.GetWidth(), back.GetHeight(), &m_playback.Surface(), 0, 0, 0);
    back.AddDirtyRect(0, 0, back.GetWidth(), back.GetHeight());
  }
  m_window.SetIgnoredMessage(0);
  Finish();
  m_playback.Release();
}

void CMovieStreamPlayer::Reopen() {
  if (!IsPlaying() || m_path.empty()) return;
  const int64_t at = m_playback.StreamTime();
  if (m_draw) m_draw->ShowInWindow(nullptr);
  m_playback.Release();
  if (m_playback.Open(m_path, BackBufferFormat()) != 0) {
    // The movie cannot be read any more: it ends here rather than leave the script waiting.
    m_window.SetIgnoredMessage(0);
    Finish();
    return;
  }
  m_playback.Start(at);
}

void CMovieStreamPlayer::Stop() {
  if (m_draw) m_draw->SetPresentSuppressed(0);
  m_window.SetIgnoredMessage(0);
  Finish();
  // The sound goes with the movie (the objects would otherwise play on until the next Play).
  m_playback.Release();
}

int32_t CMovieStreamPlayer::WndProc(platform::Window*, uint32_t message, WParam wParam, LParam) {
  if (m_link.IsBusy()) return 0;
  if (DisplayMessageName(message)) {
    m_playback.RebuildSurface();
  } else if (IsSkipInput(message, wParam)) {
    m_skipRequested = 1;
  }
  return 0;
}
