// CMovieMciPlayer: Play, the frames and the end on input.
#include "audio/movie_mci_player.h"

#include "graphics/draw.h"

CMovieMciPlayer::CMovieMciPlayer(CTaskList& tasks, CNVAWindow& window) : CMoviePlayer("CMovieMciPlayer", tasks, window) {
  BindProc<&CMovieMciPlayer::EventProc>(0);
}

int32_t CMovieMciPlayer::Play(const std::filesystem::path& path) {
  if (!CanRead(path)) {
    ShowError("ムービーファイルが見当たりません。", "ERROR.Mci");
    return 0;
  }
  // The device cannot open the file (0x00), or cannot start playing it (0x03).
  const int32_t opened = m_playback.Open(path, 0);
  if (opened != 0) {
    m_playback.Release();
    ShowError("ムービー再生で初期化エラーが発生しました。", opened == 1 ? "ERROR.Mci.0x00" : "ERROR.Mci.0x03");
    return 0;
  }
  m_path = path;
  m_playback.Start(0);
  Begin();
  m_playback.Update();
  ShowFrame(true);
  m_link.SetBusy(0);
  return 1;
}

uint8_t CMovieMciPlayer::EventProc() {
  if (m_link.StillWaiting()) return 0;
  // The movie runs on by itself; past its end the last picture stays.
  ShowFrame(m_playback.Update());
  if (m_skipRequested != 1) return 0;
  m_skipRequested = 0;
  Close();
  return 0;
}

void CMovieMciPlayer::Close() {
  if (!IsPlaying()) return;
  m_playback.Release();
  Finish();
}

int32_t CMovieMciPlayer::WndProc(platform::Window*, uint32_t message, WParam wParam, LParam) {
  if (m_link.IsBusy()) return 0;
  if (message == WM_ACTIVATE && wParam != 0) {
    ShowFrame(true);
  } else if (IsSkipInput(message, wParam)) {
    m_skipRequested = 1;
  }
  return 0;
}
